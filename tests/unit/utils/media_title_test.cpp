#include "core/utils/media_title.h"

#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

using tessaro::MediaTitle;

namespace {

TEST(MediaTitle, HasPersianMeansAnyUnitOfTheArabicBlock)
{
    const std::vector<std::pair<const char16_t *, bool>> cases = {
        {u"سلام", true},
        {u"Up ۲", true},   // Persian digit
        {u"1,2\u060C3", true}, // Arabic comma
        {u"\u0600", true},
        {u"\u06FF", true},
        {u"Inception", false},
        {u"", false},
        {u"\u0750", false}, // Arabic Supplement
        {u"\uFEFB", false}, // presentation form
        {u"\u200C", false},
        {u"\u200F\u200E\u202B", false}, // direction marks lie outside the block
        {u"\u061C", true},              // the Arabic letter mark lies inside it
        {u"\u06F0\u0660", true},        // Persian and Arabic-Indic digits
        {u"\u05FF\u0700", false},       // the units on either side
        {u"\xD800\u0627", false},       // a lone surrogate: nothing is found in the text at all
        {u"\u0627\xDC00", false},
        {u"\U0001F600\u0627", true},    // a pair is no lone surrogate
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(MediaTitle::hasPersian(utf16(text)), expected) << ::testing::PrintToString(utf16(text));
}

TEST(MediaTitle, StripsTheDownloadPrefixOnlyAtTheStartAndBeforeWhiteSpace)
{
    const std::vector<std::pair<const char16_t *, const char16_t *>> cases = {
        {u"دانلود فیلم Inception", u"Inception"},
        {u"دانلودفیلم Inception", u"Inception"},
        {u"دانلود سریال Dark", u"Dark"},
        {u"دانلود  \u00A0فیلم\u00A0Up", u"Up"},
        {u"\uFEFF دانلود فیلم Inception \u3000", u"Inception"},
        {u"download series  Dark", u"Dark"},
        {u"DOWNLOAD MOVIE Up", u"Up"},
        {u"Download\u00A0Movie\uFEFFUp", u"Up"},
        {u"Download\u2003\u2003Series\u2028The Office", u"The Office"},
        {u"Download Movie", u"Download Movie"},   // nothing behind the prefix
        {u"Download Movie  ", u"Download Movie"}, // the trim comes first
        {u"دانلود فیلم", u"دانلود فیلم"},
        {u"DownloadMovie Up", u"DownloadMovie Up"},
        {u"The Download Movie Up", u"The Download Movie Up"},
        {u"فیلم دانلود فیلم Up", u"فیلم دانلود فیلم Up"},
        {u"Download \u017Feries Up", u"Download \u017Feries Up"}, // long s is not s
        {u"Download Movie\u0085Up", u"Download Movie\u0085Up"},   // U+0085 is no ECMAScript space
        {u"Download Movie Download Movie Up", u"Download Movie Up"}, // the first match only
        {u"Download Movie \u0085Up", u"Up"},                       // but the trim after the cut removes it
        {u"Download\u200CMovie Up", u"Download\u200CMovie Up"},    // a joiner is no space
        {u"دانلود\u200Cفیلم Up", u"دانلود\u200Cفیلم Up"},
        {u"دانلود فیلم\u200C Up", u"دانلود فیلم\u200C Up"},
        {u"\u200Fدانلود فیلم Up", u"\u200Fدانلود فیلم Up"},        // a direction mark before the prefix stays
        {u"دانلود فیلم \u200FUp", u"\u200FUp"},                    // and after it is part of the title
        {u"دانلود فیلمها Up", u"دانلود فیلمها Up"},                  // the word must end where the space begins
        {u"دانلود فيلم Up", u"دانلود فيلم Up"},                      // Arabic yeh is not the Persian one
        {u"دانلود سریال ۱۹۸۴", u"۱۹۸۴"},
        {u"Download Series 1984", u"1984"},
        {u"DoWnLoAd mOvIe Up", u"Up"},
        {u"Download Movie\u212A", u"Download Movie\u212A"},        // Kelvin sign is not k, nor a space
        {u"Downloa Movie Up", u"Downloa Movie Up"},
        {u"Download Movies Up", u"Download Movies Up"},
        {u"Download", u"Download"},
        {u"دانلود", u"دانلود"},
        {u"Download Movie \xD800", u"Download Movie \xD800"},      // a lone surrogate: no prefix is found
        {u"Download Movie \U0001F600", u"\U0001F600"},
        {u"  \t ", u""},
        {u"", u""},
    };
    for (const auto &[text, expected] : cases) {
        const QString input = utf16(text);
        EXPECT_EQ(MediaTitle::stripDownloadPrefix(input), utf16(expected)) << ::testing::PrintToString(input);
    }
}

struct PreferCase {
    std::optional<QString> english;
    std::optional<QString> persian;
    std::optional<QString> plain;
    QString expected;
};

TEST(MediaTitle, PreferEnglishChoosesTheDisplayTitle)
{
    const auto s = [](const char16_t *text) { return std::optional<QString>(utf16(text)); };
    const std::optional<QString> none;
    const std::vector<PreferCase> cases = {
        {none, none, s(u"دانلود فیلم Inception"), QStringLiteral("Inception")},
        {s(u"Inception"), s(u"تلقین"), s(u"Other"), QStringLiteral("Inception")},
        {s(u"تلقین"), s(u"تلقین"), s(u"Inception"), QStringLiteral("Inception")}, // a Latin plain title beats a Persian English one
        {s(u"1917"), s(u"فیلم ۱۹۱۷"), s(u"۱۹۱۷"), QStringLiteral("1917")},         // rule 3: no letters, not the Persian title
        {s(u""), s(u"  سلام \u00A0"), s(u""), QStringLiteral("سلام")},
        {none, none, none, QString()},
        {none, s(u"عنوان"), s(u" عنوان "), QStringLiteral("عنوان")},  // the plain title only repeats the Persian one
        {s(u"1917"), s(u"1917"), none, QStringLiteral("1917")},
        {s(u"Inception تلقین"), s(u"تلقین"), none, QStringLiteral("Inception تلقین")}, // mixed: rule 3
        {s(u"دانلود فیلم تلقین"), s(u"تلقین"), s(u"2019"), QStringLiteral("2019")},
        {none, s(u"  "), s(u"Download Movie  Up "), QStringLiteral("Up")},
        {s(u" "), none, none, QString()},
        {s(u"\u017F\u212A"), s(u"عنوان"), none, QStringLiteral("\u017F\u212A")}, // no Latin letter: rule 3
        {s(u"Up\xD800"), s(u"بالا"), s(u"Down"), QStringLiteral("Down")},          // a lone surrogate hides its letters
        {s(u"\u200FUp"), s(u"بالا"), none, QStringLiteral("\u200FUp")},
    };
    for (const PreferCase &c : cases) {
        EXPECT_EQ(MediaTitle::preferEnglish(c.english, c.persian, c.plain), c.expected)
            << ::testing::PrintToString(c.english) << ::testing::PrintToString(c.persian) << ::testing::PrintToString(c.plain);
    }
}

} // namespace
