#pragma once

#include <QString>

// The texts that several screens show alike; a screen's texts header names them under its own words.
namespace tessaro::shared {

// Ends a failed page fetch of the archive, the artists directory, the charts and the FAQ page.
inline const QString kServerUnreachable = QStringLiteral("ارتباط با سرور برقرار نشد. دوباره تلاش کنید.");
// Ends an unexpected failure of a login, a registration, a password-reset step or a subscription start.
inline const QString kConnectionError = QStringLiteral("خطا در برقراری ارتباط");

} // namespace tessaro::shared
