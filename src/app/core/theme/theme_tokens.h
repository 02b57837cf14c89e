#pragma once

#include <QRgb>

// The look of the client in one place: colours (ARGB), the font family, the type and spacing scales,
// corner radii and animation durations. The views read them through the Theme singleton, C++ painters read them here.
namespace tessaro::theme {

// The family the views name, and the font the application ships for machines without it
// (font_family.h picks one).
inline constexpr auto kFontFamily = "IRANSansX";
inline constexpr auto kShippedFontFamily = "Vazirmatn";

// The gold accent: focus rings, selection, progress, the promo banner.
inline constexpr QRgb kGold = 0xFFF5AD11;
// The fill of a focused outlined button or row.
inline constexpr QRgb kGoldWash = 0x1AF5AD11;
// Gold without alpha, so a fade to the wash stays gold.
inline constexpr QRgb kGoldClear = 0x00F5AD11;
// Text on gold: the selected rail entry, the promo banner, the part badge.
inline constexpr QRgb kOnGoldRail = 0xFF111111;
inline constexpr QRgb kOnGoldBanner = 0xFF161A1D;
inline constexpr QRgb kOnGoldBadge = 0xFF1A1A1A;

// Fills from the window down to the cards.
inline constexpr QRgb kBackground = 0xFF050608;
inline constexpr QRgb kSurface = 0xFF0C1012;
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kCardFill = 0xFF0F1014;
inline constexpr QRgb kWhite = 0xFFFFFFFF;

// White over dark fills: idle outlines and progress tracks, then dimmer to brighter greys.
inline constexpr QRgb kOutline = 0x1FFFFFFF;
inline constexpr QRgb kWhite24 = 0x3DFFFFFF;
inline constexpr QRgb kWhite65 = 0xA6FFFFFF;
inline constexpr QRgb kWhite70 = 0xB3FFFFFF;
inline constexpr QRgb kWhite78 = 0xC7FFFFFF;
inline constexpr QRgb kPlaceholderText = 0x80FFFFFF;

// Texts.
inline constexpr QRgb kTextSecondary = 0xFFBFD8E2;
inline constexpr QRgb kTextStatus = 0xFFBFC7D5;
inline constexpr QRgb kTextShadow = 0x99000000;
inline constexpr QRgb kErrorText = 0xFFFF6B6B;

// Errors and removals.
inline constexpr QRgb kError = 0xFFCF6679;
inline constexpr QRgb kErrorSoft = 0xFFFF8A80;
inline constexpr QRgb kErrorFill = 0xFFB3261E;
inline constexpr QRgb kErrorOutline = 0xFF692F34;

// Dialogs and the window's message bar.
inline constexpr QRgb kBarrier = 0x8A000000;
// Behind the list manager's make-a-list dialog.
inline constexpr QRgb kBarrierStrong = 0xCC000000;
inline constexpr QRgb kMessageBar = 0xFF2B2F36;
inline constexpr QRgb kDialogButtonFill = 0xFF27282B;
inline constexpr QRgb kDialogButtonBorder = 0xFF7A7D80;
inline constexpr QRgb kHistoryDialogFill = 0xFF0C0E12;
inline constexpr QRgb kHistoryDialogBorder = 0xFF393C42;
inline constexpr QRgb kDeleteDialogFill = 0xFF101720;

// The shell's header and rail.
inline constexpr QRgb kHeaderFill = 0xFF080A0D;
inline constexpr QRgb kHeaderButtonFill = 0xFF101722;
inline constexpr QRgb kHeaderButtonBorder = 0xFF263140;
inline constexpr QRgb kDivider = 0xFF1C2430;
inline constexpr QRgb kRailFill = 0xFF090C10;
inline constexpr QRgb kRailItemActive = 0xFF182431;
inline constexpr QRgb kRailItemClear = 0x00182431;
inline constexpr QRgb kRailActionFill = 0xFF10161E;
inline constexpr QRgb kRailActionBorder = 0xFF1F2A36;
inline constexpr QRgb kRailSubtitle = 0xFFB4BDC8;
inline constexpr QRgb kRailVersion = 0xFF8A94A3;
inline constexpr QRgb kSplashVersion = 0xFF8FA2B5;

// The home tab: the hero's scrims (by alpha) and texts, the wide rows' arrows and pill, posters.
inline constexpr QRgb kHeroScrimClear = 0x00070B10;
inline constexpr QRgb kHeroScrim6 = 0x10070B10;
inline constexpr QRgb kHeroScrim15 = 0x26070B10;
inline constexpr QRgb kHeroScrim65 = 0xA6070B10;
inline constexpr QRgb kHeroScrim95 = 0xF2070B10;
inline constexpr QRgb kHeroTitleFa = 0xB8C8D0DA;
inline constexpr QRgb kHeroPlot = 0xDDDEE5EC;
inline constexpr QRgb kHeroPillFill = 0xB8090D12;
inline constexpr QRgb kHeroPillBorder = 0xFF2A333C;
inline constexpr QRgb kRowControlFill = 0xFF0B1118;
inline constexpr QRgb kRowControlHover = 0xFF17202B;
// The wide title page's download action.
inline constexpr QRgb kDetailBlue = 0xFF2D5395;
inline constexpr QRgb kRowControlBorder = 0xFF222C37;
inline constexpr QRgb kRowControlDisabled = 0xFF4B5663;
inline constexpr QRgb kPosterScrimMid = 0x22000000;
inline constexpr QRgb kPosterScrimEnd = 0xCC000000;
inline constexpr QRgb kShimmerBase = 0xFF14181C;
inline constexpr QRgb kShimmerHighlight = 0xFF1E242A;

// The history tab's picture cards.
inline constexpr QRgb kHistoryScrimEnd = 0xE6000000;
inline constexpr QRgb kHistoryPercent = 0xFFC9D2DD;
inline constexpr QRgb kProgressTrack = 0xFF3A3A40;
inline constexpr QRgb kDeleteButtonFill = 0xB3000000;
inline constexpr QRgb kDeleteButtonLit = 0xE6B3261E;

// The account dashboard's subscription gauge and status badge.
inline constexpr QRgb kGaugeTrack = 0xFF1A2533;
inline constexpr QRgb kBadgeActiveText = 0xFF4CAF50;
inline constexpr QRgb kBadgeActiveFill = 0xFF122820;
inline constexpr QRgb kBadgeActiveBorder = 0xFF1B5E20;
inline constexpr QRgb kBadgeInactiveText = 0xFFE53935;
inline constexpr QRgb kBadgeInactiveFill = 0xFF1C1215;
inline constexpr QRgb kBadgeInactiveBorder = 0xFF4C1C24;

// The tones of a title's download links, by what the data layer reads from a link.
inline constexpr QRgb kDownloadDubbed = kDetailBlue;
inline constexpr QRgb kDownloadNoSubtitle = 0xFF555555;
// The one tone whose button label is white.
inline constexpr QRgb kDownloadHardSubtitle = 0xFFE93232;
inline constexpr QRgb kDownloadOwnEncode = 0xFF377B78;
inline constexpr QRgb kDownloadPlain = kGold;

// The type scale in pixels, small to large.
inline constexpr int kFontMicro = 11;
inline constexpr int kFontCaption = 12;
// A poster tile's title sits between the caption and the small step.
inline constexpr double kFontPosterTitle = 12.5;
inline constexpr int kFontSmall = 13;
inline constexpr int kFontBody = 14;
inline constexpr int kFontBodyLarge = 15;
inline constexpr int kFontLead = 16;
inline constexpr int kFontSubtitle = 17;
inline constexpr int kFontTitleSmall = 18;
inline constexpr int kFontTitle = 19;
inline constexpr int kFontTitleLarge = 20;
inline constexpr int kFontHeadlineSmall = 22;
inline constexpr int kFontHeadline = 24;
inline constexpr int kFontHeadlineLarge = 26;
inline constexpr int kFontDisplaySmall = 28;
inline constexpr int kFontDisplay = 32;
inline constexpr int kFontDisplayLarge = 34;

// The spacing scale in pixels for margins, spacings and paddings, small to large around the common M.
inline constexpr int kSpace4xs = 2;
inline constexpr int kSpace3xs = 4;
inline constexpr int kSpace2xs = 6;
inline constexpr int kSpaceXs = 8;
inline constexpr int kSpaceS = 10;
inline constexpr int kSpaceM = 12;
inline constexpr int kSpaceL = 14;
inline constexpr int kSpaceXl = 16;
inline constexpr int kSpace2xl = 18;
inline constexpr int kSpace3xl = 20;
inline constexpr int kSpace4xl = 24;
inline constexpr int kSpace5xl = 32;
inline constexpr int kSpace6xl = 40;
inline constexpr int kSpace7xl = 48;

// Corner radii.
inline constexpr int kRadiusBar = 3;
inline constexpr int kRadiusThumbnail = 10;
inline constexpr int kRadiusMedium = 12;
inline constexpr int kRadiusLarge = 14;
inline constexpr int kRadiusShell = 16;
inline constexpr int kRadiusPill = 20;
inline constexpr int kRadiusDeleteDialog = 24;

// Animation durations in milliseconds.
inline constexpr int kDurationPress = 120;
inline constexpr int kDurationHover = 140;
inline constexpr int kDurationFade = 150;
inline constexpr int kDurationFocusScale = 170;
inline constexpr int kDurationRailExpand = 190;
inline constexpr int kDurationStandard = 200;
inline constexpr int kDurationEntrance = 270;
inline constexpr int kDurationPictureFade = 300;
inline constexpr int kDurationHeroPanel = 320;
inline constexpr int kDurationHeroStrip = 340;
inline constexpr int kDurationHeroCrossFade = 420;
inline constexpr int kDurationSpinnerTurn = 1000;
inline constexpr int kDurationShimmer = 1500;

} // namespace tessaro::theme
