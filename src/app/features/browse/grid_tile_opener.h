#pragma once

#include <QObject>
#include <QQuickItem>
#include <QVariant>
#include <qqmlregistration.h>

namespace tessaro {

class Navigator;

// What a poster tile without a callback does: the title page on the navigator holding the tile's page.
class GridTileOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The navigator of the nearest page above `item`, or none.
    [[nodiscard]] static Navigator *nearestNavigator(const QQuickItem *item);
    // Pushes the title page of `item` (a MediaItem) there; false when no navigator holds the tile.
    Q_INVOKABLE static bool openTitle(QQuickItem *tile, const QVariant &item);
};

} // namespace tessaro
