/*
 * Watches one node item through an event filter and turns its raw key, pointer and focus events
 * into selection, the `active` flag and focus moves. A key goes first to the script hook, then to
 * the activation check, and only a press both leave alone reaches TvFocusTraversal; other events
 * go to handlePointer. Hover and focus changes both end in updateActive. Script handlers may
 * destroy the node or this state, so the order of calls around them matters, and work put off to
 * the next frame holds guarded pointers.
 */
#include "tv_focusable_state.h"

#include "after_frame.h"
#include "content_focus_tracker.h"
#include "ensure_visible.h"
#include "tv_focus_traversal.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QStyleHints>

#include <optional>

namespace tessaro {

namespace {

Q_LOGGING_CATEGORY(lcFocus, "tessaro.tv.focus")

std::optional<TvFocusableState::KeyPhase> phaseOf(const QKeyEvent &event)
{
    // A held key thus reads as KeyDown, any number of KeyRepeat, then one KeyUp. An auto-repeated
    // release gives nullopt, which handleKey ignores before the hook sees it.
    if (event.type() == QEvent::KeyPress)
        return event.isAutoRepeat() ? TvFocusableState::KeyRepeat : TvFocusableState::KeyDown;
    // X11 sends a release before every repeated press; only the real release ends the key.
    if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat())
        return TvFocusableState::KeyUp;
    return std::nullopt;
}

bool reportError(const QJSValue &result, const char *handler)
{
    // A thrown exception comes back from call() as an error value. A handler that merely returns
    // an Error object is treated the same way.
    if (!result.isError())
        return false;
    qCWarning(lcFocus).noquote() << handler << "failed:" << result.toString();
    return true;
}

} // namespace

TvFocusableState::TvFocusableState(QObject *parent)
    : QObject(parent)
{
}

TvFocusableState *TvFocusableState::of(const QQuickItem *item)
{
    if (!item)
        return nullptr;
    auto *state = item->findChild<TvFocusableState *>(QString(), Qt::FindDirectChildrenOnly);
    // A state can be a child of one item and serve another as its node, so being a child is not
    // enough.
    return state && state->node() == item ? state : nullptr;
}

bool TvFocusableState::isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select || key == Qt::Key_Space;
}

void TvFocusableState::setNode(QQuickItem *node)
{
    if (m_node == node)
        return;
    // The old node is detached before m_node changes, or it would go on reporting its focus here.
    // A destroyed node already reads as null and needs no detaching.
    if (m_node) {
        m_node->removeEventFilter(this);
        disconnect(m_node, nullptr, this, nullptr);
    }
    m_node = node;
    // A press belongs to the node it began on; a release on the new node must not complete it.
    m_pressedAt.reset();
    if (node) {
        node->installEventFilter(this);
        connect(node, &QQuickItem::activeFocusChanged, this, &TvFocusableState::onFocusChanged);
        acceptPointer();
    }
    setHovered(false);
    // setHovered updates `active` only when hover changes, so this call covers a difference in
    // focus between the old and new node.
    updateActive();
    emit nodeChanged();
}

void TvFocusableState::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    emit hoveredChanged();
    updateActive();
}

void TvFocusableState::setSelectHandler(const QJSValue &handler)
{
    m_selectHandler = handler;
    // The accepted buttons depend on whether the handler is callable, so they are renewed on each
    // assignment, before the signal.
    acceptPointer();
    emit selectHandlerChanged();
}

// The node itself takes the pointer, through this filter: pointer handlers would add two objects to
// every tile, and a row of cards makes dozens of tiles in one frame.
void TvFocusableState::acceptPointer()
{
    if (!m_node)
        return;
    m_node->setAcceptHoverEvents(true);
    // Without a handler the node accepts no button, so presses go to the items beneath it.
    m_node->setAcceptedMouseButtons(selectable() ? Qt::LeftButton : Qt::NoButton);
    if (!selectable())
        m_pressedAt.reset();
}

void TvFocusableState::setKeyHandler(const QJSValue &handler)
{
    m_keyHandler = handler;
    emit keyHandlerChanged();
}

void TvFocusableState::setAutofocus(bool autofocus)
{
    if (m_autofocus == autofocus)
        return;
    m_autofocus = autofocus;
    emit optionsChanged();
}

void TvFocusableState::setEnsureVisible(bool ensureVisible)
{
    if (m_ensureVisible == ensureVisible)
        return;
    // Read when the node next gains focus; a node that already has it is not scrolled by this
    // change.
    m_ensureVisible = ensureVisible;
    emit optionsChanged();
}

void TvFocusableState::setAlignment(double alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    emit optionsChanged();
}

void TvFocusableState::setTrackContent(bool trackContent)
{
    if (m_trackContent == trackContent)
        return;
    m_trackContent = trackContent;
    emit optionsChanged();
}

void TvFocusableState::componentComplete()
{
    if (!m_autofocus || !m_node)
        return;
    // The lambda copies the QPointer instead of capturing `this`, so a node destroyed before the
    // frame reads as null.
    afterNextFrame(m_node, [node = m_node] { ContentFocusTracker::focusIfUsable(node.data()); });
}

