#include "core/debug/diagnostics_line.h"

#include "persian_default_locale.h"

#include <QDateTime>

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

} // namespace
} // namespace tessaro
