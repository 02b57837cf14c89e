/*
 * Drives the main frame: keeps the current tab and the list of overlay pages in step with the
 * content navigator's routes, and moves the focus between content and menu. The list holds only
 * pages pushed through pushContentPage; when such a route vanishes by itself, the route observer
 * removes its entry. showRoot, pushContentPage and dropOverlays set m_changingRoutes around their
 * own route changes and update the list themselves. Work that must wait for the next frame goes
 * through afterFrame, which drops it when no view is set.
 */
#include "tv_shell_state.h"

#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "core/repositories/lumora_repository.h"
#include "core/tv/after_frame.h"
#include "core/tv/content_focus_tracker.h"
#include "core/tv/tv_focus_traversal.h"
#include "features/account/tv_account_screen_state.h"
#include "app/navigation/title_route.h"
#include "shell_pages.h"
#include "shell_update_services.h"
#include "update_dialog_state.h"

#include <algorithm>

#include <QDateTime>
#include <QTimer>

namespace tessaro {

namespace {

void singleShot(int ms, QObject *context, std::function<void()> done)
{
    // The timer is bound to context, so Qt drops the callback when that object is destroyed first.
    // A coarse timer may be off by 5 percent, which is 9 ms of the 180 ms lock.
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(done));
}

// Every page of the content navigator is a focus route: arrow keys never leave the page that has the
// focus.
void markFocusRoutes(const Navigator &navigator)
{
    for (QQuickItem *page : navigator.pages()) {
        if (auto *traversal = qobject_cast<TvFocusTraversal *>(qmlAttachedPropertiesObject<TvFocusTraversal>(page, true)))
            traversal->setRoute(true);
    }
}

ContentFocusTracker *trackerOf(const TvShellState &shell)
{
    return shell.services() ? shell.services()->focusTracker() : nullptr;
}

// Takes a QPointer because it runs a frame after it was requested, when the shell may be gone.
void restoreContentFocus(QPointer<TvShellState> shell)
{
    if (ContentFocusTracker *tracker = shell ? trackerOf(*shell) : nullptr)
        tracker->restore();
}

// Whether the last content tile took the focus; one on a covered page is disabled and cannot.
bool focusLastContentTile(const TvShellState &shell)
{
    const ContentFocusTracker *tracker = trackerOf(shell);
    return tracker && ContentFocusTracker::focusIfUsable(tracker->lastNode());
}

} // namespace

TvShellState::TvShellState(QObject *parent)
    : ScreenState(parent)
    , m_delay(singleShot)
{
    // Services and stack can arrive in either order: attachNavigator runs after each of them, and
    // the later call completes the link.
    connect(this, &ScreenState::servicesChanged, this, &TvShellState::attachNavigator);
}

TvShellState::~TvShellState()
{
    // Unregisters only itself: if another shell has registered meanwhile, that entry must stay.
    if (services() && services()->shell() == this)
        services()->setShell(nullptr);
}

void TvShellState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

void TvShellState::setContentNavigator(QQuickItem *stack)
{
    if (m_contentStack == stack)
        return;
    m_contentStack = stack;
    attachNavigator();
    emit contentNavigatorChanged();
}

// Has to be repeatable, as it runs whenever the services or the stack change. Qt::UniqueConnection
// keeps a second call from connecting the slot twice, which would run the observer twice per route
// change.
void TvShellState::attachNavigator()
{
    Navigator *navigator = this->navigator();
    if (!navigator)
        return;
    navigator->setStack(m_contentStack.data());
    // The observer of the navigator's routes.
    connect(navigator, &Navigator::pagesChanged, this, &TvShellState::onContentRoutesChanged, Qt::UniqueConnection);
}

void TvShellState::setMenuScope(QQuickItem *scope)
{
    if (m_menuScope == scope)
        return;
    m_menuScope = scope;
    emit menuScopeChanged();
}

