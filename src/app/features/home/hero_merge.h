#pragma once

#include "core/models/catalog/media_detail.h"
#include "core/models/catalog/media_item.h"

#include <QString>

namespace tessaro::home {

// The hero item to show: the home page's item completed from the title's detail. The item's own values
// win, except the plot and the vote count, where a non-blank value of the detail wins; the season and
// part badges are dropped. Without a detail, the item itself.
[[nodiscard]] MediaItem mergeHeroItem(const MediaItem &item, const MediaDetail *detail);

// The hero's logo: the item's own, else the detail's, else empty.
[[nodiscard]] QString heroLogoUrl(const MediaItem &item, const MediaDetail *detail);

} // namespace tessaro::home
