#pragma once

#include "core/models/catalog/media_item.h"
#include "core/models/playback/top_chart_entry.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaro::browse {

// The chart a category link points at ("movies", "series" or "boxoffice"), by its path compared whole
// in lower case; none for an advanced search or a link that does not parse.
[[nodiscard]] std::optional<QString> chartKind(const QString &link);

// Chart rows as title cards. Rows without a post id are dropped: they could not open a title page.
[[nodiscard]] QList<MediaItem> chartItems(const QList<TopChartEntry> &rows);

} // namespace tessaro::browse
