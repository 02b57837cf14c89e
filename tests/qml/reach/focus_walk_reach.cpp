#include "focus_walk_reach.h"

#include "control_reach.h"

#include <QPropertyAnimation>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <utility>

namespace tessaro::testing {

namespace {

// Enough for the longest focus chain of any view, so a walk that never comes back still ends.
constexpr int kMostSteps = 60;

struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

constexpr Step kTab{Qt::Key_Tab, Qt::NoModifier, "Tab"};
constexpr Step kBacktab{Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"};
constexpr Step kArrows[] = {{Qt::Key_Down, Qt::NoModifier, "Down"},
                            {Qt::Key_Up, Qt::NoModifier, "Up"},
                            {Qt::Key_Left, Qt::NoModifier, "Left"},
                            {Qt::Key_Right, Qt::NoModifier, "Right"}};

bool scrolling(const QQuickItem *item)
{
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (at->property("moving").toBool() || at->property("flicking").toBool())
            return true;
        for (const auto *animation : at->findChildren<QPropertyAnimation *>(Qt::FindDirectChildrenOnly)) {
            if (animation->state() == QAbstractAnimation::Running)
                return true;
        }
    }
    return false;
}

// The part of the scene that the window and the clipping items around `item` leave to show it in.
QRectF roomFor(const QQuickItem *item)
{
    QRectF room(QPointF(0, 0), item->window()->size());
    for (const QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->clip())
            room = room.intersected(ControlReach::sceneRect(at));
    }
    return room;
}

// Whether as much of the item shows as its room has space for, along both axes.
bool inSight(const QQuickItem *item)
{
    const QRectF whole = ControlReach::sceneRect(item);
    const QRectF room = roomFor(item);
    const QRectF shown = whole.intersected(room);
    // A focused tile that grows a little past its clip (its focus scale) is still in sight.
    const auto fits = [](double shownExtent, double wholeExtent, double roomExtent) {
        return shownExtent + std::max(2.0, wholeExtent * 0.05) >= std::min(wholeExtent, roomExtent);
    };
    return !shown.isEmpty() && fits(shown.width(), whole.width(), room.width()) && fits(shown.height(), whole.height(), room.height());
}

class Walk {
public:
    explicit Walk(QQuickWindow &window)
        : m_window(window)
    {
    }

    // Presses the key once; the item that has the focus once everything has settled.
    QQuickItem *press(const Step &step)
    {
        QTest::keyClick(&m_window, step.key, step.modifiers);
        // Two frames for the moves a key starts after the next one, then their scrolls.
        for (int frame = 0; frame < 2; ++frame) {
            QSignalSpy drawn(&m_window, &QQuickWindow::afterAnimating);
            m_window.update();
            (void)drawn.wait(1000);
        }
        // A scroll still running at the limit leaves the focus where it is, which the check then reports.
        (void)QTest::qWaitFor([&] { return !m_window.activeFocusItem() || !scrolling(m_window.activeFocusItem()); }, 2000);
        QQuickItem *focused = m_window.activeFocusItem();
        if (focused && focused != m_window.contentItem() && !inSight(focused)) {
            const QRectF room = roomFor(focused);
            m_problems << QStringLiteral("after %1: %2 is out of sight of its room at %3,%4 %5×%6")
                              .arg(QString::fromLatin1(step.name), ControlReach::describe(focused))
                              .arg(room.x())
                              .arg(room.y())
                              .arg(room.width())
                              .arg(room.height());
        }
        return focused;
    }

    // Presses the key until the focus is back where it started or stops moving.
    void along(const Step &step, QQuickItem *start)
    {
        QQuickItem *previous = start;
        for (int count = 0; count < kMostSteps; ++count) {
            QQuickItem *now = press(step);
            if (!now || now == start || now == previous)
                return;
            previous = now;
        }
    }

    QStringList problems() { return std::exchange(m_problems, {}); }

private:
    QQuickWindow &m_window;
    QStringList m_problems;
};

QQuickItem *firstTabStop(QQuickItem *view)
{
    for (QQuickItem *control : ControlReach::controls(view)) {
        if (control->activeFocusOnTab() && control->isVisible())
            return control;
    }
    return nullptr;
}

} // namespace

QStringList FocusWalkReach::problems(QQuickItem *view) const
{
    QQuickWindow *window = view->window();
    if (!window)
        return {QStringLiteral("the view is in no window")};
    QQuickItem *start = window->activeFocusItem();
    if (!start || !view->isAncestorOf(start)) {
        if (QQuickItem *first = firstTabStop(view))
            first->forceActiveFocus(Qt::TabFocusReason);
        start = window->activeFocusItem();
    }
    Walk walk(*window);
    walk.along(kTab, start);
    walk.along(kBacktab, window->activeFocusItem());
    for (const Step &arrow : kArrows)
        walk.along(arrow, window->activeFocusItem());
    return walk.problems();
}

} // namespace tessaro::testing
