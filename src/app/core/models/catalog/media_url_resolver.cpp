#include "core/models/catalog/media_url_resolver.h"

#include "core/config/app_config.h"
#include "core/models/catalog/uri_reference.h"
#include "core/utils/text_rules.h"
#include "core/utils/web_url.h"

#include <QUrl>

#include <algorithm>

namespace tessaro {

namespace {

// Addresses of development machines that replies may still carry: "http://" or "https://", the host, and port
// 8001 or 8002 not followed by another digit. Each is replaced where it first appears, in this order.
enum class DevelopmentHost { Loopback, LocalName, PrivateC, PrivateA };

struct DevelopmentAddress {
    DevelopmentHost host;
    QStringView port;
};

constexpr DevelopmentAddress developmentAddresses[] = {
    {DevelopmentHost::Loopback, u":8001"},  {DevelopmentHost::Loopback, u":8002"},
    {DevelopmentHost::LocalName, u":8001"}, {DevelopmentHost::LocalName, u":8002"},
    {DevelopmentHost::PrivateC, u":8001"},  {DevelopmentHost::PrivateC, u":8002"},
    {DevelopmentHost::PrivateA, u":8001"},  {DevelopmentHost::PrivateA, u":8002"},
};

bool isAddressDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads an address from a position, one piece at a time; a piece that is not there fails the reading.
class AddressReader {
public:
    AddressReader(QStringView text, qsizetype from, bool foldCase) : text_(text), i_(from), foldCase_(foldCase) {}

    qsizetype position() const { return i_; }

    // The piece as written; ASCII letters in either case when folding (no other letter folds).
    bool piece(QStringView lowerCase)
    {
        if (text_.size() - i_ < lowerCase.size())
            return false;
        for (qsizetype k = 0; k < lowerCase.size(); ++k) {
            const char16_t c = text_[i_ + k].unicode();
            const char16_t w = lowerCase[k].unicode();
            if (c != w && !(foldCase_ && w >= u'a' && w <= u'z' && c == w - (u'a' - u'A')))
                return false;
        }
        i_ += lowerCase.size();
        return true;
    }

    // One to three ASCII digits; more digits fail, since a dot or a colon must follow them.
    bool octet()
    {
        qsizetype digits = 0;
        while (i_ + digits < text_.size() && isAddressDigit(text_[i_ + digits]) && digits < 4)
            ++digits;
        if (digits < 1 || digits > 3)
            return false;
        i_ += digits;
        return true;
    }

    bool host(DevelopmentHost host)
    {
        switch (host) {
        case DevelopmentHost::Loopback:
            return piece(u"127.0.0.1");
        case DevelopmentHost::LocalName:
            return piece(u"localhost");
        case DevelopmentHost::PrivateC:
            return piece(u"192.168.") && octet() && piece(u".") && octet();
        case DevelopmentHost::PrivateA:
            return piece(u"10.") && octet() && piece(u".") && octet() && piece(u".") && octet();
        }
        return false;
    }

private:
    QStringView text_;
    qsizetype i_;
    bool foldCase_;
};

// Where the first address of the kind begins and ends in the text. Its "://" decides where it may begin (four
// or five units before, at "http" or "https"), so the first "://" that leads a whole address gives the first.
std::optional<std::pair<qsizetype, qsizetype>> findAddress(QStringView text, const DevelopmentAddress &address)
{
    const bool foldCase = address.host == DevelopmentHost::LocalName; // that host's letters, scheme included
    for (qsizetype colon = text.indexOf(u':'); colon >= 0; colon = text.indexOf(u':', colon + 1)) {
        AddressReader read(text, colon, foldCase);
        if (!read.piece(u"://"))
            continue;
        qsizetype begin = -1;
        for (const QStringView scheme : {QStringView(u"https"), QStringView(u"http")}) {
            if (colon >= scheme.size() && AddressReader(text, colon - scheme.size(), foldCase).piece(scheme)) {
                begin = colon - scheme.size();
                break;
            }
        }
        if (begin < 0 || !read.host(address.host) || !read.piece(address.port))
            continue;
        const qsizetype end = read.position();
        if (end < text.size() && isAddressDigit(text[end]))
            continue;
        return std::pair(begin, end);
    }
    return std::nullopt;
}

// Whether a development port may follow one of the text's colons; most texts have none, and skip the search.
bool mayNameDevelopmentPort(QStringView text)
{
    for (qsizetype colon = text.indexOf(u':'); colon >= 0; colon = text.indexOf(u':', colon + 1)) {
        if (AddressReader(text, colon, false).piece(u":800"))
            return true;
    }
    return false;
}

// Each development address replaced by the base URL where it first appears. Like a regular expression match,
// none is found in a text with a lone surrogate.
void replaceDevelopmentAddresses(QString &text, const QString &baseUrl)
{
    if (!mayNameDevelopmentPort(text))
        return;
    for (const DevelopmentAddress &address : developmentAddresses) {
        const auto found = findAddress(text, address);
        if (found && QStringView(text).isValidUtf16())
            text.replace(found->first, found->second - found->first, baseUrl);
    }
}

char16_t unitOf(QChar c)
{
    return c.unicode();
}

char16_t unitOf(char latin1)
{
    return static_cast<unsigned char>(latin1);
}

// A site path ("/wp-content/…", "wp-content/…") behind the base URL, made in one piece; nothing for another text.
template <typename Text>
std::optional<QString> sitePathUrl(Text text, const QString &baseUrl)
{
    const bool rooted = text.startsWith(QLatin1String("/wp-content/"));
    if (!rooted && !text.startsWith(QLatin1String("wp-content/")))
        return std::nullopt;
    QString url(baseUrl.size() + (rooted ? 0 : 1) + text.size(), Qt::Uninitialized);
    QChar *out = std::copy(baseUrl.cbegin(), baseUrl.cend(), url.data());
    if (!rooted)
        *out++ = u'/';
    for (const auto unit : text)
        *out++ = unitOf(unit);
    return url;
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
    if (std::optional<QString> sitePath = sitePathUrl(QStringView(text), baseUrl))
        return std::move(*sitePath);
    replaceDevelopmentAddresses(text, baseUrl);
    return text;
}

QString MediaUrlResolver::resolveUtf8(std::string_view utf8)
{
    return resolveUtf8(utf8, AppConfig::baseUrl());
}

QString MediaUrlResolver::resolveUtf8(std::string_view utf8, const QString &baseUrl)
{
    // Most are ASCII site paths, read straight behind the base URL.
    if (isAscii(utf8)) {
        const std::string_view text = trimAsciiWs(utf8);
        if (std::optional<QString> sitePath = sitePathUrl(QLatin1String(text.data(), qsizetype(text.size())), baseUrl))
            return std::move(*sitePath);
    }
    return resolve(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), baseUrl);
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
