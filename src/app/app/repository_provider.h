#pragma once

#include <QObject>
#include <qqmlregistration.h>

#include <stdexcept>

class QQmlEngine;
class QJSEngine;

namespace tessaro {

class LumoraRepository;

// Holds the repository above every view; the composition root owns it and puts it into each QML engine
// it builds. Views hand it (through the root) to the state classes they create.
class RepositoryProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr auto kEngineKey = "tessaro.repositoryProvider";

    explicit RepositoryProvider(LumoraRepository &repository, QObject *parent = nullptr);

    [[nodiscard]] LumoraRepository &repository() const { return m_repository; }

    // The repository of the provider above `context` (an object a QML engine made); raises
    // std::logic_error when there is none.
    static LumoraRepository &of(const QObject *context);

    // Only a different repository instance is a change worth telling dependants about.
    [[nodiscard]] bool updateShouldNotify(const RepositoryProvider &previous) const;

    // The QML engine's singleton: the provider of the root that built the engine.
    static RepositoryProvider *create(QQmlEngine *engine, QJSEngine *);

private:
    LumoraRepository &m_repository;
};

} // namespace tessaro
