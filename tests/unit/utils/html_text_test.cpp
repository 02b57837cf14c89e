#include "core/utils/html_text.h"

#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

using tessaro::decodeHtmlEntities;

namespace {

TEST(DecodeHtmlEntities, ReplacesReferencesInOnePass)
{
    const std::vector<std::pair<const char16_t *, const char16_t *>> cases = {
        {u"Tom &amp; Jerry", u"Tom & Jerry"},
        {u"&#1575;", u"\u0627"},
        {u"&#x41;&#X41;&#x6a;&#x6A;", u"AAjj"},
        {u"&#00065;&#x0041;", u"AA"},
        {u"&#x1F600;", u"😀"},
        {u"&#128512;", u"😀"},
        {u"&#x10FFFF;", u"\U0010FFFF"},
        {u"&amp;amp;", u"&amp;"}, // a replacement is not read again
        {u"&amp;lt;&lt;", u"&lt;<"},
        {u"&AMP; &Amp;", u"&AMP; &Amp;"},
        {u"&foo; &nbsp", u"&foo; &nbsp"},
        {u"a & b &", u"a & b &"},
        {u"&&amp;;", u"&&;"},
        {u"&#; &#x; &#xG; &# 65;", u"&#; &#x; &#xG; &# 65;"},
        {u"&1amp;", u"&1amp;"},
        {u"&#9223372036854775807;", u"&#9223372036854775807;"},   // fits, but is no character
        {u"&#99999999999999999999;", u"&#99999999999999999999;"}, // beyond 64 bits
        {u"&#xFFFFFFFFFFFFFFFFF;", u"&#xFFFFFFFFFFFFFFFFF;"},
        {u"&#x110000;", u"&#x110000;"},
        {u"&#xD800;&#56320;", u"&#xD800;&#56320;"},
        {u"&#0;&#x0;", u"&#0;&#x0;"},
        {u"R&amp;D&#8217;s &laquo;x&raquo;", u"R&D’s «x»"},
        {u"no references", u"no references"},
        {u"", u""},
        {u"&amp;&lt;&gt;&quot;&apos;&nbsp;&hellip;&ndash;&mdash;&lsquo;&rsquo;&ldquo;&rdquo;",
         u"&<>\"'\u00A0\u2026\u2013\u2014\u2018\u2019\u201C\u201D"},
        {u"&laquo;&raquo;&copy;&eacute;&egrave;&aacute;&iacute;&oacute;&uacute;&ntilde;&uuml;&ouml;&auml;",
         u"\u00AB\u00BB\u00A9\u00E9\u00E8\u00E1\u00ED\u00F3\u00FA\u00F1\u00FC\u00F6\u00E4"},
        {u"&Eacute;&euro;&reg;", u"&Eacute;&euro;&reg;"}, // outside the table
        {u"&am;&ampx;&amp1; &a;", u"&am;&ampx;&amp1; &a;"}, // a name is whole, not a prefix of one
        {u"&#x41&#65;&amp", u"&#x41A&amp"},                 // no semicolon, no reference
        {u"&#xA;&#x-1;&#-1;&#+65;", u"\n&#x-1;&#-1;&#+65;"},
        {u"&#x7FFFFFFFFFFFFFFF;&#0000000000000000000000065;", u"&#x7FFFFFFFFFFFFFFF;A"}, // leading zeros never overflow
        {u"&#9223372036854775808;", u"&#9223372036854775808;"}, // one past the 64-bit range
        {u"&#x0041;&#X00000041;", u"AA"},
        {u"&\u0661;&#\u0661;&#\u06F1;&#x\uFF21;", u"&\u0661;&#\u0661;&#\u06F1;&#x\uFF21;"}, // only ASCII digits and letters
        {u"&\u200Camp;&amp\u200C;&am\u200Cp;", u"&\u200Camp;&amp\u200C;&am\u200Cp;"},
        {u"\u200F&laquo;\u200F&raquo;", u"\u200F\u00AB\u200F\u00BB"},
        {u"&foo;amp; &x&amp;", u"&foo;amp; &x&"},           // the scan goes on after an unknown name
        {u"&amp;\xD800", u"&amp;\xD800"},                 // a lone surrogate: the text stays as it is
        {u"\xDC00&lt;", u"\xDC00&lt;"},
        {u"&amp;\U0001F600&#x10000;", u"&\U0001F600\U00010000"},
        {u"&", u"&"},
        {u"&#", u"&#"},
        {u"&#x", u"&#x"},
    };
    for (const auto &[text, expected] : cases) {
        const QString input = utf16(text);
        EXPECT_EQ(decodeHtmlEntities(input), utf16(expected)) << ::testing::PrintToString(input);
    }
}

} // namespace
