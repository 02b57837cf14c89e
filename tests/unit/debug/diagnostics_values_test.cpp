#include "core/debug/diagnostics_log.h"

#include "persian_default_locale.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct SafeUrlCase {
    const char *name;
    QString url;
    QString expected;
};

TEST(DiagnosticsSafeUrl, KeepsSchemeHostAndLastSegmentOnly)
{
    const QString invalid = QStringLiteral("(invalid url)");
    const std::vector<SafeUrlCase> cases = {
        {"three segments and a query", u"https://cdn.test/v/a/b/master.m3u8?token=SECRET123"_s,
         u"https://cdn.test/\u2026/master.m3u8"_s},
        {"path ending in a slash", u"https://api.example/wp-json/site/v1/"_s, u"https://api.example/\u2026/v1"_s},
        {"no path", u"https://api.example"_s, u"https://api.example/\u2026/"_s},
        {"root path", u"https://api.example/"_s, u"https://api.example/\u2026/"_s},
        {"user information, port and fragment", u"https://user:app-pass@cdn.test:8443/a/b.mp4?x=1#t=5"_s,
         u"https://cdn.test/\u2026/b.mp4"_s},
        {"encoded slash stays inside its segment", u"https://cdn.test/x/a%2Fb"_s, u"https://cdn.test/\u2026/a/b"_s},
        {"percent-encoded segment is decoded", u"https://cdn.test/v/%D9%81%DB%8C%D9%84%D9%85.mp4"_s,
         u"https://cdn.test/\u2026/\u0641\u06cc\u0644\u0645.mp4"_s},
        {"encoded line feed, carriage return and NUL stay encoded", u"https://cdn.test/v/a%0Ab%0Dc%00d.mp4"_s,
         u"https://cdn.test/\u2026/a%0Ab%0Dc%00d.mp4"_s},
        {"a forged entry stays inside the segment", u"https://cdn.test/v/x.mp4%0A2024-05-01T14:03:07.123%20%5Bauth%5D%20ok"_s,
         u"https://cdn.test/\u2026/x.mp4%0A2024-05-01T14:03:07.123 [auth] ok"_s},
        {"next line and line separator stay encoded", u"https://cdn.test/v/a%C2%85b%E2%80%A8c"_s,
         u"https://cdn.test/\u2026/a%C2%85b%E2%80%A8c"_s},
        {"a raw line feed in the address", QStringLiteral("https://cdn.test/v/a\nb.mp4"), u"https://cdn.test/\u2026/a%0Ab.mp4"_s},
        {"relative path", u"/wp-json/site/v1/route"_s, invalid},
        {"relative word", u"master.m3u8"_s, invalid},
        {"empty text", QString(), invalid},
        {"no host", u"mailto:someone@example.com"_s, invalid},
        {"not a URL", u"http://host:port/x"_s, invalid},
    };
    for (const SafeUrlCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DiagnosticsLog::safeUrl(c.url), c.expected);
    }
}

struct ClipCase {
    const char *name;
    QString value;
    qsizetype max;
    QString expected;
};

TEST(DiagnosticsClip, OneLineOfBoundedLength)
{
    const QString ellipsis(QChar(0x2026));
    const QString emoji = QStringLiteral("\U0001F600");
    const std::vector<ClipCase> cases = {
        {"201 characters", QString(201, u'a'), 200, QString(200, u'a') + ellipsis},
        {"200 characters", QString(200, u'a'), 200, QString(200, u'a')},
        {"two lines", u"first line\nsecond line"_s, 200, u"first line second line"_s},
        {"carriage return stays", u"a\r\nb"_s, 200, u"a\r b"_s},
        {"blank counts towards the length", u"ab\ncd"_s, 3, u"ab "_s + ellipsis},
        {"surrogate pairs count as two units", emoji.repeated(100), 200, emoji.repeated(100)},
        {"surrogate pairs over the maximum", emoji.repeated(101), 200, emoji.repeated(100) + ellipsis},
        {"smaller maximum", QString(121, u'b'), 120, QString(120, u'b') + ellipsis},
        {"empty", QString(), 200, QString()},
    };
    for (const ClipCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DiagnosticsLog::clip(c.value, c.max), c.expected);
    }
}

TEST(DiagnosticsClip, DefaultMaximumIs200)
{
    EXPECT_EQ(DiagnosticsLog::clip(QString(200, u'a')), QString(200, u'a'));
    EXPECT_EQ(DiagnosticsLog::clip(QString(201, u'a')).size(), 201);
}

TEST(DiagnosticsClip, OptionalTextNoneIsNull)
{
    EXPECT_EQ(DiagnosticsLog::clip(std::optional<QString>()), u"null"_s);
    EXPECT_EQ(DiagnosticsLog::clip(std::optional<QString>(u"x\ny"_s)), u"x y"_s);
    EXPECT_EQ(DiagnosticsLog::clip(std::optional<QString>(QString(5, u'c')), 4), u"cccc\u2026"_s);
}

struct VariantCase {
    const char *name;
    QVariant value;
    QString expected;
};

TEST(DiagnosticsClip, VariantTextFormHasAsciiDigits)
{
    const PersianDefaultLocale persian;
    const std::vector<VariantCase> cases = {
        {"null", QVariant(), u"null"_s},
        {"integer", QVariant(1234567), u"1234567"_s},
        {"large negative integer", QVariant(qint64(-9007199254740993)), u"-9007199254740993"_s},
        {"whole float", QVariant(720.0), u"720.0"_s},
        {"fractional float", QVariant(28.96), u"28.96"_s},
        {"flag", QVariant(true), u"true"_s},
        {"text with a line feed", QVariant(u"a\nb"_s), u"a b"_s},
    };
    for (const VariantCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DiagnosticsLog::clip(c.value), c.expected);
    }
    EXPECT_EQ(DiagnosticsLog::clip(QVariant(1234567), 3), u"123\u2026"_s);
}

} // namespace
} // namespace tessaro
