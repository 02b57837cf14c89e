#pragma once

#include <QObject>
#include <qqmlregistration.h>

namespace tessaro {

// The wide history grid for the width W the layout gives it: cards in n columns over the usable
// width W − 56, 16 apart, each 164/283 as high as it is wide.
class HistoryGridMetrics {
    Q_GADGET
    QML_VALUE_TYPE(historyGridMetrics)
    Q_PROPERTY(double usableWidth READ usableWidth CONSTANT)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
    Q_PROPERTY(double cardHeight READ cardHeight CONSTANT)

public:
    static constexpr double kSideInsets = 56;
    static constexpr double kGap = 16;
    static constexpr double kColumnWidth = 300;
    static constexpr int kMaxColumns = 8;

    HistoryGridMetrics() = default;
    [[nodiscard]] static HistoryGridMetrics from(double width);

    [[nodiscard]] double usableWidth() const { return m_usableWidth; }
    [[nodiscard]] int columns() const { return m_columns; }
    [[nodiscard]] double cardWidth() const { return m_cardWidth; }
    [[nodiscard]] double cardHeight() const { return 164 * m_cardWidth / 283; }

private:
    double m_usableWidth = 0;
    int m_columns = 1;
    double m_cardWidth = 0;
};

// The watchlist grid for a grid width w: cells at most 190 wide plus their 12 px gap, so ceil(w / 202)
// columns of equal width, each cell 69/40 as high as it is wide.
class WatchlistGridMetrics {
    Q_GADGET
    QML_VALUE_TYPE(watchlistGridMetrics)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(double cellWidth READ cellWidth CONSTANT)
    Q_PROPERTY(double cellHeight READ cellHeight CONSTANT)

public:
    static constexpr double kMaxCellWidth = 190;
    static constexpr double kGap = 12;

    WatchlistGridMetrics() = default;
    [[nodiscard]] static WatchlistGridMetrics from(double width);

    [[nodiscard]] int columns() const { return m_columns; }
    [[nodiscard]] double cellWidth() const { return m_cellWidth; }
    [[nodiscard]] double cellHeight() const { return m_cellWidth * 69 / 40; }

private:
    int m_columns = 1;
    double m_cellWidth = 0;
};

// QML's way to both: HistoryTabMetrics.historyGrid(width), HistoryTabMetrics.watchlistGrid(width).
class HistoryTabMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] tessaro::HistoryGridMetrics historyGrid(double width) const
    {
        return HistoryGridMetrics::from(width);
    }
    Q_INVOKABLE [[nodiscard]] tessaro::WatchlistGridMetrics watchlistGrid(double width) const
    {
        return WatchlistGridMetrics::from(width);
    }
};

} // namespace tessaro
