#pragma once

#include "app/navigation/detail_opener.h"
#include "app/navigation/shell_host.h"
#include "app/screen_state.h"
#include "tv_menu_items.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <qqmlregistration.h>

#include <functional>
#include <memory>

namespace tessaro {

class AppUpdateInfo;
class ContentRepository;
class Navigator;
struct ShellPage;
struct ShellUpdateServices;

// The main frame's state: the current tab, the pages of the content navigator, the hand-over of focus
// between the content and the menu, the back handling while the shell is the root navigator's current
// route, and the work after the first frame (update check, session restore). TvShell.qml lays it out and
// forwards input; nothing in it decides.
//
// Pages of the content navigator: the current tab's root page (key "tab-" + tab, its view keyed
// "root-" + tab) and overlay pages above it, oldest first (pushContentPage). Routes pushed without a
// page (title pages of openDetail, pages that other screens push on the navigator themselves) are not
// pages: they stay while the page below them stays, and go with it.
//
// The shell registers itself with the composition root while it is shown: its tabs hand it their menu
// requests and overlay pages there.
class TvShellState : public ScreenState, public ShellHost, public DetailOpener {
    Q_OBJECT
    Q_INTERFACES(tessaro::DetailOpener)
    QML_ELEMENT
    // The shell's own view: after-frame work waits for its window and is dropped with it.
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    // The StackView of the content navigator; none until the view has made it.
    Q_PROPERTY(QQuickItem *contentNavigator READ contentNavigator WRITE setContentNavigator NOTIFY contentNavigatorChanged)
    // The menu's focus scope; it gets the focus while the menu is open.
    Q_PROPERTY(QQuickItem *menuScope READ menuScope WRITE setMenuScope NOTIFY menuScopeChanged)

    Q_PROPERTY(tessaro::TvMenuItemSpec::Tab currentTab READ currentTab NOTIFY currentTabChanged)
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuOpenChanged)
    // A menu selection happened less than kLockMs ago: selections and the content's menu requests are dropped.
    Q_PROPERTY(bool navLocked READ navLocked NOTIFY navLockedChanged)
    Q_PROPERTY(bool loggedIn READ loggedIn WRITE setLoggedIn NOTIFY loggedInChanged)
    // The session restore has not finished.
    Q_PROPERTY(bool checkingSession READ checkingSession NOTIFY checkingSessionChanged)
    // The content navigator could pop at the end of the last frame that changed its routes.
    Q_PROPERTY(bool contentCanPop READ contentCanPop NOTIFY contentCanPopChanged)
    Q_PROPERTY(bool hasOverlays READ hasOverlays NOTIFY pagesChanged)
    // The page keys, root page first; overlay keys given as other values appear in their text form.
    Q_PROPERTY(QStringList pageKeys READ pageKeys NOTIFY pagesChanged)
    Q_PROPERTY(QString rootViewKey READ rootViewKey NOTIFY currentTabChanged)
    // The header shows its back button.
    Q_PROPERTY(bool headerBackShown READ headerBackShown NOTIFY headerBackShownChanged)

public:
    static constexpr int kLockMs = 180;

    // Runs `done` once after `ms`, unless `context` is destroyed first. Tests pass one they end themselves.
    using Delay = std::function<void(int ms, QObject *context, std::function<void()> done)>;

    explicit TvShellState(QObject *parent = nullptr);
    ~TvShellState() override;

    [[nodiscard]] QQuickItem *view() const { return m_view.data(); }
    void setView(QQuickItem *view);
    [[nodiscard]] QQuickItem *contentNavigator() const { return m_contentStack.data(); }
    void setContentNavigator(QQuickItem *stack);
    [[nodiscard]] QQuickItem *menuScope() const { return m_menuScope.data(); }
    void setMenuScope(QQuickItem *scope);
    void setDelay(Delay delay) { m_delay = std::move(delay); }

    [[nodiscard]] TvMenuItemSpec::Tab currentTab() const { return m_currentTab; }
    [[nodiscard]] bool menuOpen() const { return m_menuOpen; }
    [[nodiscard]] bool navLocked() const { return m_navLocked; }
    [[nodiscard]] bool loggedIn() const { return m_loggedIn; }
    [[nodiscard]] bool checkingSession() const { return m_checkingSession; }
    [[nodiscard]] bool contentCanPop() const { return m_contentCanPop; }
    [[nodiscard]] bool hasOverlays() const { return !m_overlays.isEmpty(); }
    [[nodiscard]] QStringList pageKeys() const;
    [[nodiscard]] QString rootViewKey() const { return QStringLiteral("root-") + TvMenuItemSpec::keyOf(m_currentTab); }
    [[nodiscard]] bool headerBackShown() const;
    // The current tab's root view; none before start().
    [[nodiscard]] QQuickItem *rootView() const { return m_rootView.data(); }

