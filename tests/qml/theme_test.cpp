/*
 * Checks that the theme QML reads agrees with the C++ constants and with the written values of the
 * look. SetUp makes a small QML object that looks a token up on Theme by name, and expectReads
 * compares its type and value with a table row. kTokens ties names to constants and kStated ties
 * names to literals. The properties of Theme are also compared with kTokens, which keeps that
 * table complete. The last test sets the weight mapping against the styles Qt resolves, so the
 * suite registers the shipped fonts first.
 */
#include "core/theme/theme.h"
#include "core/theme/theme_tokens.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>
#include <variant>

// Comes from the registration code Qt's build tools generate for the QML module, and is declared
// by hand because the suite calls it itself.
void qml_register_types_Tessaro();

namespace {

using namespace tessaro;

using Value = std::variant<QRgb, int, double, const char *>;

// One row of a table: a name on Theme and the value it must read as.
struct Token {
    const char *name;
    // The type held here matters as much as the value, because expectReads chooses its check by
    // it. A colour must therefore be a QRgb: 0x1AF5AD11 written bare fits an int and would be
    // checked as a number, so the literals below are wrapped. In the same way the plain 3 of
    // radiusBar demands an int property.
    Value value;
};

// Every token the views can read, beside the constant C++ paints with.
const Token kTokens[] = {
    // The machines the tests run on lack the named family, so the views draw the shipped one.
    {"fontFamily", theme::kShippedFontFamily},
    // It has a regular and a bold style: the weights between are drawn with the nearer one.
    {"weightMedium", 400},
    {"weightDemiBold", 700},
    {"weightExtraBold", 700},

    {"gold", theme::kGold},
    {"goldWash", theme::kGoldWash},
    {"goldClear", theme::kGoldClear},
    {"onGoldRail", theme::kOnGoldRail},
    {"onGoldBanner", theme::kOnGoldBanner},
    {"onGoldBadge", theme::kOnGoldBadge},

    {"background", theme::kBackground},
    {"surface", theme::kSurface},
    {"black", theme::kBlack},
    {"cardFill", theme::kCardFill},
    {"white", theme::kWhite},

    {"outline", theme::kOutline},
    {"white24", theme::kWhite24},
    {"white65", theme::kWhite65},
    {"white70", theme::kWhite70},
    {"white78", theme::kWhite78},
    {"placeholderText", theme::kPlaceholderText},

    {"textSecondary", theme::kTextSecondary},
    {"textStatus", theme::kTextStatus},
    {"textShadow", theme::kTextShadow},
    {"errorText", theme::kErrorText},

    {"error", theme::kError},
    {"errorSoft", theme::kErrorSoft},
    {"errorFill", theme::kErrorFill},
    {"errorOutline", theme::kErrorOutline},

    {"barrier", theme::kBarrier},
    {"barrierStrong", theme::kBarrierStrong},
    {"messageBar", theme::kMessageBar},
    {"dialogButtonFill", theme::kDialogButtonFill},
    {"dialogButtonBorder", theme::kDialogButtonBorder},
    {"historyDialogFill", theme::kHistoryDialogFill},
    {"historyDialogBorder", theme::kHistoryDialogBorder},
    {"deleteDialogFill", theme::kDeleteDialogFill},

    {"headerFill", theme::kHeaderFill},
    {"headerButtonFill", theme::kHeaderButtonFill},
    {"headerButtonBorder", theme::kHeaderButtonBorder},
    {"divider", theme::kDivider},
    {"railFill", theme::kRailFill},
    {"railItemActive", theme::kRailItemActive},
    {"railItemClear", theme::kRailItemClear},
    {"railActionFill", theme::kRailActionFill},
    {"railActionBorder", theme::kRailActionBorder},
    {"railSubtitle", theme::kRailSubtitle},
    {"railVersion", theme::kRailVersion},
    {"splashVersion", theme::kSplashVersion},

    {"heroScrimClear", theme::kHeroScrimClear},
    {"heroScrim6", theme::kHeroScrim6},
    {"heroScrim15", theme::kHeroScrim15},
    {"heroScrim65", theme::kHeroScrim65},
    {"heroScrim95", theme::kHeroScrim95},
    {"heroTitleFa", theme::kHeroTitleFa},
    {"heroPlot", theme::kHeroPlot},
    {"heroPillFill", theme::kHeroPillFill},
    {"heroPillBorder", theme::kHeroPillBorder},
    {"rowControlFill", theme::kRowControlFill},
    {"rowControlHover", theme::kRowControlHover},
    {"detailBlue", theme::kDetailBlue},
    {"rowControlBorder", theme::kRowControlBorder},
    {"rowControlDisabled", theme::kRowControlDisabled},
    {"posterScrimMid", theme::kPosterScrimMid},
    {"posterScrimEnd", theme::kPosterScrimEnd},
    {"shimmerBase", theme::kShimmerBase},
    {"shimmerHighlight", theme::kShimmerHighlight},

    {"historyScrimEnd", theme::kHistoryScrimEnd},
    {"historyPercent", theme::kHistoryPercent},
    {"progressTrack", theme::kProgressTrack},
    {"deleteButtonFill", theme::kDeleteButtonFill},
    {"deleteButtonLit", theme::kDeleteButtonLit},
    {"gaugeTrack", theme::kGaugeTrack},
    {"badgeActiveText", theme::kBadgeActiveText},
    {"badgeActiveFill", theme::kBadgeActiveFill},
    {"badgeActiveBorder", theme::kBadgeActiveBorder},
    {"badgeInactiveText", theme::kBadgeInactiveText},
    {"badgeInactiveFill", theme::kBadgeInactiveFill},
    {"badgeInactiveBorder", theme::kBadgeInactiveBorder},

    {"fontMicro", theme::kFontMicro},
    {"fontCaption", theme::kFontCaption},
    {"fontPosterTitle", theme::kFontPosterTitle},
    {"fontSmall", theme::kFontSmall},
    {"fontBody", theme::kFontBody},
    {"fontBodyLarge", theme::kFontBodyLarge},
    {"fontLead", theme::kFontLead},
    {"fontSubtitle", theme::kFontSubtitle},
    {"fontTitleSmall", theme::kFontTitleSmall},
    {"fontTitle", theme::kFontTitle},
    {"fontTitleLarge", theme::kFontTitleLarge},
    {"fontHeadlineSmall", theme::kFontHeadlineSmall},
    {"fontHeadline", theme::kFontHeadline},
    {"fontHeadlineLarge", theme::kFontHeadlineLarge},
    {"fontDisplaySmall", theme::kFontDisplaySmall},
    {"fontDisplay", theme::kFontDisplay},
    {"fontDisplayLarge", theme::kFontDisplayLarge},

    {"space4xs", theme::kSpace4xs},
    {"space3xs", theme::kSpace3xs},
    {"space2xs", theme::kSpace2xs},
    {"spaceXs", theme::kSpaceXs},
    {"spaceS", theme::kSpaceS},
    {"spaceM", theme::kSpaceM},
    {"spaceL", theme::kSpaceL},
    {"spaceXl", theme::kSpaceXl},
    {"space2xl", theme::kSpace2xl},
    {"space3xl", theme::kSpace3xl},
    {"space4xl", theme::kSpace4xl},
    {"space5xl", theme::kSpace5xl},
    {"space6xl", theme::kSpace6xl},
    {"space7xl", theme::kSpace7xl},

    {"radiusBar", theme::kRadiusBar},
    {"radiusThumbnail", theme::kRadiusThumbnail},
    {"radiusMedium", theme::kRadiusMedium},
    {"radiusLarge", theme::kRadiusLarge},
    {"radiusShell", theme::kRadiusShell},
    {"radiusPill", theme::kRadiusPill},
    {"radiusDeleteDialog", theme::kRadiusDeleteDialog},

    {"durationPress", theme::kDurationPress},
    {"durationHover", theme::kDurationHover},
    {"durationFade", theme::kDurationFade},
    {"durationFocusScale", theme::kDurationFocusScale},
    {"durationRailExpand", theme::kDurationRailExpand},
    {"durationStandard", theme::kDurationStandard},
    {"durationEntrance", theme::kDurationEntrance},
    {"durationPictureFade", theme::kDurationPictureFade},
    {"durationHeroPanel", theme::kDurationHeroPanel},
    {"durationHeroStrip", theme::kDurationHeroStrip},
    {"durationHeroCrossFade", theme::kDurationHeroCrossFade},
    {"durationSpinnerTurn", theme::kDurationSpinnerTurn},
    {"durationShimmer", theme::kDurationShimmer},
    {"cursorPointing", int(Qt::PointingHandCursor)},
    {"cursorArrow", int(Qt::ArrowCursor)},
};

// The values the look is written down with, apart from the constants: colours as #AARRGGBB, sizes in
// logical pixels, durations in milliseconds. Tokens without one here (their look is only described, as
// "near-black" or "light grey", or is derived, as a colour's clear form) are held to their constants only.
const Token kStated[] = {
    {"fontFamily", "Vazirmatn"},

    {"gold", QRgb(0xFFF5AD11)},
    {"goldWash", QRgb(0x1AF5AD11)},
    {"onGoldRail", QRgb(0xFF111111)},
    {"onGoldBanner", QRgb(0xFF161A1D)},
    {"onGoldBadge", QRgb(0xFF1A1A1A)},

    {"background", QRgb(0xFF050608)},
    {"surface", QRgb(0xFF0C1012)},
    {"black", QRgb(0xFF000000)},
    {"cardFill", QRgb(0xFF0F1014)},
    {"white", QRgb(0xFFFFFFFF)},

    {"outline", QRgb(0x1FFFFFFF)},  // white at 12 %
    {"white24", QRgb(0x3DFFFFFF)},  // white at 24 %
    {"white65", QRgb(0xA6FFFFFF)},
    {"white70", QRgb(0xB3FFFFFF)},  // white at 70 %
    {"white78", QRgb(0xC7FFFFFF)},

    {"textSecondary", QRgb(0xFFBFD8E2)},
    {"textStatus", QRgb(0xFFBFC7D5)},
    {"textShadow", QRgb(0x99000000)},
    {"errorText", QRgb(0xFFFF6B6B)},

    {"error", QRgb(0xFFCF6679)},
    {"errorSoft", QRgb(0xFFFF8A80)},
    {"errorFill", QRgb(0xFFB3261E)},
    {"errorOutline", QRgb(0xFF692F34)},

    {"barrier", QRgb(0x8A000000)},        // black at 54 %
    {"barrierStrong", QRgb(0xCC000000)},  // black at 80 %
    {"dialogButtonFill", QRgb(0xFF27282B)},
    {"dialogButtonBorder", QRgb(0xFF7A7D80)},
    {"historyDialogFill", QRgb(0xFF0C0E12)},
    {"historyDialogBorder", QRgb(0xFF393C42)},
    {"deleteDialogFill", QRgb(0xFF101720)},

    {"headerButtonFill", QRgb(0xFF101722)},
    {"headerButtonBorder", QRgb(0xFF263140)},
    {"railItemActive", QRgb(0xFF182431)},
    {"railActionFill", QRgb(0xFF10161E)},
    {"splashVersion", QRgb(0xFF8FA2B5)},

    {"heroScrimClear", QRgb(0x00070B10)},
    {"heroScrim6", QRgb(0x10070B10)},
    {"heroScrim15", QRgb(0x26070B10)},
    {"heroScrim65", QRgb(0xA6070B10)},
    {"heroScrim95", QRgb(0xF2070B10)},
    {"heroTitleFa", QRgb(0xB8C8D0DA)},
    {"heroPlot", QRgb(0xDDDEE5EC)},
    {"heroPillFill", QRgb(0xB8090D12)},
    {"heroPillBorder", QRgb(0xFF2A333C)},
    {"rowControlFill", QRgb(0xFF0B1118)},
    {"rowControlHover", QRgb(0xFF17202B)},
    {"rowControlBorder", QRgb(0xFF222C37)},
    {"rowControlDisabled", QRgb(0xFF4B5663)},
    {"posterScrimMid", QRgb(0x22000000)},
    {"posterScrimEnd", QRgb(0xCC000000)},
    {"shimmerBase", QRgb(0xFF14181C)},
    {"shimmerHighlight", QRgb(0xFF1E242A)},

    {"historyScrimEnd", QRgb(0xE6000000)},
    {"historyPercent", QRgb(0xFFC9D2DD)},
    {"progressTrack", QRgb(0xFF3A3A40)},
    {"deleteButtonFill", QRgb(0xB3000000)},
    {"deleteButtonLit", QRgb(0xE6B3261E)},
    {"gaugeTrack", QRgb(0xFF1A2533)},
    {"badgeActiveText", QRgb(0xFF4CAF50)},
    {"badgeActiveFill", QRgb(0xFF122820)},
    {"badgeActiveBorder", QRgb(0xFF1B5E20)},
    {"badgeInactiveText", QRgb(0xFFE53935)},
    {"badgeInactiveFill", QRgb(0xFF1C1215)},
    {"badgeInactiveBorder", QRgb(0xFF4C1C24)},

    {"radiusBar", 3},        // progress bars
    {"radiusThumbnail", 10}, // history row thumbnails
    {"radiusMedium", 12},
    {"radiusLarge", 14},     // history dialogs, the hero's info pill
    {"radiusShell", 16},     // rail entries, header buttons
    {"radiusPill", 20},      // the promo banner

    {"durationPress", 120},         // the history card's delete button
    {"durationHover", 140},         // row arrows, the see-all pill
    {"durationFade", 150},          // a focus box's border and fill
    {"durationFocusScale", 170},    // hovered rail and card scale
    {"durationRailExpand", 190},
    {"durationStandard", 200},      // rail entry fills, theme change
    {"durationEntrance", 270},      // TV-form row title and cards
    {"durationHeroPanel", 320},
    {"durationHeroStrip", 340},
    {"durationHeroCrossFade", 420},
    {"durationShimmer", 1500},
};

// Reads tokens the way the views do: `Theme.<name>` in a QML file of an engine with the App module.
class ThemeTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Type registration and application fonts
    // belong to the whole process, so the engine of each later test finds them in place.
    static void SetUpTestSuite()
    {
        qml_register_types_Tessaro();
        // As the program does before any view reads the theme.
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Vazirmatn-Regular.ttf"));
        // The bold file stands beside the regular one because the weight rows and the weight test
        // count on both styles. With the regular file alone, 700 would have no style of its own to
        // resolve to.
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Vazirmatn-Bold.ttf"));
    }

