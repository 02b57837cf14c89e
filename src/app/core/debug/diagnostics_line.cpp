/*
 * Builds a log entry as a single line of UTF-8. diagnosticsLine joins the time stamp, tag and
 * message, passing the last two through oneLogLine, which escapes what breaksLogLine picks out. No
 * state is kept between calls.
 */
#include "core/debug/diagnostics_line.h"

#include <QDateTime>

#include <algorithm>

namespace tessaro {

QString diagnosticsTimestamp(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(when.time_since_epoch());
    // floor goes to the earlier millisecond even before 1970, which keeps the rest within 0 to
    // 999: -1 microsecond gives -1 millisecond and a rest of 999.
    const auto wholeMilliseconds = floor<milliseconds>(sinceEpoch);
    const auto restMicroseconds = (sinceEpoch - wholeMilliseconds).count();

    // A format string (not a locale) keeps the digits ASCII under a Persian default locale.
    QString text = QDateTime::fromMSecsSinceEpoch(wholeMilliseconds.count())
                       .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    // Padding keeps each digit in its place: a rest of 7 is appended as 007.
    if (restMicroseconds != 0)
        text += QString::number(restMicroseconds).rightJustified(3, QLatin1Char('0'));
    return text;
}

bool breaksLogLine(QChar character)
{
    switch (character.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString oneLogLine(const QString &text)
{
    if (std::none_of(text.begin(), text.end(), breaksLogLine))
        return text;
    QString line;
    line.reserve(text.size() + 8);
    for (const QChar character : text) {
        if (!breaksLogLine(character)) {
            line += character;
            continue;
        }
        const char16_t code = character.unicode();
        if (code == u'\n')
            line += QLatin1String("\\n");
        else if (code == u'\r')
            line += QLatin1String("\\r");
        else if (code == u'\t')
            line += QLatin1String("\\t");
        else if (code <= 0xFF)
            line += QLatin1String("\\x") + QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            line += QLatin1String("\\u") + QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return line;
}

QByteArray diagnosticsLine(std::chrono::system_clock::time_point when, const QString &tag, const QString &message)
{
    // The closing line feed is added after the escaping, which would otherwise turn it into text.
    return (diagnosticsTimestamp(when) + QLatin1String(" [") + oneLogLine(tag) + QLatin1String("] ") + oneLogLine(message)
            + QLatin1Char('\n'))
        .toUtf8();
}

} // namespace tessaro