QStringList TvShellState::pageKeys() const
{
    QStringList keys{QStringLiteral("tab-") + TvMenuItemSpec::keyOf(m_currentTab)};
    for (const Overlay &overlay : m_overlays)
        keys << overlay.key.toString();
    return keys;
}

// Rests on two values that change at different times, so syncContentBack and navigateFromMenu both
// emit headerBackShownChanged. On Home and Artists the button shows only while there is a route to
// pop.
bool TvShellState::headerBackShown() const
{
    return m_contentCanPop || (m_currentTab != TvMenuItemSpec::Tab::Home && m_currentTab != TvMenuItemSpec::Tab::Artists);
}

// With 2 overlays at 5000 ms the key is overlay-2-5000. The count alone would repeat after a pop
// and a new push; the time tells the two apart.
QString TvShellState::generatedOverlayKey(int overlaysBefore, qint64 msSinceEpoch)
{
    return QStringLiteral("overlay-%1-%2").arg(overlaysBefore).arg(msSinceEpoch);
}

void TvShellState::start()
{
    if (m_started)
        return;
    m_started = true;
    if (services())
        services()->setShell(this);
    showRoot();
    // The root page goes up first, so neither lookup holds back the first frame. Without a view
    // the action is dropped and checkingSession stays true: setView has to come before start.
    afterFrame([this] {
        checkUpdate(this, services() ? services()->updateServices() : nullptr);
        restoreSession(this, repositoryOrNone());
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
    Navigator *navigator = this->navigator();
    if (!navigator)
        return;
    ShellPage root = shell_pages::tabRoot(m_currentTab);
    const bool login = takesLoginFlags(root.route);
    if (login) {
        // These arguments give the page its first state; wireLoginPage passes on later changes.
        root.arguments.insert(QStringLiteral("loggedIn"), m_loggedIn);
        root.arguments.insert(QStringLiteral("checkingSession"), m_checkingSession);
    }
    // The list is emptied before the routes are replaced, and pagesChanged comes once at the end,
    // when list, root view and focus routes agree.
    m_overlays.clear();
    m_changingRoutes = true;
    m_rootView = navigator->replaceAll(root.route, root.arguments, true);
    m_changingRoutes = false;
    if (login)
        wireLoginPage(m_rootView.data());
    markFocusRoutes(*navigator);
    emit pagesChanged();
}

// Asks the route table instead of comparing tabs: a route qualifies when it declares an argument
// named loggedIn. An unknown route gets no flags.
bool TvShellState::takesLoginFlags(const QString &route)
{
    const Route *found = RouteTable::standard().find(route);
    if (!found)
        return false;
    return std::any_of(found->arguments.cbegin(), found->arguments.cend(),
                       [](const RouteArgument &argument) { return argument.name == QLatin1String("loggedIn"); });
}

// Looks for the state object among the page's direct children only; a page without one stays
// unwired. The lambdas have account as their context, so the connections end with it and the next
// root page is wired afresh.
void TvShellState::wireLoginPage(QQuickItem *page)
{
    auto *account = page ? page->findChild<TvAccountScreenState *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!account)
        return;
    // The page follows the shell's flags and hands its close button back; its logins come through
    // reportLoginChange.
    connect(this, &TvShellState::loggedInChanged, account, [this, account] { account->setLoggedIn(m_loggedIn); });
    connect(this, &TvShellState::checkingSessionChanged, account,
            [this, account] { account->setCheckingSession(m_checkingSession); });
    connect(account, &TvAccountScreenState::closeRequested, this, &TvShellState::navigateHome);
}

// Keeps the oldest overlays, as many as keep says. With overlays A, B, C and keep 1, the first to
// go is B: the navigator pops to the route just under B, which takes C along. That route may be a
// title page above A, which then stays.
void TvShellState::dropOverlays(qsizetype keep)
{
    if (m_overlays.size() <= keep)
        return;
    // Read before resize, which removes the entry.
    QQuickItem *first = m_overlays.at(keep).view.data();
    m_overlays.resize(keep);
    // The routes pushed without a page above a dropped page go with it.
    Navigator *navigator = this->navigator();
    const QList<QQuickItem *> routes = navigator ? navigator->pages() : QList<QQuickItem *>();
    const qsizetype index = first ? routes.indexOf(first) : -1;
    // Index 0 has no route under it to pop to, and -1 means the view has already left the
    // navigator; then only the list shrinks.
    if (index > 0) {
        m_changingRoutes = true;
        navigator->popTo(routes.at(index - 1));
        m_changingRoutes = false;
    }
    emit pagesChanged();
}

void TvShellState::onContentRoutesChanged()
{
    Navigator *navigator = this->navigator();
    if (!navigator)
        return;
    markFocusRoutes(*navigator);
    if (!m_changingRoutes) {
        // An overlay page popped itself (or the back action popped it): it leaves the page list.
        const QList<QQuickItem *> routes = navigator->pages();
        bool dropped = false;
        // Goes from the newest overlay down and stops at the first one still on the navigator. A
        // destroyed view has become null in its QPointer and counts as gone too.
        while (!m_overlays.isEmpty() && !routes.contains(m_overlays.last().view.data())) {
            m_overlays.removeLast();
            dropped = true;
        }
        if (dropped)
            emit pagesChanged();
    }
    // Also needed after the shell's own changes, since they alter the depth just the same.
    syncContentBack();
}

void TvShellState::syncContentBack()
{
    // The depth is read after the frame, so several changes within one frame count by their
    // result: from depth 1 to 2 and back to 1 emits nothing.
    afterFrame([this] {
        const Navigator *navigator = this->navigator();
        const bool canPop = navigator && navigator->stack() && navigator->depth() > 1;
        if (canPop == m_contentCanPop)
            return;
        m_contentCanPop = canPop;
        emit contentCanPopChanged();
        emit headerBackShownChanged();
    });
}

void TvShellState::pushContentPage(const QString &route, const QVariantMap &arguments, const QVariant &key)
{
    Navigator *navigator = this->navigator();
    if (!navigator)
        return;
    const QVariant pageKey = key.isValid() && !key.isNull()
                                 ? key
                                 : QVariant(generatedOverlayKey(int(m_overlays.size()), QDateTime::currentMSecsSinceEpoch()));
    // The new view enters m_overlays only after push returns, so the observer leaves the list
    // alone until then.
    m_changingRoutes = true;
    QQuickItem *view = navigator->push(route, arguments);
    m_changingRoutes = false;
    // A push that gave no view leaves the menu and the page list as they were.
    if (!view)
        return;
    // The page took the focus: the menu has none to give back.
    closeMenu(false);
    m_overlays.append({pageKey, view});
    markFocusRoutes(*navigator);
    emit pagesChanged();
}

void TvShellState::popContentPage()
{
    if (m_overlays.isEmpty())
        return;
    // Keeping one fewer removes the newest overlay together with the routes above it.
    dropOverlays(m_overlays.size() - 1);
    afterFrame([self = QPointer(this)] { restoreContentFocus(self); });
}

void TvShellState::openDetail(const QVariant &item)
{
    Navigator *navigator = this->navigator();
    if (!navigator)
        return;
    // Adds no entry to m_overlays: the route shows only in the navigator's depth, which is where
    // onWillPop looks for it first.
    if (navigator->push(QString::fromLatin1(routes::kTitle), titleRouteArguments(item)))
        closeMenu(false);
}

void TvShellState::navigateFromMenu(const TvMenuItemSpec &item)
{
    if (m_navLocked)
        return;
    // The lock comes before the other changes, so a second selection within 180 ms is dropped at
    // the top.
    setNavLocked(true);
    m_delay(kLockMs, this, [this] { setNavLocked(false); });

    setMenuOpen(false);
    if (item.tab == m_currentTab) {
        // The root page keeps its key, so its view keeps its state; only the overlay pages go.
        dropOverlays(0);
    } else {
        // Set before showRoot, which picks the root page from m_currentTab.
        m_currentTab = item.tab;
        emit currentTabChanged();
        emit headerBackShownChanged();
        showRoot();
    }
    focusContent();
}

void TvShellState::focusContent()
{
    // A selection from the rail leaves the focus in the menu; the tab's view takes it.
    if (m_contentStack)
        m_contentStack->forceActiveFocus(Qt::OtherFocusReason);
}

void TvShellState::openMenuFromContent()
{
    if (m_menuOpen || m_navLocked)
        return;
    ContentFocusTracker *tracker = trackerOf(*this);
    // Remembered before the focus enters the menu, so that closeMenu can return to the same tile.
    m_menuReturnFocus = tracker ? tracker->lastNode() : nullptr;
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
        // The node is copied into the lambda because the member is cleared below, before the frame
        // comes. The chain stops at the first taker: the remembered tile, the last content tile,
        // then the content stack.
        afterFrame([self = QPointer(this), node = m_menuReturnFocus] {
            if (self && !ContentFocusTracker::focusIfUsable(node.data()) && !focusLastContentTile(*self))
                self->focusContent();
        });
    }
    m_menuReturnFocus = nullptr;
}

