#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <qqmlregistration.h>

Q_MOC_INCLUDE("app/navigation/navigator.h")

namespace tessaro {

class AppServices;
class ContentRepository;
class Navigator;

// The base of a screen's state class: the composition root it takes its services from, which the view
// sets (`services: AppServices`) or a test passes, and the repository and navigator it reaches through
// them.
class ScreenState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(tessaro::AppServices *services READ services WRITE setServices NOTIFY servicesChanged REQUIRED)
    // Where the screen opens pages: the navigator holding its view when the view sets it, else the
    // shell's content navigator.
    Q_PROPERTY(tessaro::Navigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)

public:
    using QObject::QObject;

    [[nodiscard]] AppServices *services() const;
    void setServices(AppServices *services);
    [[nodiscard]] Navigator *navigator() const;
    void setNavigator(Navigator *navigator);
    // Takes precedence over the services' repository; for tests with a repository of their own.
    void setRepository(ContentRepository *repository) { m_repository = repository; }
    // The test's repository, else the services'. Throws std::logic_error naming the class when there
    // is neither: a view that forgot its services fails where it asks.
    [[nodiscard]] ContentRepository *repository() const;
    // The same, or none.
    [[nodiscard]] ContentRepository *repositoryOrNone() const;
    // The services' root navigator, above every page, or none.
    [[nodiscard]] Navigator *rootNavigator() const;
    // Shows a dialog route on the root navigator and completes once it has closed, with what it was
    // done with; empty when it was dismissed, could not open or there is no root navigator.
    QCoro::Task<QVariant> askDialog(const char *route, QVariantMap arguments) const;

signals:
    void servicesChanged();
    void navigatorChanged();

private:
    QPointer<QObject> m_services;
    QPointer<QObject> m_navigator;
    ContentRepository *m_repository = nullptr;
};

} // namespace tessaro
