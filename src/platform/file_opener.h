#pragma once

#include <QString>

namespace tessaro::platform {

// Opens a local file or folder with its default application. False when it does not exist or no
// application took it.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    virtual bool openPath(const QString &localPath) = 0;
};

} // namespace tessaro::platform
