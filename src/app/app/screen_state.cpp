#include "app/screen_state.h"

#include "app/app_services.h"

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

} // namespace tessaro
