#pragma once

#include <QObject>
#include <QQuickItem>

namespace tessaro {

// What the scroll helpers read of QML items they know only by their properties.
[[nodiscard]] inline double numberProperty(const QObject *object, const char *name)
{
    return object->property(name).toDouble();
}

[[nodiscard]] inline bool isFlickable(const QQuickItem *item)
{
    return item && item->inherits("QQuickFlickable");
}

} // namespace tessaro
