/*
 * Finds a newer client, saves its installer to disk and opens it. The three calls are separate
 * steps joined by the caller, who passes the URL from checkUpdate's answer to downloadInstaller
 * and the path that returns to openInstaller. A failed check is traced and looks like no update,
 * while the two later steps raise.
 */
#include "core/services/app_update_service.h"

#include "core/api/api_client.h"
#include "core/api/message_error.h"
#include "core/config/app_config.h"
#include "core/debug/failure_trace.h"
#include "core/services/installer_file.h"
#include "core/services/installer_url.h"
#include "platform/file_opener.h"
#include "platform/package_information.h"

#include <QDateTime>
#include <QStandardPaths>

#include <exception>

namespace tessaro {

// Keeps references to the three collaborators, so they must outlive the service. Empty arguments
// are replaced once, here, and the methods use the members without testing them again.
AppUpdateService::AppUpdateService(ApiClient &api, platform::PackageInformation &package, platform::FileOpener &opener,
                                   QString ownHost, QString tempFolder, Clock clock)
    : m_api(api)
    , m_package(package)
    , m_opener(opener)
    , m_ownHost(ownHost.isEmpty() ? AppConfig::ownWebHost() : std::move(ownHost))
    , m_tempFolder(tempFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                                        : std::move(tempFolder))
    , m_clock(clock ? std::move(clock) : Clock(&QDateTime::currentMSecsSinceEpoch))
{
}

QCoro::Task<std::optional<AppUpdateInfo>> AppUpdateService::checkUpdate()
{
    try {
        QueryParameters query = json::Json::object();
        // A build number that is not an integer is sent as 0 rather than stopping the check.
        query["version_code"] = json::integerText(m_package.info().buildNumber).value_or(0);
        // The service knows its installers by this platform name; the one it serves is a macOS disk image.
        query["platform"] = "mac";
        QCoro::Task<HttpResponse> request = m_api.get(QStringLiteral("/site/v1/route/appUpdate"), std::move(query));
        const HttpResponse reply = co_await std::move(request);
        // The object test comes first, so an odd body counts as no update instead of a type error.
        if (!reply.body.is_object() || !json::flag(reply.body, "update_available"))
            co_return std::nullopt;
        AppUpdateInfo info = AppUpdateInfo::fromJson(reply.body);
        // An update without a download address could not be installed, so it is not offered.
        if (info.downloadUrl.isEmpty())
            co_return std::nullopt;
        co_return info;
    } catch (const std::exception &caught) {
        traceFailure(u"update", u"check", caught);
        // No update is offered when the service cannot say: the check never bothers the user.
    }
    co_return std::nullopt;
}

QCoro::Task<QString> AppUpdateService::downloadInstaller(QString url, Progress onProgress)
{
    // Tested before the file is created, so a refused URL leaves nothing on disk.
    if (const std::optional<QString> refusal = installerUrlRefusal(url, m_ownHost))
        throw ArgumentMessageError(*refusal);
    // The file is shared with the download, so it lives until both are done with it. The clock is
    // read here, before the wait.
    const std::shared_ptr<QFile> file = createInstallerFile(m_tempFolder, m_clock());
    QCoro::Task<HttpResponse> download = m_api.download(std::move(url), file, std::move(onProgress));
    // Nothing of this service is touched after the wait: the download may outlive it.
    std::exception_ptr failure;
    try {
        co_await std::move(download);
        // QFile buffers writes, so a full disk may show only when the last bytes are flushed.
        // close() returns no result, which is why the flush is tested before it.
        if (!file->flush())
            throw InstallerFileError("Writing the installer failed: " + file->errorString().toStdString());
        file->close();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Reached for a failed download and a failed flush alike. The partial file goes first,
        // then the caller gets the original exception.
        discardInstallerFile(*file);
        std::rethrow_exception(failure);
    }
    co_return file->fileName();
}

void AppUpdateService::openInstaller(const QString &path)
{
    // The platform's opener tells only whether it worked.
    if (!m_opener.openPath(path))
        throw MessageError(QStringLiteral("The file opener did not open the installer"));
}

} // namespace tessaro
