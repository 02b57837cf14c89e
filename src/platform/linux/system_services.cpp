/*
 * Answers folder, package and keep-awake requests on Linux through QStandardPaths, build-time
 * macros and the session D-Bus. Only the wake lock carries state between calls: the cookie that
 * Inhibit returns is kept until the matching UnInhibit, and the destructor goes through the same
 * path as an ordinary disable.
 */
#include "platform/linux/system_services.h"

#include "platform/linux/package_version.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QStandardPaths>

namespace tessaro::platform {

namespace {
QString folder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}
} // namespace

QString XdgStandardFolders::documents() const { return folder(QStandardPaths::DocumentsLocation); }
QString XdgStandardFolders::applicationSupport() const { return folder(QStandardPaths::AppDataLocation); }
QString XdgStandardFolders::temporary() const { return folder(QStandardPaths::TempLocation); }
QString XdgStandardFolders::downloads() const { return folder(QStandardPaths::DownloadLocation); }
QString XdgStandardFolders::cache() const { return folder(QStandardPaths::CacheLocation); }

PackageInfo BuildPackageInformation::info() const
{
    return {QStringLiteral(TESSARO_PACKAGE_NAME), QStringLiteral(TESSARO_PACKAGE_VERSION),
            QStringLiteral(TESSARO_PACKAGE_BUILD_NUMBER)};
}

namespace {
constexpr auto kService = "org.freedesktop.ScreenSaver";
constexpr auto kPath = "/org/freedesktop/ScreenSaver";

// A QObject cannot be copied, so the temporary is returned directly and built in the caller's
// variable.
QDBusInterface screenSaver()
{
    return QDBusInterface(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kService),
                          QDBusConnection::sessionBus());
}
} // namespace

ScreenSaverWakeLock::~ScreenSaverWakeLock()
{
    setEnabled(false);
}

void ScreenSaverWakeLock::setEnabled(bool enabled)
{
    // A repeated enable stops here; otherwise a second Inhibit would overwrite the cookie that
    // releases the first.
    if (enabled == m_enabled)
        return;
    // Stored before the bus is tried, so isEnabled() reports the request whatever the bus answers.
    m_enabled = enabled;
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    auto bus = screenSaver();
    if (!bus.isValid())
        return;
    if (enabled) {
        const QDBusReply<quint32> reply = bus.call(QStringLiteral("Inhibit"), QCoreApplication::applicationName(),
                                                   QStringLiteral("Playing video"));
        // An error reply leaves 0, which the disable branch reads as nothing to release.
        m_cookie = reply.isValid() ? reply.value() : 0;
    } else if (m_cookie != 0) {
        bus.call(QStringLiteral("UnInhibit"), m_cookie);
        m_cookie = 0;
    }
}

} // namespace tessaro::platform
