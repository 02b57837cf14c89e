#pragma once

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro {

// The application frame: the window's title. Its routes are in the route table.
class AppFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    static constexpr auto kTitle = "Tessaro";

    using QObject::QObject;

    [[nodiscard]] QString title() const { return QString::fromLatin1(kTitle); }
};

} // namespace tessaro
