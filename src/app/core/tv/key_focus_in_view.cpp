/*
 * Scrolls a newly focused item into view, but only when a key press caused the move. The event
 * filter records whether the latest input was a key or the pointer, and the focus handler reads
 * that flag. A focus wrapper gets the first chance to place its own tile; otherwise the scroll
 * waits for the next frame.
 */
#include "key_focus_in_view.h"

#include "after_frame.h"
#include "ensure_visible.h"
#include "tv_focusable_state.h"

#include "core/theme/theme_tokens.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace tessaro {

namespace {

constexpr auto kObjectName = "tessaroKeyFocusInView";

} // namespace

KeyFocusInView *KeyFocusInView::install(QQuickWindow &window)
{
    // The instance is a direct child of the window under a fixed name, so this lookup keeps a
    // second call from adding another filter and connection.
    if (auto *installed = window.findChild<KeyFocusInView *>(QString::fromLatin1(kObjectName), Qt::FindDirectChildrenOnly))
        return installed;
    return new KeyFocusInView(window);
}

KeyFocusInView::KeyFocusInView(QQuickWindow &window)
    : QObject(&window)
    , m_window(&window)
{
    setObjectName(QString::fromLatin1(kObjectName));
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, &KeyFocusInView::onFocusMoved);
}

bool KeyFocusInView::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        m_byKey = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
        m_byKey = false;
        break;
    default:
        break;
    }
    return false;
}

void KeyFocusInView::onFocusMoved()
{
    QQuickItem *focused = m_window ? m_window->activeFocusItem() : nullptr;
    if (!m_byKey || !focused || focused == m_window->contentItem())
        return;
    if (const TvFocusableState *wrapper = TvFocusableState::of(focused); wrapper && wrapper->ensureVisible())
        return;
    // Once the frame has laid out what the key changed (a delegate made, a section opened).
    afterNextFrame(focused, [window = m_window, item = QPointer<QQuickItem>(focused)] {
        // The focus may move again, or the item be destroyed, before the frame ends, so a stale
        // request is dropped.
        if (window && item && window->activeFocusItem() == item)
            bringIntoView(item, theme::kSpaceXl, TvFocusableState::kScrollDurationMs);
    });
}

} // namespace tessaro
