#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <qqmlregistration.h>

class QKeyEvent;

namespace tessaro {

// Arrow-key focus movement between TvFocusable tiles. Left, Right, Up and Down keep their physical
// meaning in right-to-left layouts: Left moves to the tile on the left.
//
// A page declares its route root with `TvFocusTraversal.route: true`; movement never leaves the nearest
// such root around the focused item (the window's content item when there is none), and an arrow key
// at an edge is consumed, so focus stays; the route tells of it (edgeReached), for a view that hands
// the focus on to a route beside it. TvFocusable tiles move on arrow keys themselves; the route root
// also moves focus for arrow keys that other focused items leave unhandled.
class TvFocusTraversal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to a route root: TvFocusTraversal.route")
    QML_ATTACHED(TvFocusTraversal)
    Q_PROPERTY(bool route READ isRoute WRITE setRoute NOTIFY routeChanged)

public:
    explicit TvFocusTraversal(QObject *attachee);
    static TvFocusTraversal *qmlAttachedProperties(QObject *attachee);

    [[nodiscard]] bool isRoute() const { return m_route; }
    void setRoute(bool route);

    // The arrow key's direction as Qt::Key_Left/Right/Up/Down, or 0 for any other key or a key with
    // modifiers (Alt+Left is the back action); keypad arrows count.
    [[nodiscard]] static int direction(const QKeyEvent &event);
    // The route root that limits movement from `item`.
    [[nodiscard]] static QQuickItem *routeOf(QQuickItem *item);
    // The nearest tile in `direction` from `from`, within the route of `from`; null at an edge.
    [[nodiscard]] static QQuickItem *nearest(QQuickItem *from, int direction);
    // Moves focus to nearest(from, direction); tells whether focus moved. At an edge the route of `from`
    // reports edgeReached.
    static bool move(QQuickItem *from, int direction);

signals:
    void routeChanged();
    // An arrow key found no tile further in `direction` (Qt::Key_Left/Right/Up/Down) inside this route.
    void edgeReached(int direction);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickItem> m_root;
    bool m_route = false;
};

} // namespace tessaro
