#pragma once

#include "request_pattern.h"

#include <QElapsedTimer>
#include <QFile>

#include <vector>

namespace tessaro::fake {

// Every request the app made, kept in memory for the control API and, when a file is given, written
// to it as one JSON object per line, flushed per line so a reader sees each request at once.
class RequestLog
{
public:
    // An empty path keeps the log in memory only. Returns false with the reason when the file cannot be opened.
    bool open(const QString &path, QString *error);

    // The entry: seq, method, path, query (object; a repeated key holds a list), raw_query,
    // headers (object; repeated names joined by ", "), body, client_port, time_ms (since start),
    // time (ISO 8601, UTC) and, when a script rule applied, script (its action).
    void record(const IncomingRequest &request, const QString &scriptAction);

    // The entries, oldest first, of the requests the filter matches.
    Json entries(const RequestPattern &filter) const;
    // Now on the clock of the entries' time_ms.
    qint64 elapsedMs() const { return clock_.elapsed(); }
    void clear() { entries_.clear(); }

private:
    struct Entry
    {
        IncomingRequest request;
        Json json;
    };

    QElapsedTimer clock_;
    QFile file_;
    qint64 sequence_ = 0;
    std::vector<Entry> entries_;
};

} // namespace tessaro::fake
