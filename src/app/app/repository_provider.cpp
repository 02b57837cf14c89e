/*
 * Hands out the repository through a provider that is looked up from an object's QML engine.
 */
#include "app/repository_provider.h"

#include "core/tv/engine_services.h"

#include <QQmlEngine>

namespace tessaro {

RepositoryProvider::RepositoryProvider(LumoraRepository &repository, QObject *parent)
    : QObject(parent)
    , m_repository(repository)
{
}

LumoraRepository &RepositoryProvider::of(const QObject *context)
{
    RepositoryProvider *provider = engineService<RepositoryProvider>(context);
    if (!provider)
        throw std::logic_error("RepositoryProvider.of called with no provider above the view");
    return provider->repository();
}

bool RepositoryProvider::updateShouldNotify(const RepositoryProvider &previous) const
{
    // Compares addresses, so two providers around the same repository count as unchanged.
    return &previous.m_repository != &m_repository;
}

RepositoryProvider *RepositoryProvider::create(QQmlEngine *engine, QJSEngine *)
{
    // The constructor needs a repository, so QML cannot build the singleton itself and calls this
    // factory instead.
    return engineSingleton<RepositoryProvider>(engine);
}

} // namespace tessaro
