/*
 * Owns the Linux implementations of the platform services and gives a registry pointers to them.
 * They are built with the LinuxPlatform object and destroyed with it, so the services in a
 * registry filled by registerInto() can be used only while that object lives.
 */
#include "platform/linux/linux_platform.h"

#include "platform/linux/desktop_openers.h"
#include "platform/linux/json_file_preferences.h"
#include "platform/linux/keychain_secure_store.h"
#include "platform/linux/libmpv_media_engine.h"
#include "platform/linux/mpv_video_output.h"
#include "platform/linux/sqlite_database.h"
#include "platform/linux/system_services.h"
#include "platform/linux/video_stand_ins.h"

#include <QStandardPaths>

// The video item's QML module registers itself from a unit of the static library that the linker
// would otherwise drop.
void qml_register_types_Tessaro_Platform();

namespace tessaro::platform {

// Members are built in this order and destroyed in reverse: mediaEngine has to stay above
// videoOutput, which is constructed from it.
struct LinuxPlatform::Services {
    KeychainSecureStore secureStore;
    LibmpvMediaEngine mediaEngine;
    MpvVideoOutput videoOutput{mediaEngine};
    DesktopFileOpener fileOpener;
    BuildPackageInformation packageInformation;
    JsonFilePreferences preferences{LinuxPlatform::preferencesFile()};
    SqliteDatabase database;
    DesktopUrlOpener urlOpener;
    StandInVideoPlayer videoPlayer;
    ScreenSaverWakeLock wakeLock;
    GuiClipboard clipboard;
    XdgStandardFolders standardFolders;
};

LinuxPlatform::LinuxPlatform()
    : m_services(std::make_unique<Services>())
{
    // Storing the address in a volatile variable is a use the compiler must keep, and the
    // reference makes the linker take in the unit. The function is not called here.
    volatile auto registerVideoItem = &qml_register_types_Tessaro_Platform;
    (void)registerVideoItem;
}

// Defined here because deleting Services needs its complete type.
LinuxPlatform::~LinuxPlatform() = default;

QString LinuxPlatform::preferencesFile()
{
    // The folder contains the application name, so that must be set before the services are built,
    // as the host's main() does. With the name "Tessaro" the file is usually
    // ~/.config/Tessaro/preferences.json.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences.json");
}

void LinuxPlatform::registerInto(PlatformRegistry &registry)
{
    Services &s = *m_services;
    registry.add(&PlatformRegistry::secureStore, static_cast<SecureStore *>(&s.secureStore), "secure store");
    registry.add(&PlatformRegistry::mediaEngine, static_cast<MediaEngine *>(&s.mediaEngine), "media engine libraries");
    registry.add(&PlatformRegistry::videoOutput, static_cast<VideoOutput *>(&s.videoOutput), "media engine video output");
    registry.add(&PlatformRegistry::fileOpener, static_cast<FileOpener *>(&s.fileOpener), "file opener");
    registry.add(&PlatformRegistry::packageInformation, static_cast<PackageInformation *>(&s.packageInformation), "package information");
    registry.add(&PlatformRegistry::preferences, static_cast<Preferences *>(&s.preferences), "preferences");
    registry.add(&PlatformRegistry::database, static_cast<Database *>(&s.database), "database");
    registry.add(&PlatformRegistry::urlOpener, static_cast<UrlOpener *>(&s.urlOpener), "url opener");
    // Only the first value of this entry: once the media engine has loaded, tessaro_app_main()
    // points it at the player of videoOutput.
    registry.add(&PlatformRegistry::videoPlayer, static_cast<VideoPlayerBackend *>(&s.videoPlayer), "video player");
    registry.add(&PlatformRegistry::wakeLock, static_cast<WakeLock *>(&s.wakeLock), "wake lock");
    registry.add(&PlatformRegistry::clipboard, static_cast<Clipboard *>(&s.clipboard), "clipboard");
    registry.add(&PlatformRegistry::standardFolders, static_cast<StandardFolders *>(&s.standardFolders), "standard folders");
}

} // namespace tessaro::platform
