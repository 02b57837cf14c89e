#include "app/screen_state.h"

#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "core/repositories/lumora_repository.h"

#include <stdexcept>
#include <string>

namespace tessaro {

AppServices *ScreenState::services() const
{
    return static_cast<AppServices *>(m_services.data());
}

void ScreenState::setServices(AppServices *services)
{
    if (m_services == services)
        return;
    m_services = services;
    emit servicesChanged();
}

Navigator *ScreenState::navigator() const
{
    if (m_navigator)
        return static_cast<Navigator *>(m_navigator.data());
    return services() ? services()->contentNavigator() : nullptr;
}

void ScreenState::setNavigator(Navigator *navigator)
{
    if (m_navigator == navigator)
        return;
    m_navigator = navigator;
    emit navigatorChanged();
}

ContentRepository *ScreenState::repositoryOrNone() const
{
    if (m_repository)
        return m_repository;
    return services() ? &services()->repository() : nullptr;
}

ContentRepository *ScreenState::repository() const
{
    if (ContentRepository *repository = repositoryOrNone())
        return repository;
    throw std::logic_error(std::string("no repository above ") + metaObject()->className());
}

} // namespace tessaro
