#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace tessaro {

// The title id of a list item as views and state classes hand it over: a MediaItem, or an object or
// map with an "id"; empty when it has none.
[[nodiscard]] QString titleIdOf(const QVariant &item);

// The arguments of the title route for a list item.
[[nodiscard]] QVariantMap titleRouteArguments(const QVariant &item);

} // namespace tessaro
