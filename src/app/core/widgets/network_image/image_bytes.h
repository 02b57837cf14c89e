#pragma once

#include <QByteArray>
#include <QString>

namespace tessaro {

// The whole file of one picture, or why there is none.
struct ImageBytes {
    QByteArray data;
    // Read from the disk cache rather than just downloaded.
    bool fromDisk = false;
    // Empty when data holds the picture. Never holds the URL.
    QString failure;

    [[nodiscard]] bool ok() const { return failure.isEmpty(); }
    static ImageBytes failed(const QString &why) { return ImageBytes{{}, false, why}; }
};

} // namespace tessaro