    // Every test gets its own engine and reader, since googletest makes a new fixture object for
    // each.
    void SetUp() override
    {
        // Adds the resource folder to the places where the engine looks for modules, for the
        // import of Tessaro just below.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // The bracket look-up lets one function serve every token, where Theme.gold would need a
        // line of QML per name. A name that Theme lacks gives undefined in JavaScript, which
        // arrives in C++ as an invalid QVariant. The URL is only the base address of this inline
        // text and the name used in its error messages.
        component.setData("import QtQml\nimport Tessaro\n"
                          "QtObject { function token(name) { return Theme[name] } }",
                          QUrl(QStringLiteral("qrc:/tests/ThemeReader.qml")));
        // create() hands the object over to the caller, so the fixture keeps it. The component may
        // go at the end of SetUp, as the object does not need it any longer.
        reader.reset(component.create());
        // create() gives null when the text does not compile or an import is not found, and the
        // component's error string then says which.
        ASSERT_NE(reader, nullptr) << component.errorString().toStdString();
    }

    // Asks the reader for one token. A call that cannot be made fails the test and returns an
    // invalid value, which expectReads reports with the token's name.
    [[nodiscard]] QVariant token(const char *name) const
    {
        QVariant value;
        // Untyped parameters and results of a QML function appear as QVariant to the meta-object
        // system, so both macros must name that type; with QString the method would not be found.
        // The reader lives in this thread, so the call is direct and the value is filled in on
        // return.
        EXPECT_TRUE(QMetaObject::invokeMethod(reader.get(), "token", Q_RETURN_ARG(QVariant, value),
                                              Q_ARG(QVariant, QString::fromLatin1(name))))
            << name;
        return value;
    }

