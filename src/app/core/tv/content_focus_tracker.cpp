#include "content_focus_tracker.h"

#include <QJSEngine>

namespace tessaro {

ContentFocusTracker &ContentFocusTracker::instance()
{
    static auto *tracker = new ContentFocusTracker; // never released: lives as long as the process
    return *tracker;
}

ContentFocusTracker *ContentFocusTracker::create(QQmlEngine *, QJSEngine *)
{
    ContentFocusTracker *tracker = &instance();
    QJSEngine::setObjectOwnership(tracker, QJSEngine::CppOwnership);
    return tracker;
}

void ContentFocusTracker::track(QQuickItem *node)
{
    if (m_lastNode == node)
        return;
    disconnect(m_destroyed);
    m_lastNode = node;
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
