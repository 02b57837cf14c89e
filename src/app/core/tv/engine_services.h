#pragma once

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace tessaro {

namespace platform {
class PlatformRegistry;
}

// The services of one QML engine, put there by the composition root that made the engine. Views and
// widgets made by that engine find them through qmlEngine(object): nothing is process-wide, so every
// test's engine sees only the root it built. A service type names its slot with kEngineKey.
template <typename Service>
void setEngineService(QQmlEngine &engine, Service *service)
{
    engine.setProperty(Service::kEngineKey, QVariant::fromValue(static_cast<QObject *>(service)));
}

template <typename Service>
[[nodiscard]] Service *engineService(const QQmlEngine *engine)
{
    return engine ? qobject_cast<Service *>(engine->property(Service::kEngineKey).template value<QObject *>()) : nullptr;
}

// The QML singleton of a service: the engine's own, which C++ keeps; none when the engine has no root.
template <typename Service>
[[nodiscard]] Service *engineSingleton(QQmlEngine *engine)
{
    Service *service = engineService<Service>(engine);
    if (service)
        QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

// None for an object no QML engine made, or an engine without a root.
template <typename Service>
[[nodiscard]] Service *engineService(const QObject *context)
{
    return context ? engineService<Service>(qmlEngine(context)) : nullptr;
}

// The host's platform services, for widgets below the composition root (the brand video's player).
inline constexpr auto kEnginePlatformKey = "tessaro.platform";

inline void setEnginePlatform(QQmlEngine &engine, platform::PlatformRegistry *registry)
{
    engine.setProperty(kEnginePlatformKey, QVariant::fromValue(static_cast<void *>(registry)));
}

[[nodiscard]] inline platform::PlatformRegistry *enginePlatform(const QObject *context)
{
    const QQmlEngine *engine = context ? qmlEngine(context) : nullptr;
    return engine ? static_cast<platform::PlatformRegistry *>(engine->property(kEnginePlatformKey).value<void *>()) : nullptr;
}

} // namespace tessaro
