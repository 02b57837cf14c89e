/*
 * Converts reply bytes to a JSON value and a JSON value to request bytes. The content type alone
 * decides whether a reply is parsed, so text that merely looks like JSON stays a string.
 */
#include "core/api/http/reply_body.h"

#include <QString>

namespace tessaro::http {

bool isJsonContentType(QByteArrayView contentType)
{
    QByteArray mime = contentType.toByteArray();
    const qsizetype parameters = mime.indexOf(';');
    if (parameters >= 0)
        mime.truncate(parameters);
    mime = mime.trimmed().toLower();
    return mime == "application/json" || mime == "text/json" || mime.endsWith("+json");
}

std::optional<json::Json> decodeReplyBody(QByteArrayView contentType, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return json::Json();
    if (isJsonContentType(contentType))
        return json::parse(bytes);
    // Through QString so that bytes which are not UTF-8 cannot make the value unprintable later.
    return json::Json(json::toUtf8(QString::fromUtf8(bytes)));
}

QByteArray encodeRequestBody(const json::Json &body)
{
    // With the replace handler, invalid UTF-8 in a string becomes U+FFFD; the default handler
    // would throw.
    return QByteArray::fromStdString(body.dump(-1, ' ', false, json::Json::error_handler_t::replace));
}

} // namespace tessaro::http
