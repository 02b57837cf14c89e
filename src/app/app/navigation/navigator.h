#pragma once

#include "route_table.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <qqmlregistration.h>

#include <functional>

class QQmlComponent;

namespace tessaro {

class Navigator;

// Tells a waiting task that its page or dialog has ended.
class PageEnd : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void ended(const QVariant &result);
};

// What a page or a dialog knows of the navigator holding it, as the attached property Navigator.
// A page that takes back requests itself sets handlesBack and answers backRequested.
class NavigatorAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // The navigator that holds this page or dialog; null until it is opened.
    Q_PROPERTY(tessaro::Navigator *navigator READ navigator NOTIFY navigatorChanged)
    Q_PROPERTY(bool handlesBack READ handlesBack WRITE setHandlesBack NOTIFY handlesBackChanged)

public:
    using QObject::QObject;

    [[nodiscard]] Navigator *navigator() const { return m_navigator.data(); }
    void setNavigator(Navigator *navigator);
    [[nodiscard]] bool handlesBack() const { return m_handlesBack; }
    void setHandlesBack(bool handles);

    // Ends this page (pops it when it is on top) or dialog (closes it) with a result for whoever
    // waits on it.
    Q_INVOKABLE void done(const QVariant &result = {});

signals:
    void navigatorChanged();
    void handlesBackChanged();
    void backRequested();

private:
    QPointer<Navigator> m_navigator;
    bool m_handlesBack = false;
};

// One stack of pages (a StackView the view hands over) and, for the root navigator, the dialogs
// above it. Pages and dialogs open by route name with checked arguments; a name that is not a route or
// arguments that do not fit are reported to the diagnostics log and open nothing.
//
// Keys belong to the page on top: a page pushed or put in place of the top one takes the focus (its own
// first tile may take it from there), and the pages beneath are disabled while they are covered, so no
// key, click or focus request reaches them; uncovered, a page takes back the focus it held. Focus that
// falls to the stack itself, as when a covered tile asks for it, goes to the top page.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the composition root makes the navigators")
    QML_ATTACHED(tessaro::NavigatorAttached)
    // The StackView this navigator drives; set by the view that lays it out.
    Q_PROPERTY(QQuickItem *stack READ stack WRITE setStack NOTIFY stackChanged)
    Q_PROPERTY(int depth READ depth NOTIFY pagesChanged)
    Q_PROPERTY(QQuickItem *currentPage READ currentPage NOTIFY pagesChanged)

public:
    Navigator(QString name, const RouteTable &routes, QObject *parent = nullptr);
    ~Navigator() override;

    [[nodiscard]] QQuickItem *stack() const { return m_stack.data(); }
    void setStack(QQuickItem *stack);

    // Each answers the new page, or none when nothing opened.
    Q_INVOKABLE QQuickItem *push(const QString &route, const QVariantMap &arguments = {});
    // Replaces the top page.
    Q_INVOKABLE QQuickItem *replace(const QString &route, const QVariantMap &arguments = {});
    // Replaces every page, without a transition when `immediate`.
    Q_INVOKABLE QQuickItem *replaceAll(const QString &route, const QVariantMap &arguments = {}, bool immediate = false);
    // Pops the top page unless it is the only one; `result` goes to whoever waits on that page.
    Q_INVOKABLE void pop(const QVariant &result = {});
    // Pops every page above `page`.
    void popTo(QQuickItem *page);
    // Pushes the route and completes when that page leaves the stack (popped, replaced or destroyed),
    // with the result it was popped with, or an empty value.
    QCoro::Task<QVariant> pushAndWait(QString route, QVariantMap arguments);

    // Opens a dialog route above every page; answers the dialog, or none.
    Q_INVOKABLE QObject *showDialog(const QString &route, const QVariantMap &arguments = {});
    // The same, completing when the dialog has closed, with the result it was done with.
    QCoro::Task<QVariant> showDialogAndWait(QString route, QVariantMap arguments);
    // The dialogs shown and not closing, oldest first.
    [[nodiscard]] QList<QObject *> openDialogs() const;

    // The back action: the newest popup that closes on Escape (a sheet, a chip's menu) closes when it is
    // above every dialog; else the newest dialog takes it; else a page that handles back itself; else the
    // top page pops when it is not the only one.
    Q_INVOKABLE void back();

    [[nodiscard]] int depth() const;
    [[nodiscard]] QQuickItem *currentPage() const;
    // The pages, bottom first.
    [[nodiscard]] QList<QQuickItem *> pages() const;
    [[nodiscard]] QString name() const { return m_name; }

    // The navigator holding a page or dialog, or none.
    [[nodiscard]] static Navigator *holding(const QObject *page);
    static NavigatorAttached *qmlAttachedProperties(QObject *object);

signals:
    void stackChanged();
    // A page was pushed, popped or replaced.
    void pagesChanged();

private slots:
    void onStackChanged();
    void watchFocus();
    void keepFocusOnTop();
    void giveOwedFocus();

private:
    friend class NavigatorAttached;

    // Completes when the page or dialog ends; at once for none.
    QCoro::Task<QVariant> waitForEnd(QObject *pageOrDialog);
    QQmlComponent *componentFor(const Route &route);
    [[nodiscard]] const Route *checkedRoute(const QString &name, const QVariantMap &arguments, bool dialog) const;
    QQuickItem *callStack(const char *operation, const QString &route, const QVariantMap &arguments, bool replaceAll,
                          bool immediate);
    void adopt(QObject *pageOrDialog);
    // The new top page takes the focus; while a dialog or sheet that is open holds it, once that has closed.
    void giveFocus(QQuickItem *page);
    void coverPagesBeneath(const QList<QQuickItem *> &stacked) const;
    // Whether the stack still holds the item: one deleted under it stays listed until it notices.
    [[nodiscard]] bool holds(const QQuickItem *page) const;
    void finishWaiter(QObject *page, const QVariant &result);
    void endPage(QQuickItem *page, const QVariant &result);
    void endDialog(QObject *dialog, const QVariant &result);
    void report(const QString &message) const;
    // The newest open popup of the window that is not a dialog of this navigator and closes on Escape,
    // when no such dialog is above it.
    [[nodiscard]] QObject *topEscapablePopup() const;

    QString m_name;
    const RouteTable &m_routes;
    QPointer<QQuickItem> m_stack;
    QMetaObject::Connection m_focusWatch;
    bool m_focusCheckQueued = false;
    // The page pushed while a popup held the focus.
    QPointer<QQuickItem> m_owedFocus;
    QHash<QString, QQmlComponent *> m_components;
    QList<QPointer<QObject>> m_dialogs;
    // Whoever waits on a page or dialog, and the result it ends with.
    QHash<QObject *, PageEnd *> m_waiters;
    QHash<QObject *, QVariant> m_results;
};

} // namespace tessaro
