#pragma once

#include <QObject>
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

    // Pushes the title page of `item` (a MediaItem) on `navigator`, the page's attached one; false
    // when there is none yet or nothing opened.
    Q_INVOKABLE static bool openTitle(tessaro::Navigator *navigator, const QVariant &item);
};

} // namespace tessaro
