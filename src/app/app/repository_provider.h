#pragma once

#include <QObject>
#include <qqmlregistration.h>

#include <stdexcept>

class QQmlEngine;
class QJSEngine;

namespace tessaro {

class LumoraRepository;

// Holds the repository above every view. Views hand it to the state classes they create; state classes
// never look it up themselves.
class RepositoryProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RepositoryProvider(LumoraRepository &repository, QObject *parent = nullptr);

    [[nodiscard]] LumoraRepository &repository() const { return m_repository; }

    // The provider the root installed; raises std::logic_error before the root exists.
    static RepositoryProvider &of();
    static void install(RepositoryProvider *provider);

    // Only a different repository instance is a change worth telling dependants about.
    [[nodiscard]] bool updateShouldNotify(const RepositoryProvider &previous) const;

    // The QML engine's singleton: the installed provider, owned by the root.
    static RepositoryProvider *create(QQmlEngine *, QJSEngine *);

private:
    LumoraRepository &m_repository;
};

} // namespace tessaro
