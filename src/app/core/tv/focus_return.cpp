#include "focus_return.h"

#include "tv_focus_traversal.h"
#include "tv_focusable_state.h"

#include <QLineF>
#include <QQuickWindow>
#include <QTimer>

#include <limits>

namespace tessaro {

namespace {

QRectF itemSceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

// The visible, enabled tile under `parent` whose centre lies nearest to `centre`.
void nearestTile(QQuickItem *parent, const QPointF &centre, QQuickItem *&best, double &bestDistance)
{
    for (QQuickItem *child : parent->childItems()) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (TvFocusableState::of(child)) {
            const double distance = QLineF(itemSceneRect(child).center(), centre).length();
            if (distance < bestDistance) {
                best = child;
                bestDistance = distance;
            }
        }
        nearestTile(child, centre, best, bestDistance);
    }
}

} // namespace

FocusReturn::FocusReturn(QObject *popup)
    : QObject(popup)
    , m_popup(popup)
{
}

FocusReturn *FocusReturn::qmlAttachedProperties(QObject *popup)
{
    return new FocusReturn(popup);
}

bool FocusReturn::usable(const QQuickItem *item)
{
    return item && item->window() && item->isVisible() && item->isEnabled();
}

QQuickWindow *FocusReturn::window() const
{
    auto *anchor = m_popup ? m_popup->property("parent").value<QQuickItem *>() : nullptr;
    return anchor ? anchor->window() : nullptr;
}

void FocusReturn::remember()
{
    QQuickWindow *shown = window();
    m_holder = shown ? shown->activeFocusItem() : nullptr;
    if (m_holder == (shown ? shown->contentItem() : nullptr))
        m_holder = nullptr;
    m_route = m_holder ? TvFocusTraversal::routeOf(m_holder) : nullptr;
    m_holderRect = m_holder ? itemSceneRect(m_holder) : QRectF();
}

void FocusReturn::giveBack()
{
    QPointer<QQuickWindow> shown = window();
    if (!shown)
        return;
    // Qt moves the focus to the content item when it finalises the close, which may come after this
    // signal: give it back once that is done.
    QPointer<QQuickItem> holder = m_holder;
    QPointer<QQuickItem> route = m_route;
    const QPointF centre = m_holderRect.center();
    QTimer::singleShot(0, shown, [shown, holder, route, centre] {
        QQuickItem *now = shown->activeFocusItem();
        // Focus that fell to nothing, to a hidden item or to a scope around the holder goes back.
        const bool lost = !now || now == shown->contentItem() || !now->isVisible()
                          || (holder && now->isAncestorOf(holder)) || (route && now->isAncestorOf(route));
        if (!lost)
            return;
        if (usable(holder)) {
            holder->forceActiveFocus(Qt::PopupFocusReason);
            return;
        }
        if (!usable(route))
            return;
        QQuickItem *best = nullptr;
        double distance = std::numeric_limits<double>::max();
        nearestTile(route, centre, best, distance);
        if (best)
            best->forceActiveFocus(Qt::PopupFocusReason);
    });
}

} // namespace tessaro
