/*
 * Supplies a side rail with texts, icons and menu records chosen by two flags, expanded and logged
 * in. The getters work out their answer on each read, and the setters emit their signal only on a
 * real change, which makes QML bindings read again. The version alone is cached after its first
 * read.
 */
#include "desktop_rail_state.h"

#include "core/tv/engine_services.h"
#include "platform/platform_registry.h"
#include "shell_texts.h"
#include "tv_menu_items.h"

#include <QVariant>

namespace tessaro {

namespace {

// A missing registry or missing package information gives an empty version instead of a failure.
QString installedVersion(const QObject *context)
{
    const platform::PlatformRegistry *registry = enginePlatform(context);
    const platform::PackageInformation *package = registry ? registry->packageInformation : nullptr;
    return package ? package->info().version : QString();
}

} // namespace

DesktopRailState::DesktopRailState(QObject *parent)
    : QObject(parent)
{
}

// A version given here fills the optional at once, so the platform is not asked, even when the
// text is empty.
DesktopRailState::DesktopRailState(QString version, QObject *parent)
    : QObject(parent)
    , m_version(std::move(version))
{
}

// An empty result is cached too, so the first read should come once the rail belongs to its
// engine.
QString DesktopRailState::version() const
{
    // A rail made by QML learns its engine only after construction.
    if (!m_version)
        m_version = installedVersion(this);
    return *m_version;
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
    const QString name = version();
    if (name.isEmpty())
        return {};
    // With version 1.4.0 the narrow rail shows "1.4.0" and the expanded one "نسخه 1.4.0".
    return m_expanded ? shell::kVersionPrefix + name : name;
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
    return m_loggedIn ? shell::kDashboard : shell::kLogIntoAccount;
}

QString DesktopRailState::topSubtitle() const
{
    return m_loggedIn ? shell::kUserAccount : shell::kLogInOrJoin;
}

QString DesktopRailState::bottomLabel() const
{
    return m_loggedIn ? shell::kDashboard : shell::kLogInSlashJoin;
}

QString DesktopRailState::extraLabel() const
{
    return m_loggedIn ? shell::kPlayset : shell::kEasyLogin;
}

QString DesktopRailState::extraIcon() const
{
    return m_loggedIn ? QStringLiteral("assets/icons/ic_panel_playset.svg") : QStringLiteral("assets/icons/ic_account_easy_login.svg");
}

// Follows the same flag as extraLabel() and extraIcon(); the three must switch together, or the
// tile would show one thing and carry the record of another. Logged out, the record's own icon
// differs from the one extraIcon() gives.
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
