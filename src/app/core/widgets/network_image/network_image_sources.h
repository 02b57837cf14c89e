#pragma once

#include <QObject>
#include <QUrl>
#include <qqmlregistration.h>

namespace tessaro {

// Gives QML the image source of a picture URL, spelled as the network image provider reads it.
class NetworkImageSources : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] QUrl sourceFor(const QString &url) const;
};

} // namespace tessaro