void TvFocusableState::select()
{
    // The handler may close the page that holds this wrapper: nothing of it is touched afterwards.
    QJSValue handler = m_selectHandler;
    // The callers keep to this rule as well: after select(), handleKey and handlePointer return a
    // constant without reading a member.
    reportError(handler.call(), "selectHandler");
}

TvFocusableState::KeyResult TvFocusableState::callKeyHandler(const QKeyEvent &event, KeyPhase phase)
{
    QJSEngine *engine = qjsEngine(this);
    if (!m_keyHandler.isCallable() || !engine)
        return Ignored;
    QJSValue description = engine->newObject();
    description.setProperty(QStringLiteral("key"), event.key());
    description.setProperty(QStringLiteral("modifiers"), static_cast<int>(event.modifiers()));
    description.setProperty(QStringLiteral("text"), event.text());
    description.setProperty(QStringLiteral("phase"), static_cast<int>(phase));
    QJSValue handler = m_keyHandler;
    const QJSValue answer = handler.call({description, engine->toScriptValue(m_node.data())});
    if (reportError(answer, "keyHandler"))
        return Ignored;
    const int result = answer.toInt();
    // undefined converts to 0 (Ignored) and true to 1 (Handled); a number outside the enum, such
    // as 3, counts as Ignored.
    return result == Handled || result == SkipRemainingHandlers ? static_cast<KeyResult>(result) : Ignored;
}

TvFocusableState::KeyResult TvFocusableState::handleKey(const QKeyEvent &event)
{
    const std::optional<KeyPhase> phase = phaseOf(event);
    // A node without a select handler ignores the key here, yet eventFilter still moves focus on
    // its arrow keys.
    if (!selectable() || !phase)
        return Ignored;
    if (const KeyResult hook = callKeyHandler(event, *phase); hook != Ignored)
        return hook;
    // The hook above has seen the release too; activation itself belongs to the press phases.
    if (*phase == KeyUp || !isActivationKey(event.key()))
        return Ignored;
    select();
    return Handled;
}

// A press focuses the node and grabs the pointer; a release over the node selects, unless the press was
// held past the long-press time. Hover is seen, not taken: the items under the node and its ancestors
// still get it.
bool TvFocusableState::handlePointer(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        setHovered(event->type() == QEvent::HoverEnter);
        event->ignore();
        return true;
    case QEvent::HoverMove:
        event->ignore();
        return true;
    case QEvent::MouseButtonPress:
    // Handled like a press: it restarts the timing, and the single release that follows selects
    // once.
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton || !selectable())
            return false;
        m_pressedAt = static_cast<QMouseEvent *>(event)->timestamp();
        m_node->forceActiveFocus(Qt::MouseFocusReason);
        event->accept();
        return true;
    case QEvent::MouseMove:
        if (!m_pressedAt)
            return false;
        event->accept();
        return true;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !m_pressedAt)
            return false;
        const quint64 held = mouse->timestamp() - *m_pressedAt;
        // With an interval of 800 ms, a press at 1000 released at 1799 is a tap and one released
        // at 1800 is not. Only the release position counts, so dragging off the node cancels and
        // returning to it does not.
        const bool tap = held < quint64(QGuiApplication::styleHints()->mousePressAndHoldInterval())
            && m_node->contains(m_node->mapFromScene(mouse->scenePosition()));
        // Cleared before select(), after which this state may be gone.
        m_pressedAt.reset();
        event->accept();
        if (tap && selectable())
            select();
        return true;
    }
    // Another item took the grab, for example a Flickable that began to scroll, so the release
    // will not come here.
    case QEvent::UngrabMouse:
        m_pressedAt.reset();
        return false;
    default:
        return false;
    }
}

bool TvFocusableState::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_node)
        return false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return handlePointer(event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (handleKey(*key) != Ignored) {
        // Both answers stop the key here; Qt has no later platform handling to skip to.
        key->accept();
        return true;
    }
    const int direction = TvFocusTraversal::direction(*key);
    // The key hook has run by now and may have destroyed the node, hence the repeated check.
    if (direction == 0 || key->type() != QEvent::KeyPress || !m_node)
        return false;
    TvFocusTraversal::move(m_node, direction);
    key->accept();
    return true;
}

void TvFocusableState::onFocusChanged()
{
    updateActive();
    // The signal also fires when focus is lost; then only `active` needs updating.
    if (!m_node || !m_node->hasActiveFocus())
        return;
    if (m_trackContent) {
        if (ContentFocusTracker *tracker = ContentFocusTracker::of(m_node))
            tracker->track(m_node);
    }
    if (m_ensureVisible) {
        afterNextFrame(m_node, [self = QPointer(this)] {
            // State, node and alignment are looked up when the frame has passed, since the page
            // may have changed by then.
            if (self && self->m_node)
                tessaro::ensureVisible(self->m_node, self->m_alignment, kScrollDurationMs);
        });
    }
}

void TvFocusableState::updateActive()
{
    // Hovering a node that already has focus leaves the result true, so activeChanged is not
    // emitted again.
    const bool active = m_hovered || (m_node && m_node->hasActiveFocus());
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
}

} // namespace tessaro
