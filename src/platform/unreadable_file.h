#pragma once

#include <QFile>
#include <QString>

namespace tessaro::platform {

// Moves a file that cannot be read as what it should hold to the same name with ".unreadable", in
// place of an earlier one, so that a fresh file can take its place while the damaged one stays for a
// look. False when it could not be moved (it may then be gone already).
inline bool setAsideUnreadable(const QString &path)
{
    const QString aside = path + QStringLiteral(".unreadable");
    QFile::remove(aside);
    return QFile::rename(path, aside);
}

} // namespace tessaro::platform
