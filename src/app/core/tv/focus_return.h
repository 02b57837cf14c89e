#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <qqmlregistration.h>

namespace tessaro {

// Gives the keyboard focus back when a popup closes, however it closes: to the item that held it when
// the popup opened, or, when that item is gone or hidden, to the tile of its route nearest to where it
// was. Nothing moves when the focus has found a place of its own meanwhile (a page the popup opened).
// Qt leaves the focus on the window's content item, where arrow keys reach no tile.
//
// Attached to a Popup, which calls it from its own handlers (Popup is no public C++ type to connect to):
// `onAboutToShow: FocusReturn.remember()` and `onClosed: FocusReturn.giveBack()`.
class FocusReturn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to a popup: FocusReturn.remember() and FocusReturn.giveBack()")
    QML_ATTACHED(tessaro::FocusReturn)

public:
    explicit FocusReturn(QObject *popup);
    static FocusReturn *qmlAttachedProperties(QObject *popup);

    // Whether `item` is a place the focus can be given back to: in a window, visible and enabled.
    [[nodiscard]] static bool usable(const QQuickItem *item);

    // Notes where the focus is, as the popup is about to show.
    Q_INVOKABLE void remember();
    // Gives the focus back, once the popup has closed.
    Q_INVOKABLE void giveBack();

private:
    [[nodiscard]] QQuickWindow *window() const;

    QPointer<QObject> m_popup;
    QPointer<QQuickItem> m_holder;
    // Where the holder was, for when it is gone by the time the popup closes.
    QPointer<QQuickItem> m_route;
    QRectF m_holderRect;
};

} // namespace tessaro
