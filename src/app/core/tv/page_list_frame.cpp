#include "page_list_frame.h"

#include <QMetaMethod>
#include <QQuickWindow>
#include <QRectF>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaro {

namespace {

constexpr double kTolerance = 0.5;

double numberProperty(const QObject *object, const char *name)
{
    return object->property(name).toDouble();
}

bool isPageFlickable(const QQuickItem *item)
{
    return item->inherits("QQuickFlickable");
}

QMetaMethod signalOf(const QObject *object, const char *signature)
{
    const QMetaObject *meta = object->metaObject();
    return meta->method(meta->indexOfSignal(signature));
}

} // namespace

PageListFrame::PageListFrame(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The focused row inside stays the frame's own when the focus leaves the list and comes back.
    setFlag(ItemIsFocusScope);
}

PageListFrame::~PageListFrame()
{
    unwire();
}

void PageListFrame::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    m_origin = view ? numberProperty(view, "originY") : 0;
    rewire();
    emit viewChanged();
}

void PageListFrame::componentComplete()
{
    QQuickItem::componentComplete();
    rewire();
}

void PageListFrame::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged || change == ItemSceneChange)
        rewire();
}

void PageListFrame::followFocus()
{
    QQuickWindow *shownIn = window();
    QQuickItem *focused = shownIn ? shownIn->activeFocusItem() : nullptr;
    auto *content = m_view ? m_view->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!focused || !content || !content->isAncestorOf(focused))
        return;
    QQuickItem *row = focused;
    while (row->parentItem() != content)
        row = row->parentItem();
    int index = -1;
    QMetaObject::invokeMethod(m_view, "indexAt", Q_RETURN_ARG(int, index),
                              Q_ARG(qreal, row->x() + row->width() / 2), Q_ARG(qreal, row->y() + row->height() / 2));
    // The current row is the one the view keeps when it scrolls away, so the focus stays with it.
    if (index >= 0)
        m_view->setProperty("currentIndex", index);
}

void PageListFrame::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    schedulePlace();
}

void PageListFrame::schedulePlace()
{
    // What the frame itself moves while it places the view is no reason to place it again.
    if (!m_placing)
        polish();
}

void PageListFrame::unwire()
{
    for (const QMetaObject::Connection &link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
}

void PageListFrame::rewire()
{
    unwire();
    if (!isComponentComplete())
        return;
    // Anything that moves the frame against the viewports around it, or the viewports themselves.
    for (QQuickItem *ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        m_links.append(connect(ancestor, &QQuickItem::yChanged, this, &PageListFrame::schedulePlace));
        m_links.append(connect(ancestor, &QQuickItem::heightChanged, this, &PageListFrame::schedulePlace));
        m_links.append(connect(ancestor, &QQuickItem::parentChanged, this, [this] { rewire(); }));
    }
    if (QQuickWindow *shownIn = window())
        m_links.append(connect(shownIn, &QQuickWindow::activeFocusItemChanged, this, &PageListFrame::followFocus));
    if (m_view) {
        const QMetaMethod schedule = metaObject()->method(metaObject()->indexOfSlot("schedulePlace()"));
        for (const char *signature : {"originYChanged()", "contentHeightChanged()", "contentYChanged()"}) {
            const QMetaMethod notifier = signalOf(m_view, signature);
            if (notifier.isValid())
                m_links.append(connect(m_view, notifier, this, schedule));
        }
    }
    polish();
}

std::pair<double, double> PageListFrame::shownSpan() const
{
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    for (QQuickItem *ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!isPageFlickable(ancestor) && !ancestor->clip() && ancestor->parentItem())
            continue;
        const QRectF shown = ancestor->mapRectToItem(this, QRectF(0, 0, ancestor->width(), ancestor->height()));
        top = std::max(top, shown.top());
        bottom = std::min(bottom, shown.bottom());
    }
    if (QQuickWindow *shownIn = window()) {
        const QRectF screen = mapRectFromScene(QRectF(0, 0, shownIn->width(), shownIn->height()));
        top = std::max(top, screen.top());
        bottom = std::min(bottom, screen.bottom());
    }
    if (!std::isfinite(top) || !std::isfinite(bottom))
        return {0, height()};
    return {top, std::max(top, bottom)};
}

QQuickItem *PageListFrame::scroller() const
{
    for (QQuickItem *ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (isPageFlickable(ancestor) && ancestor->property("interactive").toBool()
            && numberProperty(ancestor, "contentHeight") > ancestor->height() + kTolerance)
            return ancestor;
    }
    return nullptr;
}

void PageListFrame::updatePolish()
{
    if (!m_view)
        return;
    m_placing = true;
    // Placing the view makes rows, which may move the view's estimated origin again; a few rounds
    // settle it.
    for (int round = 0; round < 4; ++round) {
        const double shift = numberProperty(m_view, "originY") - m_origin;
        if (round > 0 && std::abs(shift) < kTolerance)
            break;
        // The view moved its origin under rows it left in place: the page moves with it. At either end
        // of the list the frame shows the true start or end instead.
        const bool untouched = std::abs(numberProperty(m_view, "contentY") - m_contentY) < kTolerance;
        if (std::abs(shift) >= kTolerance && untouched && m_offset > 0 && m_offset < m_maxOffset) {
            if (QQuickItem *page = scroller()) {
                const double low = numberProperty(page, "originY") - numberProperty(page, "topMargin");
                page->setProperty("contentY", std::max(low, numberProperty(page, "contentY") - shift));
            }
        }
        place();
    }
    m_placing = false;
}

void PageListFrame::place()
{
    const auto [shownTop, shownBottom] = shownSpan();
    // Half a screen more on either side is made at once, so an arrow key always finds the next row
    // made, however fast it repeats; the view's own cache beyond that is made over later frames.
    const double margin = (shownBottom - shownTop) / 2;
    const double top = shownTop - margin;
    const double span = shownBottom - shownTop + 2 * margin;
    m_maxOffset = std::max(0.0, height() - span);
    m_offset = std::clamp(top, 0.0, m_maxOffset);
    m_view->setY(m_offset);
    m_view->setHeight(span);
    m_origin = numberProperty(m_view, "originY");
    m_contentY = m_origin + m_offset;
    if (std::abs(numberProperty(m_view, "contentY") - m_contentY) >= 1e-6)
        m_view->setProperty("contentY", m_contentY);
}

} // namespace tessaro
