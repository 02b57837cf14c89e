#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace tessaro {

// Local time as 2024-05-01T14:03:07.123, followed by three microsecond digits only when they are not
// zero (2024-05-01T14:03:07.123456). No zone designator; always ASCII digits.
[[nodiscard]] QString diagnosticsTimestamp(std::chrono::system_clock::time_point when);

// Characters that are not text in a log line: the controls (C0, DEL, C1) and the line and paragraph
// separators, any of which could end an entry early or forge the next one.
[[nodiscard]] bool breaksLogLine(QChar character);

// The text with each character of breaksLogLine written as an escape: \n, \r and \t, \xHH up to
// U+00FF, \uHHHH above. Everything else stays as it is.
[[nodiscard]] QString oneLogLine(const QString &text);

// One entry of the log in UTF-8: timestamp, " [", tag, "] ", message, line feed; tag and message
// pass through oneLogLine, so the entry is one line whatever its values hold.
[[nodiscard]] QByteArray diagnosticsLine(std::chrono::system_clock::time_point when, const QString &tag,
                                         const QString &message);

} // namespace tessaro
