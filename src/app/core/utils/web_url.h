#pragma once

#include <QString>
#include <QUrl>

namespace tessaro {

// Only an absolute http or https address may leave the application (browser, image view): anything
// else from the service (file:, qrc:, javascript:, a bare word) is refused.
[[nodiscard]] bool isWebUrl(const QUrl &url);
// The text parsed strictly first.
[[nodiscard]] bool isWebUrl(const QString &text);

} // namespace tessaro
