#include "navigator.h"

#include "core/debug/diagnostics_log.h"
#include "core/tv/key_focus_in_view.h"

#include <QCoroSignal>
#include <QJSEngine>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace tessaro {

void NavigatorAttached::setNavigator(Navigator *navigator)
{
    if (m_navigator == navigator)
        return;
    m_navigator = navigator;
    emit navigatorChanged();
}

void NavigatorAttached::setHandlesBack(bool handles)
{
    if (m_handlesBack == handles)
        return;
    m_handlesBack = handles;
    emit handlesBackChanged();
}

void NavigatorAttached::done(const QVariant &result)
{
    QObject *owner = parent();
    if (!m_navigator || !owner)
        return;
    if (auto *page = qobject_cast<QQuickItem *>(owner); page && m_navigator->pages().contains(page))
        m_navigator->endPage(page, result);
    else
        m_navigator->endDialog(owner, result);
}

Navigator::Navigator(QString name, const RouteTable &routes, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_routes(routes)
{
}

Navigator::~Navigator()
{
    // Nobody waits forever on a navigator that is gone.
    const QList<QObject *> waiting = m_waiters.keys();
    for (QObject *page : waiting)
        finishWaiter(page, {});
}

NavigatorAttached *Navigator::qmlAttachedProperties(QObject *object)
{
    return new NavigatorAttached(object);
}

Navigator *Navigator::holding(const QObject *page)
{
    auto *attached = qobject_cast<NavigatorAttached *>(qmlAttachedPropertiesObject<Navigator>(page, false));
    return attached ? attached->navigator() : nullptr;
}

void Navigator::setStack(QQuickItem *stack)
{
    if (m_stack == stack)
        return;
    if (m_stack)
        disconnect(m_stack.data(), nullptr, this, nullptr);
    m_stack = stack;
    // Components belong to the engine of the stack they were made for.
    qDeleteAll(m_components);
    m_components.clear();
    // Every push and pop changes the depth; a replace changes the current item. StackView has no
    // public C++ type, so its notifications are connected by signature.
    if (stack) {
        connect(stack, SIGNAL(depthChanged()), this, SLOT(onStackChanged()));
        connect(stack, SIGNAL(currentItemChanged()), this, SLOT(onStackChanged()));
        connect(stack, &QQuickItem::windowChanged, this, &Navigator::watchFocus);
    }
    watchFocus();
    emit stackChanged();
}

void Navigator::report(const QString &message) const
{
    DiagnosticsLog::log(QStringLiteral("navigation"), m_name + QStringLiteral(": ") + message);
}

const Route *Navigator::checkedRoute(const QString &name, const QVariantMap &arguments, bool dialog) const
{
    const Route *route = m_routes.find(name);
    if (!route) {
        report(QStringLiteral("no route %1").arg(DiagnosticsLog::clip(name, 80)));
        return nullptr;
    }
    if (route->dialog != dialog) {
        report(QStringLiteral("route %1 is %2").arg(name, route->dialog ? QStringLiteral("a dialog") : QStringLiteral("a page")));
        return nullptr;
    }
    if (const std::optional<QString> refusal = RouteTable::refusal(*route, arguments)) {
        report(*refusal);
        return nullptr;
    }
    return route;
}

QQmlComponent *Navigator::componentFor(const Route &route)
{
    if (QQmlComponent *known = m_components.value(route.name))
        return known;
    QQmlEngine *engine = m_stack ? qmlEngine(m_stack.data()) : nullptr;
    if (!engine) {
        report(QStringLiteral("no view to open %1 in").arg(route.name));
        return nullptr;
    }
    auto *component = new QQmlComponent(engine, route.component, QQmlComponent::PreferSynchronous, this);
    if (component->isError()) {
        report(QStringLiteral("route %1 does not load: %2").arg(route.name, component->errorString().trimmed()));
        delete component;
        return nullptr;
    }
    m_components.insert(route.name, component);
    return component;
}

QQuickItem *Navigator::callStack(const char *operation, const QString &name, const QVariantMap &arguments,
                                 bool replaceAll, bool immediate)
{
    const Route *route = checkedRoute(name, arguments, false);
    QQmlComponent *component = route ? componentFor(*route) : nullptr;
    if (!component)
        return nullptr;
    // Qt 6.4's StackView takes pages only through its QML methods.
    QJSEngine *engine = qmlEngine(m_stack.data());
    QJSValue view = engine->toScriptValue(static_cast<QObject *>(m_stack.data()));
    QJSValueList call;
    if (replaceAll)
        call << QJSValue(QJSValue::NullValue);
    call << engine->toScriptValue(static_cast<QObject *>(component)) << engine->toScriptValue(arguments);
    if (immediate) {
        const QMetaObject *meta = m_stack->metaObject();
        const QMetaEnum operations = meta->enumerator(meta->indexOfEnumerator("Operation"));
        call << QJSValue(operations.keyToValue("Immediate"));
    }
    const QJSValue made = view.property(QLatin1String(operation)).callWithInstance(view, call);
    auto *page = qobject_cast<QQuickItem *>(made.toQObject());
    if (!page) {
        report(QStringLiteral("route %1 did not open%2").arg(name, made.isError() ? QStringLiteral(": ") + made.toString() : QString()));
        return nullptr;
    }
    adopt(page);
    return page;
}

void Navigator::adopt(QObject *pageOrDialog)
{
    if (auto *attached = qobject_cast<NavigatorAttached *>(qmlAttachedPropertiesObject<Navigator>(pageOrDialog, true)))
        attached->setNavigator(this);
    connect(pageOrDialog, &QObject::destroyed, this, [this, pageOrDialog] { finishWaiter(pageOrDialog, m_results.take(pageOrDialog)); });
}

QQuickItem *Navigator::push(const QString &route, const QVariantMap &arguments)
{
    if (!m_stack) {
        report(QStringLiteral("no stack to push %1 on").arg(route));
        return nullptr;
    }
    QQuickItem *page = callStack("push", route, arguments, false, false);
    giveFocus(page);
    return page;
}

QQuickItem *Navigator::replace(const QString &route, const QVariantMap &arguments)
{
    if (!m_stack) {
        report(QStringLiteral("no stack to replace with %1").arg(route));
        return nullptr;
    }
    QQuickItem *page = callStack("replace", route, arguments, false, false);
    giveFocus(page);
    return page;
}

QQuickItem *Navigator::replaceAll(const QString &route, const QVariantMap &arguments, bool immediate)
{
    if (!m_stack) {
        report(QStringLiteral("no stack to replace with %1").arg(route));
        return nullptr;
    }
    return callStack("replace", route, arguments, true, immediate);
}

void Navigator::pop(const QVariant &result)
{
    if (QQuickItem *top = currentPage(); top && depth() > 1)
        endPage(top, result);
}

void Navigator::endPage(QQuickItem *page, const QVariant &result)
{
    const QList<QQuickItem *> stacked = pages();
    const qsizetype index = stacked.indexOf(page);
    if (index <= 0)
        return;
    m_results.insert(page, result);
    popTo(stacked.at(index - 1));
}

void Navigator::popTo(QQuickItem *page)
{
    if (!m_stack || !page)
        return;
    QJSEngine *engine = qmlEngine(m_stack.data());
    QJSValue view = engine->toScriptValue(static_cast<QObject *>(m_stack.data()));
    view.property(QStringLiteral("pop")).callWithInstance(view, {engine->toScriptValue(static_cast<QObject *>(page))});
}

QCoro::Task<QVariant> Navigator::waitForEnd(QObject *pageOrDialog)
{
    if (!pageOrDialog)
        co_return QVariant();
    auto *end = new PageEnd(this);
    m_waiters.insert(pageOrDialog, end);
    const QVariant result = co_await qCoro(end, &PageEnd::ended);
    co_return result;
}

QCoro::Task<QVariant> Navigator::pushAndWait(QString route, QVariantMap arguments)
{
    return waitForEnd(push(route, arguments));
}

QObject *Navigator::showDialog(const QString &name, const QVariantMap &arguments)
{
    const Route *route = checkedRoute(name, arguments, true);
    if (!route)
        return nullptr;
    if (!m_stack) {
        report(QStringLiteral("no view to show %1 over").arg(name));
        return nullptr;
    }
    QQmlComponent *component = componentFor(*route);
    if (!component)
        return nullptr;
    QObject *dialog = component->beginCreate(qmlContext(m_stack.data()));
    if (!dialog) {
        report(QStringLiteral("dialog %1 did not open: %2").arg(name, component->errorString().trimmed()));
        return nullptr;
    }
    // A child of the stack's view, which outlives it. A popup finds its window through the item it
    // is made in.
    dialog->setParent(m_stack.data());
    dialog->setProperty("parent", QVariant::fromValue(m_stack.data()));
    component->setInitialProperties(dialog, arguments);
    component->completeCreate();
    // A dialog destroys itself once closed; its parent keeps the collector away meanwhile.
    QJSEngine::setObjectOwnership(dialog, QJSEngine::JavaScriptOwnership);
    adopt(dialog);
    m_dialogs.removeAll(nullptr);
    m_dialogs.append(dialog);
    dialog->setProperty("visible", true);
    return dialog;
}

QCoro::Task<QVariant> Navigator::showDialogAndWait(QString route, QVariantMap arguments)
{
    return waitForEnd(showDialog(route, arguments));
}

void Navigator::endDialog(QObject *dialog, const QVariant &result)
{
    // The first end counts: a click on a dialog that is fading out, done or dismissed, changes nothing.
    if (m_results.contains(dialog) || dialog->property("closing").toBool())
        return;
    m_results.insert(dialog, result);
    dialog->setProperty("visible", false);
}

QList<QObject *> Navigator::openDialogs() const
{
    QList<QObject *> open;
    for (const QPointer<QObject> &dialog : m_dialogs) {
        if (dialog && dialog->property("visible").toBool() && !dialog->property("closing").toBool())
            open << dialog.data();
    }
    return open;
}

QObject *Navigator::topEscapablePopup() const
{
    QQuickWindow *window = m_stack ? m_stack->window() : nullptr;
    if (!window)
        return nullptr;
    // Popup and its overlay are no public C++ types: they are known by their class names. The overlay
    // stacks its popups' items in their order, the newest last.
    constexpr int closeOnEscape = 0x010;
    const QList<QQuickItem *> layers = window->contentItem()->childItems();
    for (QQuickItem *layer : layers) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        const QList<QQuickItem *> items = layer->childItems();
        for (auto it = items.crbegin(); it != items.crend(); ++it) {
            QObject *popup = (*it)->parent();
            if (!popup || !popup->inherits("QQuickPopup") || !popup->property("visible").toBool())
                continue;
            if (m_dialogs.contains(popup))
                return nullptr;
            if (popup->property("closePolicy").toInt() & closeOnEscape)
                return popup;
        }
    }
    return nullptr;
}

