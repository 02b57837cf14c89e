#include "core/services/installer_file.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace tessaro {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
// Names are millisecond stamps, so a clash needs as many downloads within as many milliseconds.
constexpr int kNameAttempts = 1000;

void ensurePrivateFolder(const QString &folder)
{
    QDir().mkdir(folder, kOwnerOnly); // nothing happens when it exists; what is there is checked below
    const QFileInfo info(folder);
    if (info.isSymbolicLink() || !info.isDir())
        throw InstallerFileError("The installer folder is missing or not a folder of its own");
    if (info.ownerId() != ::geteuid())
        throw InstallerFileError("The installer folder belongs to another user");
    // Ours, but opened up to others: nobody else may add to it from now on.
    if ((info.permissions() & kOthers) && !QFile::setPermissions(folder, kOwnerOnly))
        throw InstallerFileError("The installer folder cannot be closed to other users");
}

} // namespace

QString installerFolder(const QString &tempFolder)
{
    return QDir(tempFolder).absoluteFilePath(QStringLiteral("tessaro-updates-%1").arg(::geteuid()));
}

std::shared_ptr<QFile> createInstallerFile(const QString &tempFolder, qint64 stampMs)
{
    const QString folder = installerFolder(tempFolder);
    ensurePrivateFolder(folder);
    for (qint64 stamp = stampMs; stamp < stampMs + kNameAttempts; ++stamp) {
        const QString path = QDir(folder).filePath(QStringLiteral("tessaro_update_%1.dmg").arg(stamp));
        auto file = std::make_shared<QFile>(path);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return file;
        const QFileInfo taken(path);
        if (!taken.exists() && !taken.isSymbolicLink())
            throw InstallerFileError("The installer file cannot be created: " + file->errorString().toStdString());
    }
    throw InstallerFileError("Every installer file name of these milliseconds is taken");
}

void discardInstallerFile(QFile &file)
{
    file.close();
    QFile::remove(file.fileName());
}

} // namespace tessaro
