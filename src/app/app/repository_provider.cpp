#include "app/repository_provider.h"

#include <QQmlEngine>

namespace tessaro {

namespace {
RepositoryProvider *installed = nullptr;
}

RepositoryProvider::RepositoryProvider(LumoraRepository &repository, QObject *parent)
    : QObject(parent)
    , m_repository(repository)
{
}

RepositoryProvider &RepositoryProvider::of()
{
    if (!installed)
        throw std::logic_error("RepositoryProvider.of called with no provider above the view");
    return *installed;
}

void RepositoryProvider::install(RepositoryProvider *provider)
{
    installed = provider;
}

bool RepositoryProvider::updateShouldNotify(const RepositoryProvider &previous) const
{
    return &previous.m_repository != &m_repository;
}

RepositoryProvider *RepositoryProvider::create(QQmlEngine *, QJSEngine *)
{
    RepositoryProvider &provider = of();
    QJSEngine::setObjectOwnership(&provider, QJSEngine::CppOwnership);
    return &provider;
}

} // namespace tessaro
