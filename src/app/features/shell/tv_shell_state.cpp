#include "tv_shell_state.h"

#include "app/platform_services.h"
#include "core/models/catalog/media_item.h"
#include "core/repositories/lumora_repository.h"
#include "core/tv/after_frame.h"
#include "core/tv/content_focus_tracker.h"
#include "shell_pages.h"
#include "shell_update_services.h"
#include "shell_view_wiring.h"
#include "update_dialog_state.h"

#include <QDateTime>
#include <QJSValue>
#include <QTimer>

namespace tessaro {

namespace {

QString titleIdOf(const QVariant &item)
{
    if (item.metaType() == QMetaType::fromType<MediaItem>())
        return item.value<MediaItem>().id();
    if (item.metaType() == QMetaType::fromType<QJSValue>())
        return item.value<QJSValue>().property(QStringLiteral("id")).toString();
    return item.toMap().value(QStringLiteral("id")).toString();
}

void singleShot(int ms, QObject *context, std::function<void()> done)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(done));
}

} // namespace

TvShellState::TvShellState(QObject *parent)
    : QObject(parent)
    , m_delay(singleShot)
{
    if (PlatformServices::installed())
        m_updateServices = ShellUpdateServices::fromRegistry(PlatformServices::registry());
}

TvShellState::~TvShellState() = default;

void TvShellState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

void TvShellState::setContentNavigator(QQuickItem *navigator)
{
    if (m_navigator.item() == navigator)
        return;
    if (QQuickItem *old = m_navigator.item())
        disconnect(old, nullptr, this, nullptr);
    m_navigator.setItem(navigator);
    // The observer of the navigator's routes: every push and pop changes the depth.
    if (navigator)
        connect(navigator, SIGNAL(depthChanged()), this, SLOT(onContentRoutesChanged()));
    emit contentNavigatorChanged();
}

void TvShellState::setMenuScope(QQuickItem *scope)
{
    if (m_menuScope == scope)
        return;
    m_menuScope = scope;
    emit menuScopeChanged();
}

void TvShellState::setProvider(RepositoryProvider *provider)
{
    if (m_provider == provider)
        return;
    m_provider = provider;
    emit providerChanged();
}

ContentRepository *TvShellState::repository() const
{
    return m_provider ? &m_provider->repository() : nullptr;
}

QStringList TvShellState::pageKeys() const
{
    QStringList keys{QStringLiteral("tab-") + m_currentTab};
    for (const Overlay &overlay : m_overlays)
        keys << overlay.key.toString();
    return keys;
}

bool TvShellState::headerBackShown() const
{
    return m_contentCanPop || (m_currentTab != QLatin1String("home") && m_currentTab != QLatin1String("artists"));
}

QString TvShellState::generatedOverlayKey(int overlaysBefore, qint64 msSinceEpoch)
{
    return QStringLiteral("overlay-%1-%2").arg(overlaysBefore).arg(msSinceEpoch);
}

void TvShellState::start()
{
    if (m_started)
        return;
    m_started = true;
    showRoot();
    afterFrame([this] {
        checkUpdate(this, m_updateServices);
        restoreSession(this, repository());
    });
}

void TvShellState::afterFrame(std::function<void()> action)
{
    // The view owns this state, so a callback that outlives the view never runs.
    if (m_view)
        afterNextFrame(m_view.data(), std::move(action));
}

void TvShellState::showRoot()
{
    ShellPage root = shell_pages::tabRoot(m_currentTab);
    for (const QString &name : std::as_const(root.shellValues))
        root.properties.insert(name, property(name.toLatin1().constData()));
    m_overlays.clear();
    m_changingRoutes = true;
    m_rootView = m_navigator.replaceAll(root.page, root.properties);
    m_changingRoutes = false;
    wireShellCallbacks(m_rootView.data(), this);
    m_navigator.markFocusRoutes();
    emit pagesChanged();
}

void TvShellState::dropOverlays(qsizetype keep)
{
    if (m_overlays.size() <= keep)
        return;
    QQuickItem *first = m_overlays.at(keep).view.data();
    m_overlays.resize(keep);
    // The routes pushed without a page above a dropped page go with it.
    const QList<QQuickItem *> routes = m_navigator.routes();
    const qsizetype index = first ? routes.indexOf(first) : -1;
    if (index > 0) {
        m_changingRoutes = true;
        m_navigator.popTo(routes.at(index - 1));
        m_changingRoutes = false;
    }
    emit pagesChanged();
}

void TvShellState::onContentRoutesChanged()
{
    m_navigator.markFocusRoutes();
    if (!m_changingRoutes) {
        // An overlay page popped itself (or the back action popped it): it leaves the page list.
        const QList<QQuickItem *> routes = m_navigator.routes();
        bool dropped = false;
        while (!m_overlays.isEmpty() && !routes.contains(m_overlays.last().view.data())) {
            m_overlays.removeLast();
            dropped = true;
        }
        if (dropped)
            emit pagesChanged();
    }
    syncContentBack();
}

