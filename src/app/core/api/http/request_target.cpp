/*
 * Builds the URL a request goes to and compares origins. requestUrl joins the root and the path,
 * then appends what encodeQuery makes of the parameters; isAbsoluteUrl decides, there and in
 * loggedPath, whether the path stands alone.
 */
#include "core/api/http/request_target.h"

#include "core/debug/diagnostics_log.h"

namespace tessaro::http {

bool isAbsoluteUrl(const QString &path)
{
    return path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QByteArray encodeQuery(const QueryParameters &query)
{
    QByteArray encoded;
    if (!query.is_object())
        return encoded;
    for (const auto &[key, value] : query.items()) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(json::fromUtf8(key));
        encoded += '=';
        if (!value.is_null())
            encoded += QUrl::toPercentEncoding(json::textForm(value));
    }
    return encoded;
}

QUrl requestUrl(const QString &apiRoot, const QString &path, const QueryParameters &query)
{
    QUrl url(isAbsoluteUrl(path) ? path : apiRoot + path);
    const QByteArray encoded = encodeQuery(query);
    if (!encoded.isEmpty()) {
        // A query already in the path stays in front: "/a?x=1" with y set to 2 ends in "?x=1&y=2".
        // It is read fully encoded because the joined text is set as encoded text.
        const QString existing = url.query(QUrl::FullyEncoded);
        url.setQuery(existing.isEmpty() ? QString::fromLatin1(encoded) : existing + u'&' + QString::fromLatin1(encoded),
                     QUrl::StrictMode);
    }
    return url;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto defaultPort = [](const QUrl &url) {
        return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    };
    return a.isValid() && b.isValid() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

QString loggedPath(const QString &path)
{
    return isAbsoluteUrl(path) ? DiagnosticsLog::safeUrl(path) : path;
}

} // namespace tessaro::http
