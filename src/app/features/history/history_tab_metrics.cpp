/*
 * Turns an available width into a column count and the width of one cell, with negative space
 * counted as zero.
 */
#include "history_tab_metrics.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

HistoryGridMetrics HistoryGridMetrics::from(double width)
{
    HistoryGridMetrics metrics;
    const double usable = std::max(width - kSideInsets, 0.0);
    metrics.m_usableWidth = usable;
    // A width of 1000 leaves 944, floor(3.15) gives 3 columns, and each card is (944 − 32) / 3 =
    // 304 wide.
    metrics.m_columns = int(std::clamp(std::floor(usable / kColumnWidth), 1.0, double(kMaxColumns)));
    metrics.m_cardWidth = (usable - (metrics.m_columns - 1) * kGap) / metrics.m_columns;
    return metrics;
}

WatchlistGridMetrics WatchlistGridMetrics::from(double width)
{
    WatchlistGridMetrics metrics;
    const double grid = std::max(width, 0.0);
    // A width of 700 gives ceil(3.47) = 4 columns of (700 − 36) / 4 = 166.
    metrics.m_columns = std::max(1, int(std::ceil(grid / (kMaxCellWidth + kGap))));
    metrics.m_cellWidth = std::max((grid - (metrics.m_columns - 1) * kGap) / metrics.m_columns, 0.0);
    return metrics;
}

} // namespace tessaro