    // Compares what QML reads for the token with the value.
    void expectReads(const Token &t) const
    {
        const QVariant read = token(t.name);
        // A failed ASSERT leaves only expectReads, not the test that called it, so the loops go on
        // and one run reports every wrong token. ASSERT needs a function returning void, which is
        // why this is kept apart from token().
        ASSERT_TRUE(read.isValid()) << t.name << " is not on Theme";
        if (const auto *rgba = std::get_if<QRgb>(&t.value)) {
            // The type is compared before the value because QVariant converts freely: a property
            // holding the text "#FFF5AD11" would turn into the right colour and hide that it is a
            // string.
            ASSERT_EQ(read.metaType(), QMetaType::fromType<QColor>()) << t.name;
            // Alpha included: several tokens differ from another only there.
            EXPECT_EQ(read.value<QColor>().rgba(), *rgba)
                << t.name << " reads " << qPrintable(read.value<QColor>().name(QColor::HexArgb));
        } else if (const auto *number = std::get_if<int>(&t.value)) {
            // toInt() would round a real value such as 12.4 to 12 and let it pass, so the property
            // has to be an int to begin with.
            ASSERT_EQ(read.metaType(), QMetaType::fromType<int>()) << t.name;
            EXPECT_EQ(read.toInt(), *number) << t.name;
        } else if (const auto *real = std::get_if<double>(&t.value)) {
            // An int property of 12 would also read as 12.0, so without this a token could change
            // from real to whole unnoticed.
            ASSERT_EQ(read.metaType(), QMetaType::fromType<double>()) << t.name;
            // Exact equality is right here: the number is only passed along, with no arithmetic on
            // the way that could round it.
            EXPECT_EQ(read.toDouble(), *real) << t.name;
        } else {
            // Only text is left at this point, so std::get cannot throw. The comparison is by
            // content, because the row holds a plain character pointer.
            EXPECT_EQ(read.toString(), QString::fromLatin1(std::get<const char *>(t.value))) << t.name;
        }
    }

