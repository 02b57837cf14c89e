#pragma once

#include "core/models/app_update_info.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace tessaro {

class ApiClient;

namespace platform {
class PackageInformation;
class FileOpener;
} // namespace platform

// Asks the service for a newer client, downloads its installer and opens it. Keeps no state between calls.
class AppUpdateService {
public:
    // received, total (0 or less when the size is unknown)
    using Progress = std::function<void(qint64, qint64)>;
    // Milliseconds since the epoch, which name the installer files.
    using Clock = std::function<qint64()>;

    // `ownHost` is the service's web host that installer URLs must name; `tempFolder` the temporary folder
    // below which installers are written (see installerFolder, core/services/installer_file.h). Both
    // default to the built-in setting and the platform's temporary folder when empty; `clock` to the
    // system clock.
    AppUpdateService(ApiClient &api, platform::PackageInformation &package, platform::FileOpener &opener,
                     QString ownHost = {}, QString tempFolder = {}, Clock clock = {});

    // None when there is no update or anything failed. Never raises.
    QCoro::Task<std::optional<AppUpdateInfo>> checkUpdate();
    // The saved installer's full path. Raises ArgumentMessageError (core/api/message_error.h) for a
    // refused URL before any request, InstallerFileError when the file cannot be made, and HttpFailure
    // for a failed download, after deleting what had been written.
    QCoro::Task<QString> downloadInstaller(QString url, Progress onProgress);
    // Raises MessageError unless the platform's file opener opened the file.
    void openInstaller(const QString &path);

private:
    ApiClient &m_api;
    platform::PackageInformation &m_package;
    platform::FileOpener &m_opener;
    QString m_ownHost;
    QString m_tempFolder;
    Clock m_clock;
};

} // namespace tessaro
