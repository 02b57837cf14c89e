/*
 * Gives QML one object holding the design constants of theme_tokens.h, plus a font family and
 * three weights worked out from the fonts available. Each property reads its member directly, and
 * the members are filled by their initialisers while the object is made. The engine makes the
 * singleton when a view first needs it, which is also when its font lookups run. The properties
 * have no change signal, so a binding takes its value once and would miss a later change to a
 * member. A new token needs both a property and a member here.
 */
#pragma once

#include "core/theme/font_family.h"
#include "core/theme/theme_tokens.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro {

// The theme tokens as the views read them (Theme.gold, Theme.fontBody, Theme.spaceM), in the
// order and groups of theme_tokens.h.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily MEMBER m_fontFamily CONSTANT)
    // The weights between regular and bold, and above bold, as the drawn family has them.
    Q_PROPERTY(int weightMedium MEMBER m_weightMedium CONSTANT)
    Q_PROPERTY(int weightDemiBold MEMBER m_weightDemiBold CONSTANT)
    Q_PROPERTY(int weightExtraBold MEMBER m_weightExtraBold CONSTANT)

    Q_PROPERTY(QColor gold MEMBER m_gold CONSTANT)
    Q_PROPERTY(QColor goldWash MEMBER m_goldWash CONSTANT)
    Q_PROPERTY(QColor goldClear MEMBER m_goldClear CONSTANT)
    Q_PROPERTY(QColor onGoldRail MEMBER m_onGoldRail CONSTANT)
    Q_PROPERTY(QColor onGoldBanner MEMBER m_onGoldBanner CONSTANT)
    Q_PROPERTY(QColor onGoldBadge MEMBER m_onGoldBadge CONSTANT)

    Q_PROPERTY(QColor background MEMBER m_background CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor black MEMBER m_black CONSTANT)
    Q_PROPERTY(QColor cardFill MEMBER m_cardFill CONSTANT)
    Q_PROPERTY(QColor white MEMBER m_white CONSTANT)

    Q_PROPERTY(QColor outline MEMBER m_outline CONSTANT)
    Q_PROPERTY(QColor white24 MEMBER m_white24 CONSTANT)
    Q_PROPERTY(QColor white65 MEMBER m_white65 CONSTANT)
    Q_PROPERTY(QColor white70 MEMBER m_white70 CONSTANT)
    Q_PROPERTY(QColor white78 MEMBER m_white78 CONSTANT)
    Q_PROPERTY(QColor placeholderText MEMBER m_placeholderText CONSTANT)

    Q_PROPERTY(QColor textSecondary MEMBER m_textSecondary CONSTANT)
    Q_PROPERTY(QColor textStatus MEMBER m_textStatus CONSTANT)
    Q_PROPERTY(QColor textShadow MEMBER m_textShadow CONSTANT)
    Q_PROPERTY(QColor errorText MEMBER m_errorText CONSTANT)

    Q_PROPERTY(QColor error MEMBER m_error CONSTANT)
    Q_PROPERTY(QColor errorSoft MEMBER m_errorSoft CONSTANT)
    Q_PROPERTY(QColor errorFill MEMBER m_errorFill CONSTANT)
    Q_PROPERTY(QColor errorOutline MEMBER m_errorOutline CONSTANT)

    Q_PROPERTY(QColor barrier MEMBER m_barrier CONSTANT)
    Q_PROPERTY(QColor barrierStrong MEMBER m_barrierStrong CONSTANT)
    Q_PROPERTY(QColor messageBar MEMBER m_messageBar CONSTANT)
    Q_PROPERTY(QColor dialogButtonFill MEMBER m_dialogButtonFill CONSTANT)
    Q_PROPERTY(QColor dialogButtonBorder MEMBER m_dialogButtonBorder CONSTANT)
    Q_PROPERTY(QColor historyDialogFill MEMBER m_historyDialogFill CONSTANT)
    Q_PROPERTY(QColor historyDialogBorder MEMBER m_historyDialogBorder CONSTANT)
    Q_PROPERTY(QColor deleteDialogFill MEMBER m_deleteDialogFill CONSTANT)

    Q_PROPERTY(QColor headerFill MEMBER m_headerFill CONSTANT)
    Q_PROPERTY(QColor headerButtonFill MEMBER m_headerButtonFill CONSTANT)
    Q_PROPERTY(QColor headerButtonBorder MEMBER m_headerButtonBorder CONSTANT)
    Q_PROPERTY(QColor divider MEMBER m_divider CONSTANT)
    Q_PROPERTY(QColor railFill MEMBER m_railFill CONSTANT)
    Q_PROPERTY(QColor railItemActive MEMBER m_railItemActive CONSTANT)
    Q_PROPERTY(QColor railItemClear MEMBER m_railItemClear CONSTANT)
    Q_PROPERTY(QColor railActionFill MEMBER m_railActionFill CONSTANT)
    Q_PROPERTY(QColor railActionBorder MEMBER m_railActionBorder CONSTANT)
    Q_PROPERTY(QColor railSubtitle MEMBER m_railSubtitle CONSTANT)
    Q_PROPERTY(QColor railVersion MEMBER m_railVersion CONSTANT)
    Q_PROPERTY(QColor splashVersion MEMBER m_splashVersion CONSTANT)

    Q_PROPERTY(QColor heroScrimClear MEMBER m_heroScrimClear CONSTANT)
    Q_PROPERTY(QColor heroScrim6 MEMBER m_heroScrim6 CONSTANT)
    Q_PROPERTY(QColor heroScrim15 MEMBER m_heroScrim15 CONSTANT)
    Q_PROPERTY(QColor heroScrim65 MEMBER m_heroScrim65 CONSTANT)
    Q_PROPERTY(QColor heroScrim95 MEMBER m_heroScrim95 CONSTANT)
    Q_PROPERTY(QColor heroTitleFa MEMBER m_heroTitleFa CONSTANT)
    Q_PROPERTY(QColor heroPlot MEMBER m_heroPlot CONSTANT)
    Q_PROPERTY(QColor heroPillFill MEMBER m_heroPillFill CONSTANT)
    Q_PROPERTY(QColor heroPillBorder MEMBER m_heroPillBorder CONSTANT)
    Q_PROPERTY(QColor rowControlFill MEMBER m_rowControlFill CONSTANT)
    Q_PROPERTY(QColor detailBlue MEMBER m_detailBlue CONSTANT)
    Q_PROPERTY(QColor rowControlHover MEMBER m_rowControlHover CONSTANT)
    Q_PROPERTY(QColor rowControlBorder MEMBER m_rowControlBorder CONSTANT)
    Q_PROPERTY(QColor rowControlDisabled MEMBER m_rowControlDisabled CONSTANT)
    Q_PROPERTY(QColor posterScrimMid MEMBER m_posterScrimMid CONSTANT)
    Q_PROPERTY(QColor posterScrimEnd MEMBER m_posterScrimEnd CONSTANT)
    Q_PROPERTY(QColor shimmerBase MEMBER m_shimmerBase CONSTANT)
    Q_PROPERTY(QColor shimmerHighlight MEMBER m_shimmerHighlight CONSTANT)

    Q_PROPERTY(QColor historyScrimEnd MEMBER m_historyScrimEnd CONSTANT)
    Q_PROPERTY(QColor historyPercent MEMBER m_historyPercent CONSTANT)
    Q_PROPERTY(QColor progressTrack MEMBER m_progressTrack CONSTANT)
    Q_PROPERTY(QColor deleteButtonFill MEMBER m_deleteButtonFill CONSTANT)
    Q_PROPERTY(QColor deleteButtonLit MEMBER m_deleteButtonLit CONSTANT)

    Q_PROPERTY(QColor gaugeTrack MEMBER m_gaugeTrack CONSTANT)
    Q_PROPERTY(QColor badgeActiveText MEMBER m_badgeActiveText CONSTANT)
    Q_PROPERTY(QColor badgeActiveFill MEMBER m_badgeActiveFill CONSTANT)
    Q_PROPERTY(QColor badgeActiveBorder MEMBER m_badgeActiveBorder CONSTANT)
    Q_PROPERTY(QColor badgeInactiveText MEMBER m_badgeInactiveText CONSTANT)
    Q_PROPERTY(QColor badgeInactiveFill MEMBER m_badgeInactiveFill CONSTANT)
    Q_PROPERTY(QColor badgeInactiveBorder MEMBER m_badgeInactiveBorder CONSTANT)

    Q_PROPERTY(int fontMicro MEMBER m_fontMicro CONSTANT)
    Q_PROPERTY(int fontCaption MEMBER m_fontCaption CONSTANT)
    Q_PROPERTY(qreal fontPosterTitle MEMBER m_fontPosterTitle CONSTANT)
    Q_PROPERTY(int fontSmall MEMBER m_fontSmall CONSTANT)
    Q_PROPERTY(int fontBody MEMBER m_fontBody CONSTANT)
    Q_PROPERTY(int fontBodyLarge MEMBER m_fontBodyLarge CONSTANT)
    Q_PROPERTY(int fontLead MEMBER m_fontLead CONSTANT)
    Q_PROPERTY(int fontSubtitle MEMBER m_fontSubtitle CONSTANT)
    Q_PROPERTY(int fontTitleSmall MEMBER m_fontTitleSmall CONSTANT)
    Q_PROPERTY(int fontTitle MEMBER m_fontTitle CONSTANT)
    Q_PROPERTY(int fontTitleLarge MEMBER m_fontTitleLarge CONSTANT)
    Q_PROPERTY(int fontHeadlineSmall MEMBER m_fontHeadlineSmall CONSTANT)
    Q_PROPERTY(int fontHeadline MEMBER m_fontHeadline CONSTANT)
    Q_PROPERTY(int fontHeadlineLarge MEMBER m_fontHeadlineLarge CONSTANT)
    Q_PROPERTY(int fontDisplaySmall MEMBER m_fontDisplaySmall CONSTANT)
    Q_PROPERTY(int fontDisplay MEMBER m_fontDisplay CONSTANT)
    Q_PROPERTY(int fontDisplayLarge MEMBER m_fontDisplayLarge CONSTANT)

    Q_PROPERTY(int space4xs MEMBER m_space4xs CONSTANT)
    Q_PROPERTY(int space3xs MEMBER m_space3xs CONSTANT)
    Q_PROPERTY(int space2xs MEMBER m_space2xs CONSTANT)
    Q_PROPERTY(int spaceXs MEMBER m_spaceXs CONSTANT)
    Q_PROPERTY(int spaceS MEMBER m_spaceS CONSTANT)
    Q_PROPERTY(int spaceM MEMBER m_spaceM CONSTANT)
    Q_PROPERTY(int spaceL MEMBER m_spaceL CONSTANT)
    Q_PROPERTY(int spaceXl MEMBER m_spaceXl CONSTANT)
    Q_PROPERTY(int space2xl MEMBER m_space2xl CONSTANT)
    Q_PROPERTY(int space3xl MEMBER m_space3xl CONSTANT)
    Q_PROPERTY(int space4xl MEMBER m_space4xl CONSTANT)
    Q_PROPERTY(int space5xl MEMBER m_space5xl CONSTANT)
    Q_PROPERTY(int space6xl MEMBER m_space6xl CONSTANT)
    Q_PROPERTY(int space7xl MEMBER m_space7xl CONSTANT)

    Q_PROPERTY(int radiusBar MEMBER m_radiusBar CONSTANT)
    Q_PROPERTY(int radiusThumbnail MEMBER m_radiusThumbnail CONSTANT)
    Q_PROPERTY(int radiusMedium MEMBER m_radiusMedium CONSTANT)
    Q_PROPERTY(int radiusLarge MEMBER m_radiusLarge CONSTANT)
    Q_PROPERTY(int radiusShell MEMBER m_radiusShell CONSTANT)
    Q_PROPERTY(int radiusPill MEMBER m_radiusPill CONSTANT)
    Q_PROPERTY(int radiusDeleteDialog MEMBER m_radiusDeleteDialog CONSTANT)

    Q_PROPERTY(int durationPress MEMBER m_durationPress CONSTANT)
    Q_PROPERTY(int durationHover MEMBER m_durationHover CONSTANT)
    Q_PROPERTY(int durationFade MEMBER m_durationFade CONSTANT)
    Q_PROPERTY(int durationFocusScale MEMBER m_durationFocusScale CONSTANT)
    Q_PROPERTY(int durationRailExpand MEMBER m_durationRailExpand CONSTANT)
    Q_PROPERTY(int durationStandard MEMBER m_durationStandard CONSTANT)
    Q_PROPERTY(int durationEntrance MEMBER m_durationEntrance CONSTANT)
    Q_PROPERTY(int durationPictureFade MEMBER m_durationPictureFade CONSTANT)
    Q_PROPERTY(int durationHeroPanel MEMBER m_durationHeroPanel CONSTANT)
    Q_PROPERTY(int durationHeroStrip MEMBER m_durationHeroStrip CONSTANT)
    Q_PROPERTY(int durationHeroCrossFade MEMBER m_durationHeroCrossFade CONSTANT)
    Q_PROPERTY(int durationSpinnerTurn MEMBER m_durationSpinnerTurn CONSTANT)
    Q_PROPERTY(int durationShimmer MEMBER m_durationShimmer CONSTANT)

    // The pointer over what takes a click, and the plain one. Numbers, so that setting a cursor looks
    // up none of Qt's enums while a view is made.
    Q_PROPERTY(int cursorPointing MEMBER m_cursorPointing CONSTANT)
    Q_PROPERTY(int cursorArrow MEMBER m_cursorArrow CONSTANT)