    // Declared before the reader so that it is destroyed after it: members go in reverse order,
    // and a QML object should not outlive its engine.
    QQmlEngine engine;
    std::unique_ptr<QObject> reader;
};

TEST_F(ThemeTest, EachTokenInQmlIsItsConstant)
{
    // Both sides follow the constants here, so a constant changed together with its property still
    // passes; the written values in the next test catch that.
    for (const Token &t : kTokens)
        expectReads(t);
}

TEST_F(ThemeTest, EachTokenWithAWrittenValueHasIt)
{
    // The names of the first table, so that a stated row whose token was renamed or misspelt is
    // reported as such.
    QSet<QString> names;
    for (const Token &t : kTokens)
        names.insert(QString::fromLatin1(t.name));
    // These literals do not move with the constants. Were goldWash's constant to become
    // 0x1BF5AD11, the test above would still pass, while the row here keeps 0x1AF5AD11, the gold
    // at an alpha of 26 out of 255, and fails.
    for (const Token &t : kStated) {
        EXPECT_TRUE(names.contains(QString::fromLatin1(t.name))) << t.name << " is no token";
        expectReads(t);
    }
}

TEST_F(ThemeTest, EveryThemePropertyHasItsRowAndNoneIsWritable)
{
    QSet<QString> rows;
    for (const Token &t : kTokens)
        rows.insert(QString::fromLatin1(t.name));
    // A set keeps one copy of a repeated name, so it is smaller than the array as soon as a token
    // appears twice. The cast gives both sides the same signed type.
    EXPECT_EQ(rows.size(), qsizetype(std::size(kTokens))) << "a token is listed twice";

    // The static meta-object describes the properties of the class, so no Theme object has to be
    // made.
    const QMetaObject &meta = Theme::staticMetaObject;
    QSet<QString> properties;
    // Starting at the offset leaves out what Theme inherits. QObject's own objectName would
    // otherwise fail both checks, being writable and not constant, and would have no row.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        properties.insert(QString::fromLatin1(property.name()));
        // Constant tells QML that the value stays the same for the life of the object, so a
        // binding may read it without a change signal.
        EXPECT_TRUE(property.isConstant()) << property.name();
        EXPECT_FALSE(property.isWritable()) << property.name();
    }
    // Equality works in both directions: a property added without a row fails here, and so does a
    // row whose property was removed.
    EXPECT_EQ(properties, rows);
}

