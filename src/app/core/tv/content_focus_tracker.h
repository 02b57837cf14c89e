#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace tessaro {

// The window's memory of the last focused content tile, which the shell focuses again after closing
// its menu or an overlay page. It never owns the tile: a destroyed tile reads as none. The composition
// root owns it; QML sees its engine's tracker as ContentFocusTracker.
class ContentFocusTracker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The last tracked tile that gained focus; null at start and once that tile is destroyed.
    Q_PROPERTY(QQuickItem *lastNode READ lastNode NOTIFY lastNodeChanged)

public:
    static constexpr auto kEngineKey = "tessaro.contentFocusTracker";

    explicit ContentFocusTracker(QObject *parent = nullptr);

    // The tracker of the engine that made `context`, or none.
    [[nodiscard]] static ContentFocusTracker *of(const QObject *context);
    static ContentFocusTracker *create(QQmlEngine *engine, QJSEngine *);

    [[nodiscard]] QQuickItem *lastNode() const { return m_lastNode.data(); }
    // Replaces the remembered tile.
    void track(QQuickItem *node);

    // Focuses the remembered tile when it still exists and can take focus; otherwise does nothing.
    Q_INVOKABLE void restore() const;
    // Focuses `item` if it exists, is visible, enabled and in a window; tells whether it did.
    Q_INVOKABLE static bool focusIfUsable(QQuickItem *item);

signals:
    void lastNodeChanged();

private:
    QPointer<QQuickItem> m_lastNode;
    QMetaObject::Connection m_destroyed;
};

} // namespace tessaro
