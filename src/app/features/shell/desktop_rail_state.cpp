#include "desktop_rail_state.h"

#include "app/platform_services.h"
#include "platform/platform_registry.h"
#include "tv_menu_items.h"

#include <QVariant>

namespace tessaro {

namespace {

QString installedVersion()
{
    if (!PlatformServices::installed())
        return {};
    const platform::PackageInformation *package = PlatformServices::registry().packageInformation;
    return package ? package->info().version : QString();
}

} // namespace

DesktopRailState::DesktopRailState(QObject *parent)
    : DesktopRailState(installedVersion(), parent)
{
}

DesktopRailState::DesktopRailState(QString version, QObject *parent)
    : QObject(parent)
    , m_version(std::move(version))
{
}

void DesktopRailState::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    emit expandedChanged();
}

void DesktopRailState::setLoggedIn(bool loggedIn)
{
    if (m_loggedIn == loggedIn)
        return;
    m_loggedIn = loggedIn;
    emit loggedInChanged();
}

QString DesktopRailState::versionLine() const
{
    if (m_version.isEmpty())
        return {};
    return m_expanded ? QStringLiteral("نسخه ") + m_version : m_version;
}

QVariantList DesktopRailState::tabs() const
{
    QVariantList entries;
    for (const TvMenuItemSpec &entry : menu::railTabs())
        entries << QVariant::fromValue(entry);
    return entries;
}

QString DesktopRailState::topLabel() const
{
    return m_loggedIn ? QStringLiteral("داشبورد") : QStringLiteral("ورود به حساب");
}

QString DesktopRailState::topSubtitle() const
{
    return m_loggedIn ? QStringLiteral("حساب کاربری") : QStringLiteral("ورود یا عضویت");
}

QString DesktopRailState::bottomLabel() const
{
    return m_loggedIn ? QStringLiteral("داشبورد") : QStringLiteral("ورود / عضویت");
}

QString DesktopRailState::extraLabel() const
{
    return m_loggedIn ? QStringLiteral("تنظیمات پخش") : QStringLiteral("ورود آسان");
}

QString DesktopRailState::extraIcon() const
{
    return m_loggedIn ? QStringLiteral("assets/icons/ic_panel_playset.svg") : QStringLiteral("assets/icons/ic_account_easy_login.svg");
}

QVariant DesktopRailState::extraItem() const
{
    return QVariant::fromValue(m_loggedIn ? menu::playset() : menu::easyLogin());
}

QString DesktopRailState::accountIcon() const
{
    return QStringLiteral("assets/icons/ic_sidebar_user.svg");
}

QVariant DesktopRailState::accountItem() const
{
    return QVariant::fromValue(menu::account());
}

} // namespace tessaro