    // The generated key of an overlay page pushed without one.
    [[nodiscard]] static QString generatedOverlayKey(int overlaysBefore, qint64 msSinceEpoch);

    // Shows the current tab's root page; after the first frame, starts the update check and then the
    // session restore, neither awaited. Called once, when the view is complete.
    Q_INVOKABLE void start();

public slots:
    // Puts the page of `route` on the content navigator above the current tab, keyed by `key` unless
    // it is undefined or null.
    void pushContentPage(const QString &route, const QVariantMap &arguments = {}, const QVariant &key = {}) override;
    // Removes the last overlay page, then gives the focus back to the last content tile.
    void popContentPage();
    // Opens the title page of a list item (MediaItem, or an object with an "id") above the current
    // page, as a route without a page.
    void openDetail(const QVariant &item) override;
    // Selects a menu entry: its tab becomes current, the menu closes and every overlay page goes.
    // Dropped while the selection lock holds; otherwise it starts the lock.
    void navigateFromMenu(const tessaro::TvMenuItemSpec &item);
    void navigateHome() { navigateFromMenu(menu::home()); }
    // The content hands the focus to the menu.
    void openMenuFromContent() override;
    // Closes the menu; with restoreFocus the focus goes back to the content tile it came from, else to
    // the last content tile, else to the page shown.
    void closeMenu(bool restoreFocus = true);
    // An arrow key in the menu found no entry further that way: the key toward the content (Left, the
    // rail being at the right edge) enters the page shown, as back would from the open menu.
    void menuEdgeReached(int direction);
    // The shell route's answer to a back request: exactly one step (close the menu, pop the content
    // navigator, pop an overlay page, ask to exit on the home tab, else go home). Always false: the
    // shell route itself never pops.
    bool onWillPop();
    // Refreshes contentCanPop after the next frame.
    void syncContentBack();
    void setLoggedIn(bool loggedIn);
    void reportLoginChange(bool loggedIn) override { setLoggedIn(loggedIn); }

    // The header's buttons.
    void headerBack();
    void openSearch();
    void openCategories();
    void openPurchase() { navigateFromMenu(menu::purchase()); }

    void showExitDialog();

signals:
    void viewChanged();
    void contentNavigatorChanged();
    void menuScopeChanged();
    void currentTabChanged();
    void menuOpenChanged();
    void navLockedChanged();
    void loggedInChanged();
    void checkingSessionChanged();
    void contentCanPopChanged();
    void pagesChanged();
    void headerBackShownChanged();

public:
    // The update dialog for an offer of the update check.
    void showUpdateDialog(const AppUpdateInfo &offer);

private slots:
    // The observer of the content navigator: a route was pushed, popped or removed.
    void onContentRoutesChanged();

private:
    struct Overlay {
        QVariant key;
        QPointer<QQuickItem> view;
    };

    void attachNavigator();
    void showDialog(const ShellPage &dialog) const;
    void showRoot();
    // Whether a tab's root page takes the shell's logged-in and session flags (the account tab).
    [[nodiscard]] static bool takesLoginFlags(const QString &route);
    void wireLoginPage(QQuickItem *page);
    void dropOverlays(qsizetype keep);
    void focusContent();
    void afterFrame(std::function<void()> action);
    void setMenuOpen(bool open);
    void setNavLocked(bool locked);
    void setCheckingSession(bool checking);
    // Both end silently on any failure and change nothing once the shell is gone.
    static QCoro::Task<void> checkUpdate(QPointer<TvShellState> shell, std::shared_ptr<ShellUpdateServices> services);
    static QCoro::Task<void> restoreSession(QPointer<TvShellState> shell, ContentRepository *repository);

    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_contentStack;
    QPointer<QQuickItem> m_menuScope;
    Delay m_delay;

    TvMenuItemSpec::Tab m_currentTab = TvMenuItemSpec::Tab::Home;
    bool m_menuOpen = false;
    bool m_navLocked = false;
    bool m_loggedIn = false;
    bool m_checkingSession = true;
    bool m_contentCanPop = false;
    bool m_started = false;
    // Set while the shell changes the navigator's routes itself, so the change is not taken for a page
    // that popped itself.
    bool m_changingRoutes = false;
    QPointer<QQuickItem> m_rootView;
    QList<Overlay> m_overlays;
    QPointer<QQuickItem> m_menuReturnFocus;
};

} // namespace tessaro
