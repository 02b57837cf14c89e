/*
 * Turns each request into a JSON entry, appends it to the log file if one is open, and keeps it in
 * memory next to the request itself. Later queries run a pattern over the kept requests and return
 * the JSON made at the time. open must come before record even without a file, because it starts
 * the clock.
 */
#include "request_log.h"

#include <QDateTime>

#include <cstdio>

namespace tessaro::fake {

namespace {

Json queryObject(const QueryItems &query)
{
    Json object = Json::object();
    for (const auto &[key, value] : query) {
        const std::string name = key.toStdString();
        Json &slot = object[name];
        // A new key starts as null and stored values are never null, so null means first sight.
        // For a=1&a=2&a=3 the slot goes from "1" to ["1","2"] to ["1","2","3"].
        if (slot.is_null())
            slot = value.toStdString();
        else if (slot.is_array())
            slot.push_back(value.toStdString());
        else
            slot = Json::array({slot, value.toStdString()});
    }
    return object;
}

Json headerObject(const HeaderList &headers)
{
    Json object = Json::object();
    for (const auto &[name, value] : headers) {
        const std::string text = QString::fromUtf8(value).toStdString();
        Json &slot = object[QString::fromUtf8(name).toStdString()];
        slot = slot.is_null() ? text : slot.get<std::string>() + ", " + text;
    }
    return object;
}

} // namespace

bool RequestLog::open(const QString &path, QString *error)
{
    clock_.start();
    if (path.isEmpty())
        return true;
    file_.setFileName(path);
    // Append keeps the lines of earlier runs, while seq starts again at 1 in a new RequestLog.
    if (file_.open(QIODevice::WriteOnly | QIODevice::Append))
        return true;
    *error = QStringLiteral("%1: %2").arg(path, file_.errorString());
    return false;
}

void RequestLog::record(const IncomingRequest &request, const QString &scriptAction)
{
    Json json;
    // Clearing the entries leaves the counter alone, so numbers keep rising and are not reused.
    json["seq"] = ++sequence_;
    json["method"] = request.method.toStdString();
    json["path"] = request.path.toStdString();
    json["query"] = queryObject(request.query);
    json["raw_query"] = request.rawQuery.toStdString();
    json["headers"] = headerObject(request.headers);
    // Decoding puts replacement characters where bytes are not valid UTF-8, so a binary body is
    // logged with loss but can still be serialised.
    json["body"] = QString::fromUtf8(request.body).toStdString();
    json["client_port"] = request.clientPort;
    json["time_ms"] = clock_.elapsed();
    json["time"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    if (!scriptAction.isEmpty())
        json["script"] = scriptAction.toStdString();

    // A failed flush is only reported; the entry is still kept in memory below.
    if (file_.isOpen()) {
        file_.write(QByteArray::fromStdString(json.dump()) + '\n');
        if (!file_.flush())
            std::fprintf(stderr, "fake_service: request log: %s\n", file_.errorString().toUtf8().constData());
    }
    // The JSON is moved only after it was dumped to the file.
    entries_.push_back({request, std::move(json)});
}

Json RequestLog::entries(const RequestPattern &filter) const
{
    Json list = Json::array();
    for (const Entry &entry : entries_) {
        if (filter.matches(entry.request))
            list.push_back(entry.json);
    }
    return list;
}

} // namespace tessaro::fake
