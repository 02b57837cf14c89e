/*
 * Opens a tile's title page by pushing the title route with both the item's id and the item
 * itself.
 */
#include "grid_tile_opener.h"

#include "app/navigation/navigator.h"
#include "core/models/catalog/media_item.h"

namespace tessaro {

bool GridTileOpener::openTitle(Navigator *navigator, const QVariant &item)
{
    // Unconvertible items stop here, as value() would otherwise yield a default-constructed
    // MediaItem.
    if (!navigator || !item.canConvert<MediaItem>())
        return false;
    const MediaItem title = item.value<MediaItem>();
    return navigator->push(QString::fromLatin1(routes::kTitle), {{QStringLiteral("titleId"), title.id()},
                                                                 {QStringLiteral("item"), item}}) != nullptr;
}

} // namespace tessaro
