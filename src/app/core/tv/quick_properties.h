#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QQuickItem>

namespace tessaro {

// What the scroll helpers read of QML items they know only by their properties.
[[nodiscard]] inline double numberProperty(const QObject *object, const char *name)
{
    return object->property(name).toDouble();
}

// A signal of an item whose class is Qt's private one (the Flickable's contentXChanged()); invalid when it has none.
[[nodiscard]] inline QMetaMethod signalOf(const QObject *object, const char *signature)
{
    const QMetaObject *meta = object->metaObject();
    return meta->method(meta->indexOfSignal(signature));
}

[[nodiscard]] inline bool isFlickable(const QQuickItem *item)
{
    return item && item->inherits("QQuickFlickable");
}

} // namespace tessaro
