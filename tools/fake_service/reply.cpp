/*
 * Builds replies held in memory and writes them through Qt's HTTP responder. An error reply is a
 * JSON reply with a fixed shape, and writeReply sends either kind in wire order: status, headers,
 * length, body.
 */
#include "reply.h"

#include <QHttpServerResponder>

#include <algorithm>

namespace tessaro::fake {

void Reply::setHeader(const QByteArray &name, const QByteArray &value)
{
    // Names compare without case, so setting "content-type" replaces an earlier "Content-Type"
    // instead of sending both.
    headers.removeIf([&](const auto &header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.append({name, value});
}

bool Reply::hasHeader(QByteArrayView name) const
{
    return std::any_of(headers.begin(), headers.end(), [&](const auto &header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

Reply jsonReply(int status, const Json &body)
{
    Reply reply;
    reply.status = status;
    reply.setHeader("Content-Type", kJsonType);
    reply.body = QByteArray::fromStdString(body.dump());
    return reply;
}

Reply errorReply(int status, const QString &code, const QString &message)
{
    Json body;
    body["code"] = code.toStdString();
    body["message"] = message.toStdString();
    body["data"]["status"] = status;
    return jsonReply(status, body);
}

void writeReply(QHttpServerResponder &responder, const Reply &reply, bool headOnly, std::optional<qint64> cutAfter)
{
    // Qt's responder has no reason phrase for codes outside its table and writes "HTTP/1.1 520";
    // clients still read the code.
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    for (const auto &[name, value] : reply.headers) {
        // The length is written once, below; a second, differing Content-Length would make the
        // message ambiguous to the client.
        if (name.compare("Content-Length", Qt::CaseInsensitive) != 0)
            responder.writeHeader(name, value);
    }
    // The announced length ignores cutAfter: a 1000-byte body cut after 100 still announces 1000,
    // which lets the client notice that the body is short.
    responder.writeHeader("Content-Length", QByteArray::number(reply.contentLength.value_or(reply.body.size())));
    if (headOnly) {
        responder.writeBody(QByteArray());
        return;
    }
    const qint64 length = std::min<qint64>(reply.body.size(), cutAfter.value_or(reply.body.size()));
    responder.writeBody(reply.body.constData(), length);
}

} // namespace tessaro::fake
