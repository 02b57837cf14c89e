/*
 * Turns a list item of whichever type a view holds into the arguments that open its title page.
 */
#include "app/navigation/title_route.h"

#include "core/models/catalog/media_item.h"

#include <QJSValue>

namespace tessaro {

QString titleIdOf(const QVariant &item)
{
    if (item.metaType() == QMetaType::fromType<MediaItem>())
        return item.value<MediaItem>().id();
    if (item.metaType() == QMetaType::fromType<QJSValue>())
        return item.value<QJSValue>().property(QStringLiteral("id")).toString();
    // A value that does not convert to a map becomes an empty map here, which gives an empty id.
    return item.toMap().value(QStringLiteral("id")).toString();
}

QVariantMap titleRouteArguments(const QVariant &item)
{
    return {{QStringLiteral("titleId"), titleIdOf(item)}, {QStringLiteral("item"), item}};
}

} // namespace tessaro
