#include "core/debug/diagnostics_line.h"

#include <QDateTime>

namespace tessaro {

QString diagnosticsTimestamp(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(when.time_since_epoch());
    const auto wholeMilliseconds = floor<milliseconds>(sinceEpoch);
    const auto restMicroseconds = (sinceEpoch - wholeMilliseconds).count();

    // A format string (not a locale) keeps the digits ASCII under a Persian default locale.
    QString text = QDateTime::fromMSecsSinceEpoch(wholeMilliseconds.count())
                       .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    if (restMicroseconds != 0)
        text += QString::number(restMicroseconds).rightJustified(3, QLatin1Char('0'));
    return text;
}

QByteArray diagnosticsLine(std::chrono::system_clock::time_point when, const QString &tag, const QString &message)
{
    return (diagnosticsTimestamp(when) + QLatin1String(" [") + tag + QLatin1String("] ") + message
            + QLatin1Char('\n'))
        .toUtf8();
}

} // namespace tessaro
