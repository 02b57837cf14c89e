#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace tessaro {

// Local time as 2024-05-01T14:03:07.123, followed by three microsecond digits only when they are not
// zero (2024-05-01T14:03:07.123456). No zone designator; always ASCII digits.
[[nodiscard]] QString diagnosticsTimestamp(std::chrono::system_clock::time_point when);

// One entry of the log in UTF-8: timestamp, " [", tag, "] ", message, line feed.
[[nodiscard]] QByteArray diagnosticsLine(std::chrono::system_clock::time_point when, const QString &tag,
                                         const QString &message);

} // namespace tessaro
