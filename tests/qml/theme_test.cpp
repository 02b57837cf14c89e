#include "core/theme/theme.h"
#include "core/theme/theme_tokens.h"

#include <QColor>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>
#include <variant>

void qml_register_types_Tessaro();

namespace {

using namespace tessaro;

using Value = std::variant<QRgb, int, const char *>;

struct Token {
    const char *name;
    Value value;
};

// Every token the views can read, beside the constant C++ paints with.
const Token kTokens[] = {
    {"fontFamily", theme::kFontFamily},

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
};

// Reads tokens the way the views do: `Theme.<name>` in a QML file of an engine with the App module.
class ThemeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qml_register_types_Tessaro(); }

    void SetUp() override
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Tessaro\n"
                          "QtObject { function token(name) { return Theme[name] } }",
                          QUrl(QStringLiteral("qrc:/tests/ThemeReader.qml")));
        reader.reset(component.create());
        ASSERT_NE(reader, nullptr) << component.errorString().toStdString();
    }

    [[nodiscard]] QVariant token(const char *name) const
    {
        QVariant value;
        QMetaObject::invokeMethod(reader.get(), "token", Q_RETURN_ARG(QVariant, value),
                                  Q_ARG(QVariant, QString::fromLatin1(name)));
        return value;
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> reader;
};

TEST_F(ThemeTest, EachTokenInQmlIsItsConstant)
{
    for (const Token &t : kTokens) {
        const QVariant read = token(t.name);
        ASSERT_TRUE(read.isValid()) << t.name << " is not on Theme";
        if (const auto *rgba = std::get_if<QRgb>(&t.value)) {
            ASSERT_EQ(read.metaType(), QMetaType::fromType<QColor>()) << t.name;
            // Alpha included: several tokens differ from another only there.
            EXPECT_EQ(read.value<QColor>().rgba(), *rgba)
                << t.name << " reads " << qPrintable(read.value<QColor>().name(QColor::HexArgb));
        } else if (const auto *number = std::get_if<int>(&t.value)) {
            ASSERT_EQ(read.metaType(), QMetaType::fromType<int>()) << t.name;
            EXPECT_EQ(read.toInt(), *number) << t.name;
        } else {
            EXPECT_EQ(read.toString(), QString::fromLatin1(std::get<const char *>(t.value))) << t.name;
        }
    }
}

TEST_F(ThemeTest, EveryThemePropertyHasItsRowAndNoneIsWritable)
{
    QSet<QString> rows;
    for (const Token &t : kTokens)
        rows.insert(QString::fromLatin1(t.name));
    EXPECT_EQ(rows.size(), qsizetype(std::size(kTokens))) << "a token is listed twice";

    const QMetaObject &meta = Theme::staticMetaObject;
    QSet<QString> properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        properties.insert(QString::fromLatin1(property.name()));
        EXPECT_TRUE(property.isConstant()) << property.name();
        EXPECT_FALSE(property.isWritable()) << property.name();
    }
    EXPECT_EQ(properties, rows);
}

} // namespace
