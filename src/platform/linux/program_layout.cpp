#include "platform/linux/program_layout.h"

#include "platform/linux/install_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tessaro::platform {

ProgramLayout::ProgramLayout(const QString &executableFolder)
    : m_libraryFolder(executableFolder)
{
    const QDir folder(executableFolder);
    // Only a build folder has the data beside the executable.
    m_dataFolder = QFileInfo::exists(folder.filePath(QStringLiteral("assets")))
        ? executableFolder
        : QDir::cleanPath(folder.filePath(QStringLiteral(TESSARO_INSTALLED_DATA_FOLDER)));
}

ProgramLayout ProgramLayout::ofThisProgram()
{
    // Qt reads the executable's path from /proc, every symbolic link resolved: the installed tree's
    // bin/tessaro is one.
    return ProgramLayout(QCoreApplication::applicationDirPath());
}

QString ProgramLayout::dataFile(const QString &relativePath) const
{
    return QDir(m_dataFolder).filePath(relativePath);
}

} // namespace tessaro::platform
