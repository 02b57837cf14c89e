#include "core/models/catalog/media_url_resolver.h"

#include "core/config/app_config.h"
#include "core/models/catalog/uri_reference.h"
#include "core/utils/text_rules.h"
#include "core/utils/web_url.h"

#include <QRegularExpression>
#include <QUrl>

namespace tessaro {

namespace {

// The hosts of the development machines' addresses; what follows a "://" in every match of their expressions.
enum HostKind { Loopback = 1, LocalName = 2, PrivateC = 4, PrivateA = 8 };

struct DevelopmentHost {
    HostKind kind;
    QRegularExpression pattern;
};

// Addresses of development machines that replies may still carry, in the order they are tried.
const QList<DevelopmentHost> &developmentHosts()
{
    static const QList<DevelopmentHost> hosts = [] {
        const QString port = QStringLiteral(":%1(?![0-9])");
        const QString octet = QStringLiteral("[0-9]{1,3}");
        QList<DevelopmentHost> list;
        const auto add = [&](HostKind kind, const QString &host, bool ignoreCase = false) {
            for (const char *portNumber : {"8001", "8002"})
                list.append({kind, ecmaRegex(QStringLiteral("https?://") + host + port.arg(QLatin1String(portNumber)), ignoreCase)});
        };
        add(Loopback, QStringLiteral("127\\.0\\.0\\.1"));
        add(LocalName, QStringLiteral("localhost"), true);
        add(PrivateC, QStringLiteral("192\\.168\\.%1\\.%1").arg(octet));
        add(PrivateA, QStringLiteral("10\\.%1\\.%1\\.%1").arg(octet));
        return list;
    }();
    return hosts;
}

// The kinds of development host the text may name: each after a "://", with a port beginning ":800" somewhere.
// Most texts name none and skip the expressions; a search for the colon alone is far cheaper than for a text.
int developmentHostKinds(QStringView text)
{
    int kinds = 0;
    bool developmentPort = false;
    for (qsizetype colon = text.indexOf(u':'); colon >= 0; colon = text.indexOf(u':', colon + 1)) {
        const QStringView rest = text.sliced(colon + 1);
        if (rest.startsWith(u"800")) {
            developmentPort = true;
        } else if (rest.startsWith(u"//")) {
            const QStringView host = rest.sliced(2);
            if (host.startsWith(u"127.0.0.1:"))
                kinds |= Loopback;
            else if (host.startsWith(u"localhost:", Qt::CaseInsensitive)) // folds more than ASCII; the expression decides
                kinds |= LocalName;
            else if (host.startsWith(u"192.168."))
                kinds |= PrivateC;
            else if (host.startsWith(u"10."))
                kinds |= PrivateA;
        }
    }
    return developmentPort ? kinds : 0;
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
    int kinds = developmentHostKinds(text);
    for (const DevelopmentHost &host : developmentHosts()) {
        if (!(kinds & host.kind))
            continue;
        const QRegularExpressionMatch match = host.pattern.match(text);
        if (match.hasMatch()) {
            text.replace(match.capturedStart(), match.capturedLength(), baseUrl);
            kinds = developmentHostKinds(text);
        }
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
