#include "core/debug/diagnostics_line.h"

#include "persian_default_locale.h"

#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::system_clock;

system_clock::time_point localTime(const QDate &date, const QTime &time, int extraMicroseconds)
{
    const qint64 epochMilliseconds = QDateTime(date, time).toMSecsSinceEpoch();
    return system_clock::time_point(milliseconds(epochMilliseconds)) + microseconds(extraMicroseconds);
}

struct TimestampCase {
    const char *name;
    QTime time;
    int extraMicroseconds;
    const char *expected;
};

TEST(DiagnosticsTimestamp, LocalTimeWithMicrosecondsOnlyWhenNotZero)
{
    const PersianDefaultLocale persian;
    const std::vector<TimestampCase> cases = {
        {"whole milliseconds", QTime(14, 3, 7, 123), 0, "2024-05-01T14:03:07.123"},
        {"with microseconds", QTime(14, 3, 7, 123), 456, "2024-05-01T14:03:07.123456"},
        {"microseconds padded", QTime(14, 3, 7, 123), 5, "2024-05-01T14:03:07.123005"},
        {"zero milliseconds kept", QTime(9, 0, 0, 0), 0, "2024-05-01T09:00:00.000"},
        {"zero milliseconds with microseconds", QTime(9, 0, 0, 0), 10, "2024-05-01T09:00:00.000010"},
    };
    for (const TimestampCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(diagnosticsTimestamp(localTime(QDate(2024, 5, 1), c.time, c.extraMicroseconds)),
                  QString::fromLatin1(c.expected));
    }
}

TEST(DiagnosticsLine, JoinsTimeTagAndMessageInUtf8)
{
    const auto when = localTime(QDate(2024, 5, 1), QTime(14, 3, 7, 123), 0);
    const QString message = QStringLiteral("<- /site/v1/route/play 200 in 12ms \u0641\u06cc\u0644\u0645");
    EXPECT_EQ(diagnosticsLine(when, QStringLiteral("api"), message),
              QByteArray("2024-05-01T14:03:07.123 [api] ") + message.toUtf8() + '\n');
}

struct OneLineCase {
    const char *name;
    QString tag;
    QString message;
    QString written;
};

// Whatever a value holds, the entry stays one line: a break inside it would end the entry early and
// let the rest pose as an entry of its own.
TEST(DiagnosticsLine, ControlCharactersAreWrittenAsEscapes)
{
    using namespace Qt::StringLiterals;
    const auto when = localTime(QDate(2024, 5, 1), QTime(14, 3, 7, 123), 0);
    const std::vector<OneLineCase> cases = {
        {"forged entry after a line feed", u"api"_s, u"message=no\n2024-05-01T14:03:08.000 [auth] login ok"_s,
         u"[api] message=no\\n2024-05-01T14:03:08.000 [auth] login ok"_s},
        {"carriage return, tab and NUL", u"player"_s, QStringLiteral("a\rb\tc") + QChar(0) + u"d"_s, u"[player] a\\rb\\tc\\x00d"_s},
        {"escape, DEL and next line", u"play"_s, u"\x1b[2J\x7f\u0085"_s, u"[play] \\x1B[2J\\x7F\\x85"_s},
        {"line and paragraph separators", u"download"_s, u"a\u2028b\u2029c"_s, u"[download] a\\u2028b\\u2029c"_s},
        {"a tag with a line feed", u"loader\nx"_s, u"m"_s, u"[loader\\nx] m"_s},
        {"Persian text and its joiners stay", u"player"_s, u"\u0641\u06cc\u200c\u0644\u0645 \u200f(2)"_s,
         u"[player] \u0641\u06cc\u200c\u0644\u0645 \u200f(2)"_s},
    };
    for (const OneLineCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray line = diagnosticsLine(when, c.tag, c.message);
        EXPECT_EQ(line.count('\n'), 1);
        EXPECT_TRUE(line.endsWith('\n'));
        EXPECT_EQ(line.indexOf('\r'), -1);
        EXPECT_EQ(line.indexOf('\0'), -1);
        EXPECT_EQ(QString::fromUtf8(line), u"2024-05-01T14:03:07.123 "_s + c.written + u'\n');
    }
}

} // namespace
} // namespace tessaro