void TvShellState::menuEdgeReached(int direction)
{
    if (direction != Qt::Key_Left)
        return;
    if (m_menuOpen)
        closeMenu();
    else
        focusContent();
}

// The navigator's pop runs without m_changingRoutes on purpose: if the route was an overlay page,
// onContentRoutesChanged takes it off the list. With the menu open over depth 2 on Home, three
// back requests close the menu, pop the route and ask to exit.
bool TvShellState::onWillPop()
{
    Navigator *navigator = this->navigator();
    if (m_menuOpen)
        closeMenu();
    else if (navigator && navigator->depth() > 1)
        navigator->pop();
    else if (hasOverlays())
        popContentPage();
    else if (m_currentTab == TvMenuItemSpec::Tab::Home)
        showExitDialog();
    else
        navigateHome();
    return false;
}

void TvShellState::headerBack()
{
    // Reads the same cached flag that headerBackShown uses, so the action matches the button on
    // screen.
    if (m_contentCanPop && navigator())
        navigator()->pop();
    else if (headerBackShown())
        navigateHome();
}

// Dialogs go to the root navigator, so they add nothing to the content navigator's depth or to the
// page list.
void TvShellState::showDialog(const ShellPage &dialog) const
{
    if (services())
        services()->rootNavigator()->showDialog(dialog.route, dialog.arguments);
}

