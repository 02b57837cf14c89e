/*
 * Opens a title's page from a tile by climbing the item tree to the closest item a navigator holds
 * and pushing the title route there.
 */
#include "grid_tile_opener.h"

#include "app/navigation/navigator.h"
#include "core/models/catalog/media_item.h"

namespace tessaro {

Navigator *GridTileOpener::nearestNavigator(const QQuickItem *item)
{
    // The climb begins at the item itself; a null item ends it at once.
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (Navigator *navigator = Navigator::holding(at))
            return navigator;
    }
    return nullptr;
}

bool GridTileOpener::openTitle(QQuickItem *tile, const QVariant &item)
{
    Navigator *navigator = nearestNavigator(tile);
    // Checked before the push, so a value that is not a MediaItem leaves the navigator untouched.
    if (!navigator || !item.canConvert<MediaItem>())
        return false;
    const MediaItem title = item.value<MediaItem>();
    return navigator->push(QString::fromLatin1(routes::kTitle), {{QStringLiteral("titleId"), title.id()},
                                                                 {QStringLiteral("item"), item}}) != nullptr;
}

} // namespace tessaro
