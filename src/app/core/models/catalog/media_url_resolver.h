#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace tessaro {

// Turns the media paths of the service's replies into loadable URLs. Each operation takes the site's base
// URL (its root, without the REST path); the overloads without one use AppConfig::baseUrl().
class MediaUrlResolver {
public:
    // A site path ("/wp-content/…", "wp-content/…") gets the base URL in front; an address on a development
    // host (loopback, localhost or a private IPv4 address, port 8001 or 8002) gets its scheme, host and port
    // replaced by the base URL; anything else passes unchanged. Null and blanks give the empty text.
    [[nodiscard]] static QString resolve(const std::optional<QString> &url);
    [[nodiscard]] static QString resolve(const std::optional<QString> &url, const QString &baseUrl);
    // resolve of a text given as UTF-8 (a reply's bytes), decoded only when it is no ASCII site path.
    [[nodiscard]] static QString resolveUtf8(std::string_view utf8);
    [[nodiscard]] static QString resolveUtf8(std::string_view utf8, const QString &baseUrl);

    // resolve, then an image proxy's picture (its "src" parameter, when that resolves to an absolute
    // address) is taken out of it; another query is written again from its decoded pairs.
    [[nodiscard]] static QString resolveCastImage(const std::optional<QString> &url);
    [[nodiscard]] static QString resolveCastImage(const std::optional<QString> &url, const QString &baseUrl);

    // resolve, with a reference without a scheme taken on the site; the empty text unless the result is
    // an http or https address with a host. What the player and the browser may be given.
    [[nodiscard]] static QString resolveWebUrl(const std::optional<QString> &url);
    [[nodiscard]] static QString resolveWebUrl(const std::optional<QString> &url, const QString &baseUrl);
};

} // namespace tessaro