void TvShellState::openSearch()
{
    showDialog(shell_pages::searchDialog(this));
}

void TvShellState::openCategories()
{
    showDialog(shell_pages::categoriesDialog());
}

void TvShellState::showExitDialog()
{
    showDialog(shell_pages::exitDialog());
}

void TvShellState::showUpdateDialog(const AppUpdateInfo &offer)
{
    const std::shared_ptr<ShellUpdateServices> updates = services() ? services()->updateServices() : nullptr;
    if (!updates)
        return;
    // The shell is the parent of the dialog's state, which therefore cannot outlive it.
    showDialog(shell_pages::updateDialog(new UpdateDialogState(offer, updates, this)));
}

// The early return also ends a loop: a login reported by the account page arrives here, and
// loggedInChanged hands the flag back to that page.
void TvShellState::setLoggedIn(bool loggedIn)
{
    if (m_loggedIn == loggedIn)
        return;
    m_loggedIn = loggedIn;
    emit loggedInChanged();
}

// Changes only the flag; moving the focus is left to the callers.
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

// The flag starts true, and restoreSession clears it even when the lookup failed.
void TvShellState::setCheckingSession(bool checking)
{
    if (m_checkingSession == checking)
        return;
    m_checkingSession = checking;
    emit checkingSessionChanged();
}

} // namespace tessaro
