#include "core/models/catalog/media_url_resolver.h"

#include "core/config/app_config.h"
#include "core/models/catalog/uri_reference.h"
#include "core/utils/text_rules.h"
#include "core/utils/web_url.h"

#include <QRegularExpression>
#include <QUrl>

namespace tessaro {

namespace {

// An address of a development machine that replies may still carry, and text every match of it contains.
struct DevelopmentHost {
    QString needle;
    Qt::CaseSensitivity needleCase;
    QRegularExpression pattern;
};

// The development addresses in the order they are tried.
const QList<DevelopmentHost> &developmentHosts()
{
    static const QList<DevelopmentHost> hosts = [] {
        const QString port = QStringLiteral(":%1(?![0-9])");
        const QString octet = QStringLiteral("[0-9]{1,3}");
        QList<DevelopmentHost> list;
        for (const char *portNumber : {"8001", "8002"}) {
            list.append({QStringLiteral("://127.0.0.1:") + QLatin1String(portNumber), Qt::CaseSensitive,
                         ecmaRegex(QStringLiteral("https?://127\\.0\\.0\\.1") + port.arg(QLatin1String(portNumber)))});
        }
        // Qt's caseless search folds more than ASCII letters; the expression then decides.
        for (const char *portNumber : {"8001", "8002"}) {
            list.append({QStringLiteral("://localhost:") + QLatin1String(portNumber), Qt::CaseInsensitive,
                         ecmaRegex(QStringLiteral("https?://localhost") + port.arg(QLatin1String(portNumber)), true)});
        }
        for (const char *portNumber : {"8001", "8002"}) {
            list.append({QStringLiteral("://192.168."), Qt::CaseSensitive,
                         ecmaRegex(QStringLiteral("https?://192\\.168\\.%1\\.%1").arg(octet) + port.arg(QLatin1String(portNumber)))});
        }
        for (const char *portNumber : {"8001", "8002"}) {
            list.append({QStringLiteral("://10."), Qt::CaseSensitive,
                         ecmaRegex(QStringLiteral("https?://10\\.%1\\.%1\\.%1").arg(octet) + port.arg(QLatin1String(portNumber)))});
        }
        return list;
    }();
    return hosts;
}

QString normalised(const QString &text)
{
    const QUrl url(text);
    return url.isValid() ? url.toString(QUrl::FullyEncoded) : text;
}

} // namespace

QString MediaUrlResolver::resolve(const std::optional<QString> &url)
{
    return resolve(url, AppConfig::baseUrl());
}

QString MediaUrlResolver::resolve(const std::optional<QString> &url, const QString &baseUrl)
{
    if (!url || url->isEmpty())
        return QString();
    QString text = trimWs(*url);
    if (text.startsWith(QLatin1String("/wp-content/")))
        return baseUrl + text;
    if (text.startsWith(QLatin1String("wp-content/")))
        return baseUrl + u'/' + text;
    // Every development address has a port starting ":800"; most texts have none and skip the expressions.
    if (!text.contains(QLatin1String(":800")))
        return text;
    for (const DevelopmentHost &host : developmentHosts()) {
        if (!text.contains(host.needle, host.needleCase))
            continue;
        const QRegularExpressionMatch match = host.pattern.match(text);
        if (match.hasMatch())
            text.replace(match.capturedStart(), match.capturedLength(), baseUrl);
    }
    return text;
}

QString MediaUrlResolver::resolveCastImage(const std::optional<QString> &url)
{
    return resolveCastImage(url, AppConfig::baseUrl());
}

QString MediaUrlResolver::resolveCastImage(const std::optional<QString> &url, const QString &baseUrl)
{
    const QString resolved = resolve(url, baseUrl);
    if (resolved.isEmpty())
        return resolved;
    const std::optional<UriReference> uri = UriReference::parse(resolved);
    if (!uri)
        return resolved;
    const QString source = trimWs(uri->queryParameters().value(u"src").value_or(QString()));
    if (!source.isEmpty()) {
        QString picture = resolve(source, baseUrl);
        if (picture.startsWith(QLatin1String("http")))
            return picture;
    }
    if (uri->query())
        return normalised(uri->toStringWithQuery(uri->queryParameters().toFormEncoded()));
    return normalised(resolved);
}

QString MediaUrlResolver::resolveWebUrl(const std::optional<QString> &url)
{
    return resolveWebUrl(url, AppConfig::baseUrl());
}

QString MediaUrlResolver::resolveWebUrl(const std::optional<QString> &url, const QString &baseUrl)
{
    const QString resolved = resolve(url, baseUrl);
    if (resolved.isEmpty())
        return resolved;
    QUrl address(resolved);
    const bool onSite = address.scheme().isEmpty();
    if (onSite)
        address = QUrl(baseUrl + u'/').resolved(address);
    if (!isWebUrl(address))
        return QString();
    return onSite ? address.toString(QUrl::FullyEncoded) : resolved;
}

} // namespace tessaro
