#pragma once

#include "core/api/http_types.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace tessaro::http {

// A path that is itself an http(s) URL ignores the API root and is sent as it stands.
[[nodiscard]] bool isAbsoluteUrl(const QString &path);

// The API root and the path joined as text (never QUrl::resolved, which drops the root's own path),
// followed by the query.
[[nodiscard]] QUrl requestUrl(const QString &apiRoot, const QString &path, const QueryParameters &query);

// key=value pairs in the order given, keys and values percent-encoded in full ("+" becomes %2B, "&" %26),
// values in their text form; a null value gives an empty one.
[[nodiscard]] QByteArray encodeQuery(const QueryParameters &query);

// Same scheme, host and port. The session header goes only where this holds against the API root.
[[nodiscard]] bool sameOrigin(const QUrl &a, const QUrl &b);

// The path as a log line may show it: an absolute URL only in its safe form.
[[nodiscard]] QString loggedPath(const QString &path);

} // namespace tessaro::http
