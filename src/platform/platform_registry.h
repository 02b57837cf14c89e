#pragma once

#include "platform/clipboard.h"
#include "platform/database.h"
#include "platform/file_opener.h"
#include "platform/media_engine.h"
#include "platform/package_information.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"
#include "platform/standard_folders.h"
#include "platform/url_opener.h"
#include "platform/video_player.h"
#include "platform/wake_lock.h"

#include <QStringList>

namespace tessaro::platform {

// The platform services, as the host registered them. The host owns every service and keeps it alive
// for the whole process; the application only holds these pointers.
class PlatformRegistry {
public:
    SecureStore *secureStore = nullptr;
    MediaEngine *mediaEngine = nullptr;
    VideoOutput *videoOutput = nullptr;
    FileOpener *fileOpener = nullptr;
    PackageInformation *packageInformation = nullptr;
    Preferences *preferences = nullptr;
    Database *database = nullptr;
    UrlOpener *urlOpener = nullptr;
    VideoPlayerBackend *videoPlayer = nullptr;
    WakeLock *wakeLock = nullptr;
    Clipboard *clipboard = nullptr;
    StandardFolders *standardFolders = nullptr;

    template <class Service>
    void add(Service *PlatformRegistry::*slot, Service *service, const char *name)
    {
        this->*slot = service;
        m_order << QString::fromLatin1(name);
    }

    // Names of the services in the order they were registered.
    [[nodiscard]] const QStringList &order() const { return m_order; }

private:
    QStringList m_order;
};

} // namespace tessaro::platform
