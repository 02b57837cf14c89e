#pragma once

#include "core/models/catalog/filter_options.h"
#include "core/models/catalog/search_filters.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro::charts {

// The categories dialog's five tabs, in order: categories, film genres, series genres, countries,
// languages.
inline constexpr int kTabCount = 5;
[[nodiscard]] const QStringList &tabLabels();
// The options a tab shows; none for a tab outside the five.
[[nodiscard]] QList<FilterOption> tabOptions(int tab, const SearchFilterOptions &options);
// What a picked option of a tab opens the archive with.
[[nodiscard]] SearchFilters optionFilters(int tab, const FilterOption &option);

// The footer's buttons, left to right: the FAQ, then the three charts.
struct FooterButton {
    QString label;
    // "faq", or the chart's kind.
    QString action;
};
[[nodiscard]] const QList<FooterButton> &footerButtons();

// The dialog's size for a window of `width` × `height`.
[[nodiscard]] double dialogWidth(double windowWidth);
[[nodiscard]] double dialogHeight(double windowHeight);

} // namespace tessaro::charts
