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

    // `ownHost` is the service's web host that installer URLs must name; `tempFolder` the folder the
    // installer is written to. Both default to the built-in setting and the platform's temporary folder
    // when empty.
    AppUpdateService(ApiClient &api, platform::PackageInformation &package, platform::FileOpener &opener,
                     QString ownHost = {}, QString tempFolder = {});

    // None when there is no update or anything failed. Never raises.
    QCoro::Task<std::optional<AppUpdateInfo>> checkUpdate();
    // The saved installer's full path. Raises ArgumentMessageError (core/api/message_error.h) for a
    // refused URL before any request, and HttpFailure / std::runtime_error for a failed download.
    QCoro::Task<QString> downloadInstaller(QString url, Progress onProgress);
    // Raises MessageError with the opener's message unless it opened the file.
    void openInstaller(const QString &path);

private:
    ApiClient &m_api;
    platform::PackageInformation &m_package;
    platform::FileOpener &m_opener;
    QString m_ownHost;
    QString m_tempFolder;
};

} // namespace tessaro