// A weight asked for is the one Qt draws anyway; halfway between two it stays as asked.
TEST_F(ThemeTest, AWeightTheShippedFamilyLacksIsAskedAsTheOneDrawn)
{
    // With styles at 400 and 700 the nearer one is chosen: 500 is 100 from the one and 200 from
    // the other and gives 400, while 600 gives 700. 550 is 150 from both and is left alone.
    // Weights outside the range, such as 100 and 900, go to the nearest end.
    const struct {
        int requested;
        int asked;
    } cases[] = {{100, 400}, {400, 400}, {500, 400}, {550, 550}, {600, 700}, {700, 700}, {800, 700}, {900, 700}};
    for (const auto &c : cases) {
        const int asked = theme::drawnFontWeight(c.requested);
        EXPECT_EQ(asked, c.asked) << c.requested;
        // Built with the family the theme really draws, so the styles compared below are those of
        // the font the views get.
        QFont requested(theme::drawnFontFamily());
        requested.setWeight(QFont::Weight(c.requested));
        // A copy, so the two fonts differ in weight and in nothing else.
        QFont drawn = requested;
        drawn.setWeight(QFont::Weight(asked));
        // QFontInfo describes the font Qt settles on, not the one asked for. Equal style names
        // mean the mapping changes nothing on screen: 500 and its replacement 400 must resolve to
        // the same style. For 550 both fonts are the same, so there only the number from the table
        // is tested.
        EXPECT_EQ(QFontInfo(drawn).styleName(), QFontInfo(requested).styleName()) << c.requested << " draws another style";
    }
}

} // namespace
