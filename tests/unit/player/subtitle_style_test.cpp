/*
 * Checks the functions that turn subtitle settings into values ready for drawing: texts become a
 * font size, colours and shadows, numbers become a margin and a scale, and a whole playset becomes
 * a style. The tests share no state and can run in any order. Most walk a table and print the
 * failing input.
 */
#include "features/player/subtitle_style.h"

#include "core/models/playback/user_playset.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaro;

TEST(SubtitleStyle, FontSize)
{
    // Anything that is not a finite number above zero falls back to 18. 1e400 is beyond the range
    // of a double, and a decimal comma is not accepted, while blanks around a number are.
    const std::pair<const char *, double> cases[] = {
        {"28.96", 28.96}, {"abc", 18}, {"", 18}, {" 20 ", 20}, {"0", 18}, {"-4", 18}, {"nan", 18}, {"inf", 18}, {"1e400", 18}, {"28,96", 18},
    };
    for (const auto &[text, size] : cases)
        EXPECT_DOUBLE_EQ(subtitle::fontSize(QString::fromLatin1(text)), size) << text;
}

// An empty colour means that the text must be refused.
struct ColourCase {
    const char *text;
    std::optional<QRgb> colour;
};

TEST(SubtitleStyle, ColourTexts)
{
    // Values are 0xAARRGGBB. Six digits get alpha FF, while eight digits carry alpha first. Colour
    // channels keep their low eight bits, so 300 (0x12C) becomes 2C and -1 becomes FF, but alpha
    // is clamped: 7 gives FF and -1 gives 00. The 0x and minus entries have eight characters after
    // the hash, so a length check alone would let them through.
    const ColourCase cases[] = {
        {"#FFFFFF", 0xFFFFFFFF},
        {"#80000000", 0x80000000},
        {"#12ab34", 0xFF12AB34},
        {"#fff", std::nullopt},
        {"#0x123456", std::nullopt},
        {"#-1234567", std::nullopt},
        {"#gg000000", std::nullopt},
        {"rgba(300,0,0,1)", 0xFF2C0000},
        {"rgba(-1, 2, 3, 1)", 0xFFFF0203},
        {"rgba(0,0,0)", std::nullopt},
        {"rgb(1,2,3)", std::nullopt},
        {"rgba(1.5,0,0,1)", std::nullopt},
        {"rgba(0,0,0,x)", std::nullopt},
        {"rgba(0,0,0,7)", 0xFF000000},
        {"rgba(0,0,0,-1)", 0x00000000},
        {"  Transparent  ", 0x00000000},
        {"NONE", 0x00000000},
        {"white", std::nullopt},
    };
    for (const ColourCase &c : cases) {
        const auto colour = subtitle::readColor(QString::fromLatin1(c.text));
        // ASSERT leaves the test on a mismatch, so c.colour is dereferenced below only when it
        // holds a value.
        ASSERT_EQ(colour.has_value(), c.colour.has_value()) << c.text;
        if (colour) {
            EXPECT_EQ(colour->rgba(), *c.colour) << c.text;
        }
    }
}

TEST(SubtitleStyle, HalfOpacityAndTheFallbacks)
{
    const QColor half = subtitle::backgroundColor(QStringLiteral("rgba(0, 0, 0, 0.5)"));
    EXPECT_EQ(half.rgb() & 0xFFFFFF, 0u);
    // 0.5 * 255 is 127.5, so rounding either way is accepted.
    EXPECT_TRUE(half.alpha() == 127 || half.alpha() == 128) << half.alpha();
    EXPECT_EQ(subtitle::textColor(QStringLiteral("#fff")).rgba(), 0xFFFFFFFFu);
    // An unreadable background keeps white text readable.
    const QColor background = subtitle::backgroundColor(QStringLiteral("rgb(1,2,3)"));
    EXPECT_EQ(background.rgba(), 0x80000000u);
}

TEST(SubtitleStyle, ShadowsByExactType)
{
    // Type names must match exactly: a capital or a leading blank gives no shadow, unlike the
    // colour words above. The lists are compared in order.
    const std::pair<const char *, QList<SubtitleShadow>> cases[] = {
        {"none", {}},
        {"default", {}},
        {"OUTLINE", {}},
        {"outline", {{-2, -2, 0}, {2, -2, 0}, {-2, 2, 0}, {2, 2, 0}}},
        {"shadow", {{2, 2, 4}}},
        {"raised", {{1, 2, 0}}},
        {"depressed", {{-1, -2, 0}}},
        {" raised", {}},
    };
    for (const auto &[type, expected] : cases)
        EXPECT_EQ(subtitle::shadows(QString::fromLatin1(type)), expected) << type;
}

TEST(SubtitleStyle, MarginsScaleAndText)
{
    EXPECT_EQ(subtitle::bottomMargin(-5), 0);
    EXPECT_EQ(subtitle::bottomMargin(500), 200);
    EXPECT_EQ(subtitle::bottomMargin(37), 37);
    // 960x540 is half of 1920x1080, and larger sizes stay at 1.
    EXPECT_DOUBLE_EQ(subtitle::scale(960, 540), 0.5);
    EXPECT_DOUBLE_EQ(subtitle::scale(1920, 1080), 1);
    EXPECT_DOUBLE_EQ(subtitle::scale(3840, 2160), 1);
    EXPECT_DOUBLE_EQ(subtitle::scale(0, 540), 0);
    // Each part is trimmed, and the line break appears only when both have text.
    EXPECT_EQ(subtitle::displayText(QStringLiteral("  one \n"), QStringLiteral(" two ")), QStringLiteral("one\ntwo"));
    EXPECT_EQ(subtitle::displayText(QStringLiteral("  "), QStringLiteral(" two ")), QStringLiteral("two"));
    EXPECT_EQ(subtitle::displayText(QString(), QString()), QString());
}

TEST(SubtitleStyle, TheDefaultPlayset)
{
    const SubtitleStyle style = subtitle::styleOf(UserPlayset());
    EXPECT_DOUBLE_EQ(style.fontSize, 28.96);
    EXPECT_EQ(style.color.rgba(), 0xFFFFFFFFu);
    // The mask drops alpha, so only black is required here.
    EXPECT_EQ(style.background.rgb() & 0xFFFFFF, 0u);
    EXPECT_TRUE(style.shadows.isEmpty());
    EXPECT_EQ(style.fontFamily, QStringLiteral("IRANSansX"));
    EXPECT_EQ(style.marginLeft, 40);
    EXPECT_EQ(style.marginRight, 40);
    EXPECT_EQ(style.marginTop, 0);
    EXPECT_EQ(style.marginBottom, 0);
}

} // namespace