void Navigator::back()
{
    // A sheet or menu that closes on Escape never sees the key: the window's back shortcut takes it.
    if (QObject *popup = topEscapablePopup()) {
        QMetaObject::invokeMethod(popup, "close");
        return;
    }
    const QList<QObject *> dialogs = openDialogs();
    if (!dialogs.isEmpty()) {
        QObject *newest = dialogs.last();
        auto *attached = qobject_cast<NavigatorAttached *>(qmlAttachedPropertiesObject<Navigator>(newest, false));
        if (attached && attached->handlesBack())
            emit attached->backRequested();
        else
            endDialog(newest, {});
        return;
    }
    QQuickItem *page = currentPage();
    if (!page)
        return;
    auto *attached = qobject_cast<NavigatorAttached *>(qmlAttachedPropertiesObject<Navigator>(page, false));
    if (attached && attached->handlesBack()) {
        emit attached->backRequested();
        return;
    }
    pop();
}

int Navigator::depth() const
{
    return m_stack ? m_stack->property("depth").toInt() : 0;
}

QQuickItem *Navigator::currentPage() const
{
    return m_stack ? m_stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

QList<QQuickItem *> Navigator::pages() const
{
    QList<QQuickItem *> stacked;
    if (!m_stack)
        return stacked;
    QJSEngine *engine = qmlEngine(m_stack.data());
    QJSValue view = engine->toScriptValue(static_cast<QObject *>(m_stack.data()));
    const QJSValue get = view.property(QStringLiteral("get"));
    const int count = depth();
    for (int index = 0; index < count; ++index)
        stacked << qobject_cast<QQuickItem *>(get.callWithInstance(view, {QJSValue(index)}).toQObject());
    return stacked;
}

bool Navigator::holds(const QQuickItem *page) const
{
    // StackView makes its pages its children.
    return page && m_stack && m_stack->childItems().contains(page);
}

void Navigator::giveFocus(QQuickItem *page)
{
    QQuickWindow *window = page ? page->window() : nullptr;
    if (!window)
        return;
    // An open popup keeps the keys until it closes; one that is closing would give them back to what
    // held them, maybe on the page now covered. A popup's item is a child of the window's overlay, the
    // popup its parent.
    for (QQuickItem *item = window->activeFocusItem(); item; item = item->parentItem()) {
        QObject *owner = item->parent();
        if (owner && owner->inherits("QQuickPopup") && owner->property("opened").toBool()) {
            m_owedFocus = page;
            // After the popup's own hand-back, which it queues on the same signal.
            connect(owner, SIGNAL(closed()), this, SLOT(giveOwedFocus()), Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
            return;
        }
    }
    page->forceActiveFocus(Qt::OtherFocusReason);
}

void Navigator::giveOwedFocus()
{
    QQuickItem *page = m_owedFocus.data();
    m_owedFocus = nullptr;
    if (holds(page) && page == currentPage())
        giveFocus(page);
}

void Navigator::watchFocus()
{
    disconnect(m_focusWatch);
    QQuickWindow *window = m_stack ? m_stack->window() : nullptr;
    if (!window)
        return;
    // Pages walked by keys keep their focus in view, in whichever window shows them.
    KeyFocusInView::install(*window);
    m_focusWatch = connect(window, &QQuickWindow::activeFocusItemChanged, this, [this] {
        // Looked at once the change is over: the focus may be moving because a page is being destroyed.
        if (m_focusCheckQueued)
            return;
        m_focusCheckQueued = true;
        QMetaObject::invokeMethod(this, &Navigator::keepFocusOnTop, Qt::QueuedConnection);
    });
}

void Navigator::keepFocusOnTop()
{
    m_focusCheckQueued = false;
    QQuickWindow *window = m_stack ? m_stack->window() : nullptr;
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    QQuickItem *top = currentPage();
    if (!focused || !holds(top) || focused == top || top->isAncestorOf(focused))
        return;
    // On the stack itself (a covered page's items are disabled, so a request for one of them stops there)
    // or on a page that is no longer on top.
    if (focused == m_stack || m_stack->isAncestorOf(focused))
        top->forceActiveFocus(Qt::OtherFocusReason);
}

void Navigator::coverPagesBeneath(const QList<QQuickItem *> &stacked) const
{
    for (qsizetype index = 0; index < stacked.size(); ++index) {
        if (holds(stacked.at(index)))
            stacked.at(index)->setEnabled(index == stacked.size() - 1);
    }
}

void Navigator::onStackChanged()
{
    const QList<QQuickItem *> stacked = pages();
    coverPagesBeneath(stacked);
    // A page that left the stack ends for whoever waits on it, even while its exit transition runs.
    const QList<QObject *> waiting = m_waiters.keys();
    for (QObject *page : waiting) {
        auto *item = qobject_cast<QQuickItem *>(page);
        if (item && !stacked.contains(item))
            finishWaiter(page, m_results.take(page));
    }
    emit pagesChanged();
}

void Navigator::finishWaiter(QObject *page, const QVariant &result)
{
    PageEnd *end = m_waiters.take(page);
    m_results.remove(page);
    if (!end)
        return;
    emit end->ended(result);
    end->deleteLater();
}

} // namespace tessaro
