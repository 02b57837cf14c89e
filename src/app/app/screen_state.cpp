/*
 * Lets a screen reach its navigator and repository: one set on the state wins, otherwise the
 * composition root's is used. Services and navigator are held weakly and looked up at each call,
 * so a getter may answer null once they are destroyed.
 */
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
    // A navigator destroyed after it was set reads as null here, so the screen falls back to the
    // shell's content navigator.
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

Navigator *ScreenState::rootNavigator() const
{
    return services() ? services()->rootNavigator() : nullptr;
}

QCoro::Task<QVariant> ScreenState::askDialog(const char *route, QVariantMap arguments) const
{
    // Taken before the first suspension: the state may be gone when the dialog closes.
    Navigator *root = rootNavigator();
    // The caller gets an empty answer, the same as for a dismissed dialog.
    if (!root)
        co_return QVariant();
    QCoro::Task<QVariant> shown = root->showDialogAndWait(QString::fromLatin1(route), std::move(arguments));
    const QVariant answer = co_await std::move(shown);
    co_return answer;
}

ContentRepository *ScreenState::repositoryOrNone() const
{
    // Held as a raw pointer, so a repository set on the state must outlive its use here.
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
