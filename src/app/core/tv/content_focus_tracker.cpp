/*
 * Keeps a weak pointer to one tile, replaced through track() and focused again by restore() if it
 * passes focusIfUsable().
 */
#include "content_focus_tracker.h"

#include "engine_services.h"

#include <QJSEngine>

namespace tessaro {

ContentFocusTracker::ContentFocusTracker(QObject *parent)
    : QObject(parent)
{
}

ContentFocusTracker *ContentFocusTracker::of(const QObject *context)
{
    return engineService<ContentFocusTracker>(context);
}

ContentFocusTracker *ContentFocusTracker::create(QQmlEngine *engine, QJSEngine *)
{
    return engineSingleton<ContentFocusTracker>(engine);
}

void ContentFocusTracker::track(QQuickItem *node)
{
    if (m_lastNode == node)
        return;
    // Without this, the later destruction of a replaced tile would still emit lastNodeChanged.
    disconnect(m_destroyed);
    m_lastNode = node;
    // QPointer is cleared before destroyed is emitted, so handlers of the forwarded signal already
    // read lastNode as null.
    if (node)
        m_destroyed = connect(node, &QObject::destroyed, this, &ContentFocusTracker::lastNodeChanged);
    emit lastNodeChanged();
}

void ContentFocusTracker::restore() const
{
    focusIfUsable(m_lastNode.data());
}

bool ContentFocusTracker::focusIfUsable(QQuickItem *item)
{
    if (!item || !item->window() || !item->isVisible() || !item->isEnabled())
        return false;
    item->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace tessaro
