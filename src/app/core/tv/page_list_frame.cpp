#include "page_list_frame.h"

#include "quick_properties.h"
#include "tv_focus_traversal.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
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
    disconnect(m_modelWatch);
    const QMetaMethod modelChanged = view ? signalOf(view, "modelChanged()") : QMetaMethod();
    if (modelChanged.isValid())
        m_modelWatch = connect(view, modelChanged, this, metaObject()->method(metaObject()->indexOfSlot("wireModel()")));
    rewire();
    // The model is read only when it is set: while the page is torn down the view may still name
    // one that is gone.
    if (isComponentComplete())
        wireModel();
    emit viewChanged();
}

void PageListFrame::componentComplete()
{
    QQuickItem::componentComplete();
    rewire();
    wireModel();
}

void PageListFrame::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged || change == ItemSceneChange)
        rewire();
}

QQuickItem *PageListFrame::focusedRow() const
{
    QQuickWindow *shownIn = window();
    QQuickItem *focused = shownIn ? shownIn->activeFocusItem() : nullptr;
    auto *content = m_view ? m_view->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!focused || !content || !content->isAncestorOf(focused))
        return nullptr;
    QQuickItem *row = focused;
    while (row->parentItem() != content)
        row = row->parentItem();
    return row;
}

int PageListFrame::indexOf(const QQuickItem *row) const
{
    int index = -1;
    QMetaObject::invokeMethod(m_view, "indexAt", Q_RETURN_ARG(int, index),
                              Q_ARG(qreal, row->x() + row->width() / 2), Q_ARG(qreal, row->y() + row->height() / 2));
    return index;
}

void PageListFrame::followFocus()
{
    QQuickItem *row = focusedRow();
    // The margin around the screen comes and goes with the focus.
    schedulePlace();
    if (!row)
        return;
    const int index = indexOf(row);
    // The current row is the one the view keeps when it scrolls away, so the focus stays with it.
    if (index >= 0)
        m_view->setProperty("currentIndex", index);
}

bool PageListFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress
        && TvFocusTraversal::direction(*static_cast<QKeyEvent *>(event)) != 0)
        bringBackFocusedRow();
    return false;
}

bool PageListFrame::focusedRowNear(double shownTop, double shownBottom) const
{
    const QQuickItem *row = focusedRow();
    if (!row)
        return false;
    const QRectF at = row->mapRectToItem(this, row->boundingRect());
    const double screen = shownBottom - shownTop;
    return at.bottom() >= shownTop - screen && at.top() <= shownBottom + screen;
}

bool PageListFrame::neighboursMade(const QQuickItem *row, int index) const
{
    auto *content = m_view->property("contentItem").value<QQuickItem *>();
    const QList<QQuickItem *> made = content ? content->childItems() : QList<QQuickItem *>();
    return std::any_of(made.begin(), made.end(), [&](const QQuickItem *other) {
        if (other == row)
            return false;
        const int at = indexOf(other);
        return at >= 0 && std::abs(at - index) == 1;
    });
}

void PageListFrame::bringBackFocusedRow()
{
    QQuickItem *row = focusedRow();
    QQuickItem *page = row ? scroller() : nullptr;
    if (!page)
        return;
    const int index = m_view->property("currentIndex").toInt();
    if (index < 0 || m_view->property("count").toInt() < 2 || neighboursMade(row, index))
        return;
    // The view lays its rows out around the focused one again: where it kept that row while the page
    // was elsewhere is only its estimate, and may even lie on the screen over other rows.
    constexpr int kCentre = 1;
    QMetaObject::invokeMethod(m_view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, kCentre));
    const auto [shownTop, shownBottom] = shownSpan();
    const double placed = row->y() - numberProperty(m_view, "originY");
    const double low = numberProperty(page, "originY") - numberProperty(page, "topMargin");
    const double centred = placed - ((shownBottom - shownTop) - row->height()) / 2 - shownTop;
    page->setProperty("contentY", std::max(low, numberProperty(page, "contentY") + centred));
    m_placing = true;
    place();
    m_placing = false;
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
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
}

void PageListFrame::wireModel()
{
    for (const QMetaObject::Connection &link : std::as_const(m_modelLinks))
        disconnect(link);
    m_modelLinks.clear();
    auto *model = m_view ? qobject_cast<QAbstractItemModel *>(m_view->property("model").value<QObject *>()) : nullptr;
    if (!model)
        return;
    // Connected after the view's own, so the view has the change when it is asked to lay it out.
    auto layout = [this] {
        if (m_view)
            QMetaObject::invokeMethod(m_view, "forceLayout");
    };
    m_modelLinks.append(connect(model, &QAbstractItemModel::rowsInserted, this, layout));
    m_modelLinks.append(connect(model, &QAbstractItemModel::rowsRemoved, this, layout));
    m_modelLinks.append(connect(model, &QAbstractItemModel::rowsMoved, this, layout));
    m_modelLinks.append(connect(model, &QAbstractItemModel::modelReset, this, layout));
    m_modelLinks.append(connect(model, &QAbstractItemModel::layoutChanged, this, layout));
}

void PageListFrame::rewire()
{
    unwire();
    if (!isComponentComplete())
        return;
    // Anything that moves the frame against the viewports around it, or the viewports themselves.
    for (QQuickItem *ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        m_links.append(connect(ancestor, &QQuickItem::yChanged, this, &PageListFrame::followScroll));
        m_links.append(connect(ancestor, &QQuickItem::heightChanged, this, &PageListFrame::schedulePlace));
        m_links.append(connect(ancestor, &QQuickItem::parentChanged, this, [this] { rewire(); }));
    }
    if (QQuickWindow *shownIn = window()) {
        m_links.append(connect(shownIn, &QQuickWindow::activeFocusItemChanged, this, &PageListFrame::followFocus));
        m_window = shownIn;
        shownIn->installEventFilter(this);
    }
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
        if (!isFlickable(ancestor) && !ancestor->clip() && ancestor->parentItem())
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
        if (isFlickable(ancestor) && ancestor->property("interactive").toBool()
            && numberProperty(ancestor, "contentHeight") > ancestor->height() + kTolerance)
            return ancestor;
    }
    return nullptr;
}

void PageListFrame::followScroll()
{
    // Placed at once rather than at the next polish: the rows a scroll brings are then made while the
    // window still waits for its next frame, not after that frame has begun.
    if (!m_placing && isComponentComplete())
        settle();
}

void PageListFrame::updatePolish()
{
    settle();
}

void PageListFrame::settle()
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
        // The view moved its origin under rows it left in place: the page moves with it, also when the
        // view moved its own content along (the frame puts that back below). At the list's start the
        // frame shows the true start instead.
        if (std::abs(shift) >= kTolerance && m_offset > 0) {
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
    // While the keys walk rows on the screen, half a screen more on either side is made at once, so an
    // arrow key always finds the next row made, however fast it repeats. Scrolled by the pointer, the
    // screen alone is made (and the view's own cache beyond it over later frames): a key then brings the
    // page back to the focused row first.
    const double margin = focusedRowNear(shownTop, shownBottom) ? (shownBottom - shownTop) / 2 : 0;
    const double top = shownTop - margin;
    const double span = shownBottom - shownTop + 2 * margin;
    m_offset = std::clamp(top, 0.0, std::max(0.0, height() - span));
    m_view->setY(m_offset);
    m_view->setHeight(span);
    m_origin = numberProperty(m_view, "originY");
    const double contentY = m_origin + m_offset;
    if (std::abs(numberProperty(m_view, "contentY") - contentY) >= 1e-6)
        m_view->setProperty("contentY", contentY);
}

} // namespace tessaro
