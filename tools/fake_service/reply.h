#pragma once

#include "incoming_request.h"
#include "json.h"

#include <optional>

class QHttpServerResponder;

namespace tessaro::fake {

// Bytes of a file a reply sends in place of its body, read only as they are sent.
struct FilePart
{
    QString path;
    qint64 first = 0;
    qint64 length = 0;
};

struct Reply
{
    int status = 200;
    HeaderList headers;
    QByteArray body;
    // Set when the body is not all in `body` (HEAD of a file, a file part): the length of the full answer.
    std::optional<qint64> contentLength;
    std::optional<FilePart> file;

    void setHeader(const QByteArray &name, const QByteArray &value);
    bool hasHeader(QByteArrayView name) const;
};

inline constexpr char kJsonType[] = "application/json; charset=UTF-8";

Reply jsonReply(int status, const Json &body);
// The service's error shape: {"code", "message", "data": {"status"}}.
Reply errorReply(int status, const QString &code, const QString &message);

// Writes status line, headers, Content-Length and (unless headOnly) the body, or only its first
// `cutAfter` bytes when given.
void writeReply(QHttpServerResponder &responder, const Reply &reply, bool headOnly,
                std::optional<qint64> cutAfter = std::nullopt);

} // namespace tessaro::fake
