/*
 * Forwards log calls to one writer shared by the whole process and holds the replaceable function
 * that names its folder. The writer asks for that folder at the first log call, so a provider set
 * later has no effect.
 */
#include "core/debug/diagnostics_log.h"

#include "core/debug/diagnostics_log_writer.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace tessaro {

namespace {

struct FolderProvider {
    QMutex mutex;
    std::function<QString()> provider = [] { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); };
};

FolderProvider &folderProvider()
{
    static FolderProvider instance;
    return instance;
}

QString supportFolder()
{
    FolderProvider &source = folderProvider();
    // The mutex is not recursive and stays locked while the provider runs, so a provider must not
    // set another one.
    QMutexLocker lock(&source.mutex);
    return source.provider ? source.provider() : QString();
}

DiagnosticsLogWriter &processLog()
{
    static DiagnosticsLogWriter writer(supportFolder);
    return writer;
}

} // namespace

void DiagnosticsLog::setSupportFolderProvider(std::function<QString()> provider)
{
    FolderProvider &source = folderProvider();
    QMutexLocker lock(&source.mutex);
    source.provider = std::move(provider);
}

QFuture<void> DiagnosticsLog::log(const QString &tag, const QString &message)
{
    return processLog().log(tag, message);
}

} // namespace tessaro
