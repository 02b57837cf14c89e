#pragma once

#include "core/models/catalog/media_item.h"
#include "core/models/playback/top_chart_entry.h"

#include <QString>
#include <QStringList>

namespace tessaro::charts {

// A vote count for a card: "15,432" gives "15.4K", "2,345,678" gives "2.3M"; up to 999 and anything that
// is not a whole number once its commas are gone stays as written.
[[nodiscard]] QString votes(const QString &text);
// A running time in whole minutes as hours and minutes: "142" gives "2h 22m"; anything else stays as
// written.
[[nodiscard]] QString runtime(const QString &text);
// The card's chips in order: the extra, the running time, the release; each when not empty.
[[nodiscard]] QStringList meta(const TopChartEntry &entry);
// The title card a chart row opens the title page with.
[[nodiscard]] MediaItem itemOf(const TopChartEntry &entry);

// The chart of a kind: "series", "boxoffice", and every other kind is the films chart.
[[nodiscard]] QString chartTitle(const QString &kind);
[[nodiscard]] QString chartSubtitle(const QString &kind);

// Columns of the card grid for the width the page has.
[[nodiscard]] int chartColumns(double width);

} // namespace tessaro::charts