public:
    using QObject::QObject;

private:
    // The font database needs a QGuiApplication, so this object cannot be made before the
    // application exists. drawnFontFamily settles its answer at the first call anywhere in the
    // process, so fonts the program adds itself have to be registered before that.
    QString m_fontFamily = theme::drawnFontFamily();
    // The weights do not read m_fontFamily; drawnFontWeight asks for the family itself and gets
    // the same cached answer. In a family with just 400 and 700, asking for 500 gives 400, as the
    // distances are 100 and 200.
    int m_weightMedium = theme::drawnFontWeight(500);
    // With the same 400 and 700, a request for 600 gives 700, which is then no different from
    // bold. In a family that has 500 and 700 but no 600 the two are equally near, so 600 itself is
    // kept.
    int m_weightDemiBold = theme::drawnFontWeight(600);
    // Beyond the heaviest style the nearest is that style: 800 gives 700 where the family stops
    // there. This and m_weightDemiBold are then the same number, so a view cannot rely on weight
    // alone to tell the two apart.
    int m_weightExtraBold = theme::drawnFontWeight(800);

    // fromRgba takes the alpha from the top byte of a 0xAARRGGBB value. The QColor constructor for
    // the same type ignores that byte and makes the colour opaque, so using it would turn
    // 0x80FFFFFF from half transparent to solid white. A token written without the byte, such as
    // 0xFFFFFF, has alpha 0 here and draws nothing.
    QColor m_gold = QColor::fromRgba(theme::kGold);
    // No colour in this class is computed from another. This one and m_goldClear read tokens of
    // their own, so any relation they should keep to m_gold has to be kept in theme_tokens.h.
    QColor m_goldWash = QColor::fromRgba(theme::kGoldWash);
    QColor m_goldClear = QColor::fromRgba(theme::kGoldClear);
    QColor m_onGoldRail = QColor::fromRgba(theme::kOnGoldRail);
    QColor m_onGoldBanner = QColor::fromRgba(theme::kOnGoldBanner);
    QColor m_onGoldBadge = QColor::fromRgba(theme::kOnGoldBadge);

    // The property declarations name these members and moc generates code that uses them, so
    // renaming one without its Q_PROPERTY line stops the build. A member given the wrong token
    // still compiles, as the colours share one type, and shows up just on screen.
    QColor m_background = QColor::fromRgba(theme::kBackground);
    QColor m_surface = QColor::fromRgba(theme::kSurface);
    QColor m_black = QColor::fromRgba(theme::kBlack);
    QColor m_cardFill = QColor::fromRgba(theme::kCardFill);
    QColor m_white = QColor::fromRgba(theme::kWhite);

    // Views reach a colour by its property name, which the C++ compiler does not check. After a
    // rename, a view that still uses the old name gets undefined when it runs, so the QML has to
    // be searched as well.
    QColor m_outline = QColor::fromRgba(theme::kOutline);
    // The numbers in these four names take no part in any calculation: the colour, alpha included,
    // comes whole from the token. Nothing here notices when a changed token no longer fits its
    // name.
    QColor m_white24 = QColor::fromRgba(theme::kWhite24);
    QColor m_white65 = QColor::fromRgba(theme::kWhite65);
    QColor m_white70 = QColor::fromRgba(theme::kWhite70);
    QColor m_white78 = QColor::fromRgba(theme::kWhite78);
    QColor m_placeholderText = QColor::fromRgba(theme::kPlaceholderText);

    QColor m_textSecondary = QColor::fromRgba(theme::kTextSecondary);
    QColor m_textStatus = QColor::fromRgba(theme::kTextStatus);
    QColor m_textShadow = QColor::fromRgba(theme::kTextShadow);
    // Separate from m_error below: each has its own token and property, so changing one leaves the
    // other as it was.
    QColor m_errorText = QColor::fromRgba(theme::kErrorText);

    QColor m_error = QColor::fromRgba(theme::kError);
    QColor m_errorSoft = QColor::fromRgba(theme::kErrorSoft);
    QColor m_errorFill = QColor::fromRgba(theme::kErrorFill);
    QColor m_errorOutline = QColor::fromRgba(theme::kErrorOutline);

    // Where a token's alpha is below 255, the colour on screen also depends on what lies beneath:
    // 0x80000000 gives mid grey over white but black over black.
    QColor m_barrier = QColor::fromRgba(theme::kBarrier);
    QColor m_barrierStrong = QColor::fromRgba(theme::kBarrierStrong);
    QColor m_messageBar = QColor::fromRgba(theme::kMessageBar);
    QColor m_dialogButtonFill = QColor::fromRgba(theme::kDialogButtonFill);
    QColor m_dialogButtonBorder = QColor::fromRgba(theme::kDialogButtonBorder);
    QColor m_historyDialogFill = QColor::fromRgba(theme::kHistoryDialogFill);
    QColor m_historyDialogBorder = QColor::fromRgba(theme::kHistoryDialogBorder);
    QColor m_deleteDialogFill = QColor::fromRgba(theme::kDeleteDialogFill);

    // The class has no constructor of its own, so these initialisers are the one place where the
    // values are set. A colour added without one would be an invalid QColor, and an int would be
    // left indeterminate.
    QColor m_headerFill = QColor::fromRgba(theme::kHeaderFill);
    QColor m_headerButtonFill = QColor::fromRgba(theme::kHeaderButtonFill);
    QColor m_headerButtonBorder = QColor::fromRgba(theme::kHeaderButtonBorder);
    QColor m_divider = QColor::fromRgba(theme::kDivider);
    QColor m_railFill = QColor::fromRgba(theme::kRailFill);
    QColor m_railItemActive = QColor::fromRgba(theme::kRailItemActive);
    QColor m_railItemClear = QColor::fromRgba(theme::kRailItemClear);
    QColor m_railActionFill = QColor::fromRgba(theme::kRailActionFill);
    QColor m_railActionBorder = QColor::fromRgba(theme::kRailActionBorder);
    QColor m_railSubtitle = QColor::fromRgba(theme::kRailSubtitle);
    QColor m_railVersion = QColor::fromRgba(theme::kRailVersion);
    QColor m_splashVersion = QColor::fromRgba(theme::kSplashVersion);

    // Members are initialised in the order they are declared. None reads another, so a group can
    // be moved without changing a result; an initialiser that did read a member would need that
    // member declared above it.
    QColor m_heroScrimClear = QColor::fromRgba(theme::kHeroScrimClear);
    QColor m_heroScrim6 = QColor::fromRgba(theme::kHeroScrim6);
    QColor m_heroScrim15 = QColor::fromRgba(theme::kHeroScrim15);
    QColor m_heroScrim65 = QColor::fromRgba(theme::kHeroScrim65);
    QColor m_heroScrim95 = QColor::fromRgba(theme::kHeroScrim95);
    QColor m_heroTitleFa = QColor::fromRgba(theme::kHeroTitleFa);
    QColor m_heroPlot = QColor::fromRgba(theme::kHeroPlot);
    QColor m_heroPillFill = QColor::fromRgba(theme::kHeroPillFill);
    QColor m_heroPillBorder = QColor::fromRgba(theme::kHeroPillBorder);
    QColor m_rowControlFill = QColor::fromRgba(theme::kRowControlFill);
    QColor m_detailBlue = QColor::fromRgba(theme::kDetailBlue);
    QColor m_rowControlHover = QColor::fromRgba(theme::kRowControlHover);
    QColor m_rowControlBorder = QColor::fromRgba(theme::kRowControlBorder);
    QColor m_rowControlDisabled = QColor::fromRgba(theme::kRowControlDisabled);
    QColor m_posterScrimMid = QColor::fromRgba(theme::kPosterScrimMid);
    QColor m_posterScrimEnd = QColor::fromRgba(theme::kPosterScrimEnd);
    QColor m_shimmerBase = QColor::fromRgba(theme::kShimmerBase);
    QColor m_shimmerHighlight = QColor::fromRgba(theme::kShimmerHighlight);

    QColor m_historyScrimEnd = QColor::fromRgba(theme::kHistoryScrimEnd);
    QColor m_historyPercent = QColor::fromRgba(theme::kHistoryPercent);
    QColor m_progressTrack = QColor::fromRgba(theme::kProgressTrack);
    QColor m_deleteButtonFill = QColor::fromRgba(theme::kDeleteButtonFill);
    QColor m_deleteButtonLit = QColor::fromRgba(theme::kDeleteButtonLit);

    QColor m_gaugeTrack = QColor::fromRgba(theme::kGaugeTrack);
    // The active and inactive badge colours mirror each other in text, fill and border. A role
    // added to one set needs a counterpart in the other, or a view switching between them has
    // nothing to switch to.
    QColor m_badgeActiveText = QColor::fromRgba(theme::kBadgeActiveText);
    QColor m_badgeActiveFill = QColor::fromRgba(theme::kBadgeActiveFill);
    QColor m_badgeActiveBorder = QColor::fromRgba(theme::kBadgeActiveBorder);
    QColor m_badgeInactiveText = QColor::fromRgba(theme::kBadgeInactiveText);
    QColor m_badgeInactiveFill = QColor::fromRgba(theme::kBadgeInactiveFill);
    QColor m_badgeInactiveBorder = QColor::fromRgba(theme::kBadgeInactiveBorder);

    // The sizes carry no unit. Whether 14 means pixels or points depends on whether a view assigns
    // it to font.pixelSize or font.pointSize, so views that share a token should agree on one.
    int m_fontMicro = theme::kFontMicro;
    int m_fontCaption = theme::kFontCaption;
    // Kept as a qreal, so a token with a fraction arrives whole. The other sizes are ints
    // initialised with an equals sign, which converts silently: 12.5 would become 12.
    qreal m_fontPosterTitle = theme::kFontPosterTitle;
    int m_fontSmall = theme::kFontSmall;
    int m_fontBody = theme::kFontBody;
    int m_fontBodyLarge = theme::kFontBodyLarge;
    int m_fontLead = theme::kFontLead;
    int m_fontSubtitle = theme::kFontSubtitle;
    int m_fontTitleSmall = theme::kFontTitleSmall;
    int m_fontTitle = theme::kFontTitle;
    int m_fontTitleLarge = theme::kFontTitleLarge;
    int m_fontHeadlineSmall = theme::kFontHeadlineSmall;
    int m_fontHeadline = theme::kFontHeadline;
    int m_fontHeadlineLarge = theme::kFontHeadlineLarge;
    int m_fontDisplaySmall = theme::kFontDisplaySmall;
    int m_fontDisplay = theme::kFontDisplay;
    int m_fontDisplayLarge = theme::kFontDisplayLarge;

    // Each step is a number of its own, and nothing here checks that one is larger than the step
    // before. A view that subtracts two steps depends on the tokens keeping their order.
    int m_space4xs = theme::kSpace4xs;
    int m_space3xs = theme::kSpace3xs;
    int m_space2xs = theme::kSpace2xs;
    int m_spaceXs = theme::kSpaceXs;
    int m_spaceS = theme::kSpaceS;
    int m_spaceM = theme::kSpaceM;
    int m_spaceL = theme::kSpaceL;
    int m_spaceXl = theme::kSpaceXl;
    int m_space2xl = theme::kSpace2xl;
    int m_space3xl = theme::kSpace3xl;
    int m_space4xl = theme::kSpace4xl;
    int m_space5xl = theme::kSpace5xl;
    int m_space6xl = theme::kSpace6xl;
    int m_space7xl = theme::kSpace7xl;

    int m_radiusBar = theme::kRadiusBar;
    int m_radiusThumbnail = theme::kRadiusThumbnail;
    int m_radiusMedium = theme::kRadiusMedium;
    int m_radiusLarge = theme::kRadiusLarge;
    int m_radiusShell = theme::kRadiusShell;
    // Qt Quick's Rectangle limits a radius to half its shorter side. On one of 200 by 40, any
    // value from 20 up gives the same fully rounded ends.
    int m_radiusPill = theme::kRadiusPill;
    int m_radiusDeleteDialog = theme::kRadiusDeleteDialog;

    // QML animations take their duration as a whole number of milliseconds, so an int passes
    // through unchanged. A duration of 0 jumps straight to the end, and a negative one is refused.
    int m_durationPress = theme::kDurationPress;
    int m_durationHover = theme::kDurationHover;
    int m_durationFade = theme::kDurationFade;
    int m_durationFocusScale = theme::kDurationFocusScale;
    int m_durationRailExpand = theme::kDurationRailExpand;
    int m_durationStandard = theme::kDurationStandard;
    int m_durationEntrance = theme::kDurationEntrance;
    int m_durationPictureFade = theme::kDurationPictureFade;
    int m_durationHeroPanel = theme::kDurationHeroPanel;
    int m_durationHeroStrip = theme::kDurationHeroStrip;
    int m_durationHeroCrossFade = theme::kDurationHeroCrossFade;
    int m_durationSpinnerTurn = theme::kDurationSpinnerTurn;
    int m_durationShimmer = theme::kDurationShimmer;

    // Qt::CursorShape is an unscoped enum, so it converts to int without a cast, here to 13. The
    // cursorShape property of a MouseArea or HoverHandler accepts that number.
    int m_cursorPointing = Qt::PointingHandCursor;
    // This one is 0, which JavaScript treats as false, so a view should compare it with a number
    // and not test it for truth.
    int m_cursorArrow = Qt::ArrowCursor;
};

} // namespace tessaro
