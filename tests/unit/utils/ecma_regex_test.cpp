/*
 * Checks that ecmaRegex turns an ECMAScript pattern into a QRegularExpression that behaves as
 * ECMAScript would, where PCRE by itself differs. A table covers single constructs, a sweep
 * compares the space classes with isEcmaSpace, and the last two tests cover captures and malformed
 * patterns. The tests share no state.
 */
#include "core/utils/text_rules.h"

#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

using tessaro::ecmaRegex;
using tessaro::isEcmaSpace;

namespace {

// The views point at string literals, which outlive the table, so nothing is copied until the loop
// builds its strings.
struct RegexCase {
    QStringView pattern;
    bool ignoreCase;
    QStringView subject;
    bool matches;
};

TEST(EcmaRegex, MatchesAsEcmaScriptWithoutUnicodeMode)
{
    // Most patterns are anchored, so a row tells whether the whole subject is accepted. For
    // example, [W-c] spans W to Z, the signs between the cases including the underscore, and a to
    // c. Ignoring case, "wxyzABC_" therefore matches in full, while "d" fails because neither d
    // nor D lies in the range. The row for the null character passes a length, since a view made
    // from the literal alone would end before it.
    const std::vector<RegexCase> cases = {
        // \s and \S are the ECMAScript set, also inside classes
        {u"^\\s$", false, u"\u00A0", true},
        {u"^\\s$", false, u"\uFEFF", true},
        {u"^\\s$", false, u"\u3000", true},
        {u"^\\s$", false, u"\u0085", false},
        {u"^\\s$", false, u"\u200C", false},
        {u"^\\S$", false, u"\uFEFF", false},
        {u"^\\S$", false, u"\u200C", true},
        {u"^[\\s]$", false, u"\u2028", true},
        {u"^[^\\s]$", false, u"\u00A0", false},
        {u"^[^\\s]$", false, u"a", true},
        {u"^[a\\S]$", false, u" ", false},
        {u"^[a\\S]$", false, u"b", true},
        {u"^[a\\S]+$", false, u"ab", true},
        {u"^[^a\\S]$", false, u"\u3000", true},
        {u"^[^a\\S]$", false, u"a", false},
        {u"^[^a\\S]$", false, u"b", false},
        {u"^[\\S]$", false, u"\u00A0", false},
        {u"^[^\\S]$", false, u"\uFEFF", true},
        // \d and \w stay ASCII
        {u"^\\d+$", false, u"2019", true},
        {u"^\\d$", false, u"\u06F1", false},
        {u"^\\d$", false, u"\u0661", false},
        {u"^\\w$", false, u"\u00E9", false},
        {u"^[\\d-z]+$", false, u"1-z", true}, // a class escape makes the hyphen literal
        // ASCII-only case folding
        {u"^s$", true, u"S", true},
        {u"^s$", true, u"\u017F", false},
        {u"^k$", true, u"\u212A", false},
        {u"^K$", true, u"k", true},
        {u"^[a-z]+$", true, u"ABC", true},
        {u"^[a-z]$", true, u"\u017F", false},
        {u"^[a-z]$", true, u"\u212A", false},
        {u"^[W-c]+$", true, u"wxyzABC_", true},
        {u"^[W-c]$", true, u"d", false},
        {u"^[^a]$", true, u"A", false},
        {u"^\\x41$", true, u"a", true},
        {u"^\\u0061$", true, u"A", true},
        {u"^abc$", false, u"ABC", false},
        {u"^[A-Za-z]$", false, u"\u017F", false},
        {u"^[A-Za-z]$", false, u"\u212A", false},
        // escapes
        {u"^\\u0627$", false, u"\u0627", true},
        {u"^[\\u0600-\\u06FF]$", false, u"\u06F1", true},
        {u"^[\\u0600-\\u06FF]$", false, u"\u0700", false},
        {u"^\\uD83D\\uDE00$", false, u"😀", true},
        {u"^\\x2e$", false, u"x", false},
        {u"^\\.$", false, u".", true},
        {u"^\\v$", false, u"\v", true},
        {u"^\\v$", false, u"\n", false}, // PCRE's \v is any vertical space
        {u"^\\h$", false, u"h", true},   // an identity escape, not PCRE's horizontal space
        {u"^[\\b]$", false, u"\b", true},
        {u"\\bfoo\\b", false, u"a foo b", true},
        {u"\\bfoo\\b", false, u"afoo", false},
        {u"^\\cJ$", false, u"\n", true},
        {u"^\\0$", false, QStringView(u"\0", 1), true},
        // syntax that PCRE reads differently
        {u"^a.c$", false, u"abc", true},
        {u"^a.c$", false, u"a\rc", false},
        {u"^a.c$", false, u"a\u2028c", false},
        {u"^ab$", false, u"ab\n", false}, // PCRE's $ also matches before a final line feed
        {u"^[]$", false, u"", false},
        {u"^[^]$", false, u"\n", true},
        {u"^[[:a]$", false, u":", true},
        {u"^a{2}$", false, u"aa", true},
        {u"^a{,2}$", false, u"a{,2}", true}, // not a quantifier
        {u"^a{2,}$", false, u"aaa", true},
        {u"^a}$", false, u"a}", true},
        {u"^(a)\\1$", false, u"aa", true},
        {u"^(?:ab|cd)+$", false, u"abcd", true},
        {u"^(?=a)\\w$", false, u"a", true},
        {u"^(?!a)\\w$", false, u"a", false},
        {u"(?<=a)b", false, u"ab", true},
        {u"^(?<name>x)\\k<name>$", true, u"xx", true},
    };
    for (const RegexCase &c : cases) {
        const QString pattern = c.pattern.toString();
        const QString subject = c.subject.toString();
        const QRegularExpression regex = ecmaRegex(pattern, c.ignoreCase);
        SCOPED_TRACE(::testing::PrintToString(pattern) + " on " + ::testing::PrintToString(subject));
        // An invalid expression matches nothing, so without this check the rows that expect no
        // match would pass for the wrong reason.
        ASSERT_TRUE(regex.isValid()) << regex.pattern().toStdString() << ": " << regex.errorString().toStdString();
        EXPECT_EQ(regex.match(subject).hasMatch(), c.matches) << regex.pattern().toStdString();
    }
}

// The expected value comes from isEcmaSpace, so this proves that the two agree, not that either is
// right; the table above pins single characters.
TEST(EcmaRegex, SpaceClassAgreesWithIsEcmaSpaceOverTheBasicPlane)
{
    const QRegularExpression space = ecmaRegex(QStringLiteral("^\\s$"));
    // The extra x makes these classes of two members, so the escape is tested next to another one.
    // For U+00A0 the first two expressions must match and the third must not.
    const QRegularExpression spaceInClass = ecmaRegex(QStringLiteral("^[x\\s]$"));
    const QRegularExpression nonSpace = ecmaRegex(QStringLiteral("^[x\\S]$"));
    // The counter is wider than 16 bits on purpose: a char16_t would wrap from 0xFFFF to 0 and the
    // loop would never end.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        // A lone surrogate is not valid UTF-16 and matches nothing, which would break the
        // non-space expectation. The letter x is a member of both classes whether or not it is a
        // space.
        if (QChar::isSurrogate(c) || c == u'x')
            continue;
        const QString subject(QChar{char16_t(c)});
        const bool expected = isEcmaSpace(subject[0]);
        // Stops at the first disagreement and prints the code unit in hexadecimal, rather than
        // reporting thousands of failures.
        ASSERT_EQ(space.match(subject).hasMatch(), expected) << std::hex << uint(c);
        ASSERT_EQ(spaceInClass.match(subject).hasMatch(), expected) << std::hex << uint(c);
        ASSERT_EQ(nonSpace.match(subject).hasMatch(), !expected) << std::hex << uint(c);
    }
}

TEST(EcmaRegex, KeepsGroupsAndNamesForCaptures)
{
    // Ignoring case must not alter the group name, so "Year" keeps its capital. The pattern is not
    // anchored: "on " fills positions 0 to 2, so the match starts at 3.
    const QRegularExpressionMatch match =
        ecmaRegex(QStringLiteral("(?<Year>\\d{4})-(\\d+)"), true).match(QStringLiteral("on 2019-05"));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(match.captured(u"Year"), QStringLiteral("2019"));
    // Named groups are numbered too: Year is group 1, which makes the unnamed one group 2.
    EXPECT_EQ(match.captured(2), QStringLiteral("05"));
    EXPECT_EQ(match.capturedStart(), 3);
}

TEST(EcmaRegex, MalformedPatternGivesAnInvalidExpression)
{
    // In order: an open group, an open class, a backslash with nothing after it, a reversed range,
    // and a quantifier with nothing to repeat. Each must come back as an invalid expression, not
    // as one that was quietly repaired.
    for (const char16_t *pattern : {u"(a", u"[abc", u"a\\", u"[z-a]", u"*a"})
        EXPECT_FALSE(ecmaRegex(utf16(pattern)).isValid()) << ::testing::PrintToString(utf16(pattern));
}

} // namespace
