/*
 * Copies a request out of Qt's objects into plain values and decodes its query. The path and the
 * query follow different rules: a "+" stays a plus in the path but becomes a blank in the query.
 */
#include "incoming_request.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTcpSocket>
#include <QUrl>

namespace tessaro::fake {

namespace {

QString methodName(QHttpServerRequest::Method method)
{
    const char *key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method));
    return key ? QString::fromLatin1(key).toUpper() : QStringLiteral("UNKNOWN");
}

QString formDecoded(QByteArray part)
{
    // Must come before percent-decoding: "a%2Bb+c" gives "a+b c", while the other order would turn
    // the encoded plus into a blank too.
    part.replace('+', ' ');
    return QUrl::fromPercentEncoding(part);
}

} // namespace

IncomingRequest IncomingRequest::from(const QHttpServerRequest &request, const QTcpSocket &socket)
{
    IncomingRequest copy;
    copy.method = methodName(request.method());
    copy.path = request.url().path(QUrl::FullyDecoded);
    copy.rawQuery = request.url().query(QUrl::FullyEncoded).toUtf8();
    copy.query = decodeFormQuery(copy.rawQuery);
    copy.headers = request.headers();
    copy.body = request.body();
    copy.clientPort = socket.peerPort();
    return copy;
}

QByteArray IncomingRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QueryItems decodeFormQuery(const QByteArray &raw)
{
    QueryItems items;
    for (const QByteArray &pair : raw.split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" divides, so "a=b=c" gives "a" and "b=c"; a pair without one is a name
        // with an empty value.
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            items.append({formDecoded(pair), QString()});
        else
            items.append({formDecoded(pair.left(equals)), formDecoded(pair.mid(equals + 1))});
    }
    return items;
}

} // namespace tessaro::fake
