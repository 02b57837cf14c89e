#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <stdexcept>

namespace tessaro {

// The installer's file could not be made.
class InstallerFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder downloaded installers go to: one below the temporary folder that only this user may enter.
// Someone else's temporary folder is shared, so a file there could be planted or replaced by a link.
[[nodiscard]] QString installerFolder(const QString &tempFolder);

// Creates and opens "tessaro_update_<stampMs>.dmg" in the installer folder, making the folder when it is
// missing. The file is created exclusively, so neither an existing file nor a link in its place is ever
// written through; when the name is taken the next millisecond's is tried. Raises InstallerFileError
// when the folder is a link or someone else's, or nothing can be created.
[[nodiscard]] std::shared_ptr<QFile> createInstallerFile(const QString &tempFolder, qint64 stampMs);

// Closes the file and deletes it: what is left of a failed download.
void discardInstallerFile(QFile &file);

} // namespace tessaro
