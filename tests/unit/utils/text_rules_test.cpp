/*
 * Pins down which characters count as white space for trimWs and isEcmaSpace. A table fixes
 * trimmed results for chosen strings, a sweep over the 16-bit range compares the two functions
 * character by character, and two lists fix isEcmaSpace by itself.
 */
#include "core/utils/text_rules.h"

#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

using tessaro::isEcmaSpace;
using tessaro::trimWs;

namespace {

struct TrimCase {
    const char16_t *text;
    const char16_t *expected;
};

TEST(TrimWs, RemovesWhiteSpaceAndByteOrderMarksAtBothEndsOnly)
{
    const std::vector<TrimCase> cases = {
        {u"", u""},
        {u"   ", u""},
        {u"\t\n\v\f\r x \r\n", u"x"},
        {u"\u0085\u00A0\u1680x\u2000\u200A", u"x"},
        {u"\u2028\u2029\u202F\u205F\u3000x\u3000", u"x"},
        {u" \uFEFF x \uFEFF ", u"x"}, // marks and spaces mixed: keeps going until neither
        {u"\uFEFF\uFEFF", u""},
        {u"a  b", u"a  b"},
        {u" a\u00A0b ", u"a\u00A0b"},
        {u"\u200Cx\u200C", u"\u200Cx\u200C"}, // the joiner is part of the word
        {u"\u200Bx", u"\u200Bx"},              // zero width space is not White_Space
        {u"\u180Ex", u"\u180Ex"},              // no longer White_Space
    };
    // Both overloads, for a string and for a view, must give the same result.
    for (const TrimCase &c : cases) {
        const QString text = utf16(c.text);
        EXPECT_EQ(trimWs(text), utf16(c.expected)) << ::testing::PrintToString(text);
        EXPECT_EQ(trimWs(QStringView(text)), utf16(c.expected)) << ::testing::PrintToString(text);
    }
}

TEST(TrimWs, DiffersFromEcmaSpaceOnlyInNextLine)
{
    // The counter is wider than 16 bits so that it can pass 0xFFFF and end the loop.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        // Half of a surrogate pair is no character by itself.
        if (QChar::isSurrogate(c))
            continue;
        const QChar ch{char16_t(c)};
        // A one-character string comes back empty exactly when that character is trimmed.
        const bool trimmed = trimWs(QString(ch)).isEmpty();
        EXPECT_EQ(trimmed, isEcmaSpace(ch) || c == 0x0085) << std::hex << uint(c);
    }
}

TEST(IsEcmaSpace, CoversWhiteSpaceAndLineTerminators)
{
    for (const char16_t c : {u'\t', u'\v', u'\f', u' ', u'\u00A0', u'\uFEFF', u'\u1680', u'\u2000', u'\u2005',
                             u'\u200A', u'\u202F', u'\u205F', u'\u3000', u'\n', u'\r', u'\u2028', u'\u2029'})
        EXPECT_TRUE(isEcmaSpace(QChar(c))) << std::hex << uint(c);
    for (const char16_t c : {u'\u0085', u'\u200B', u'\u200C', u'\u180E', u'a', u'\0', u'\u001F', u'\u2060'})
        EXPECT_FALSE(isEcmaSpace(QChar(c))) << std::hex << uint(c);
}

} // namespace
