#pragma once

#include <QObject>
#include <QPointer>
#include <qqmlregistration.h>

namespace tessaro {

class AppServices;

// The base of a screen's state class: the composition root it takes its services from, which the view
// sets (`services: AppServices`) or a test passes.
class ScreenState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(tessaro::AppServices *services READ services WRITE setServices NOTIFY servicesChanged REQUIRED)

public:
    using QObject::QObject;

    [[nodiscard]] AppServices *services() const;
    void setServices(AppServices *services);

signals:
    void servicesChanged();

private:
    QPointer<QObject> m_services;
};

} // namespace tessaro