void TvShellState::syncContentBack()
{
    afterFrame([this] {
        const bool canPop = m_navigator.exists() && m_navigator.canPop();
        if (canPop == m_contentCanPop)
            return;
        m_contentCanPop = canPop;
        emit contentCanPopChanged();
        emit headerBackShownChanged();
    });
}

void TvShellState::pushContentPage(const QVariant &page, const QVariant &key)
{
    const QVariant pageKey = key.isValid() && !key.isNull()
                                 ? key
                                 : QVariant(generatedOverlayKey(int(m_overlays.size()), QDateTime::currentMSecsSinceEpoch()));
    m_changingRoutes = true;
    QQuickItem *view = m_navigator.push(page, {});
    m_changingRoutes = false;
    if (!view)
        return;
    m_overlays.append({pageKey, view});
    m_navigator.markFocusRoutes();
    emit pagesChanged();
}

void TvShellState::popContentPage()
{
    if (m_overlays.isEmpty())
        return;
    dropOverlays(m_overlays.size() - 1);
    afterFrame([] { ContentFocusTracker::instance().restore(); });
}

void TvShellState::openDetail(const QVariant &item)
{
    if (!m_navigator.exists())
        return;
    const ShellPage detail = shell_pages::detail(titleIdOf(item), item);
    m_navigator.push(detail.page, detail.properties);
}

void TvShellState::navigateFromMenu(const TvMenuItemSpec &item)
{
    if (m_navLocked)
        return;
    setNavLocked(true);
    m_delay(kLockMs, this, [this] { setNavLocked(false); });

    setMenuOpen(false);
    if (item.key == m_currentTab) {
        // The root page keeps its key, so its view keeps its state; only the overlay pages go.
        dropOverlays(0);
    } else {
        m_currentTab = item.key;
        emit currentTabChanged();
        emit headerBackShownChanged();
        showRoot();
    }
    focusContent();
}

void TvShellState::focusContent()
{
    // A selection from the rail leaves the focus in the menu; the tab's view takes it.
    if (QQuickItem *navigator = m_navigator.item())
        navigator->forceActiveFocus(Qt::OtherFocusReason);
}

void TvShellState::openMenuFromContent()
{
    if (m_menuOpen || m_navLocked)
        return;
    m_menuReturnFocus = ContentFocusTracker::instance().lastNode();
    setMenuOpen(true);
    afterFrame([this] {
        if (m_menuScope)
            m_menuScope->forceActiveFocus(Qt::OtherFocusReason);
    });
}

void TvShellState::closeMenu(bool restoreFocus)
{
    if (!m_menuOpen)
        return;
    setMenuOpen(false);
    if (restoreFocus) {
        afterFrame([node = m_menuReturnFocus] {
            if (!ContentFocusTracker::focusIfUsable(node.data()))
                ContentFocusTracker::instance().restore();
        });
    }
    m_menuReturnFocus = nullptr;
}

bool TvShellState::onWillPop()
{
    if (m_menuOpen)
        closeMenu();
    else if (m_navigator.canPop())
        m_navigator.popTop();
    else if (hasOverlays())
        popContentPage();
    else if (m_currentTab == QLatin1String("home"))
        showExitDialog();
    else
        navigateHome();
    return false;
}

void TvShellState::headerBack()
{
    if (m_contentCanPop)
        m_navigator.popTop();
    else if (headerBackShown())
        navigateHome();
}

void TvShellState::openSearch()
{
    const ShellPage dialog = shell_pages::searchDialog();
    emit dialogRequested(dialog.page, dialog.properties);
}

void TvShellState::openCategories()
{
    const ShellPage dialog = shell_pages::categoriesDialog();
    emit dialogRequested(dialog.page, dialog.properties);
}

void TvShellState::showExitDialog()
{
    const ShellPage dialog = shell_pages::exitDialog();
    emit dialogRequested(dialog.page, dialog.properties);
}

void TvShellState::showUpdateDialog(const AppUpdateInfo &offer)
{
    if (!m_updateServices)
        return;
    const ShellPage dialog = shell_pages::updateDialog(new UpdateDialogState(offer, m_updateServices, this));
    emit dialogRequested(dialog.page, dialog.properties);
}

void TvShellState::wireDialog(QObject *dialog)
{
    wireShellCallbacks(dialog, this);
}

void TvShellState::setLoggedIn(bool loggedIn)
{
    if (m_loggedIn == loggedIn)
        return;
    m_loggedIn = loggedIn;
    emit loggedInChanged();
}

void TvShellState::setMenuOpen(bool open)
{
    if (m_menuOpen == open)
        return;
    m_menuOpen = open;
    emit menuOpenChanged();
}

void TvShellState::setNavLocked(bool locked)
{
    if (m_navLocked == locked)
        return;
    m_navLocked = locked;
    emit navLockedChanged();
}

void TvShellState::setCheckingSession(bool checking)
{
    if (m_checkingSession == checking)
        return;
    m_checkingSession = checking;
    emit checkingSessionChanged();
}

} // namespace tessaro
