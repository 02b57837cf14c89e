/*
 * Declares the list model that holds a chart's entries: QML reads them through roles, C++ code
 * through rows(). append() is the one way to change the list, so a row keeps its number once it is
 * in.
 */
#pragma once

#include "core/models/playback/top_chart_entry.h"

#include <QAbstractListModel>
#include <QList>
#include <qqmlregistration.h>

namespace tessaro {

// A chart's rows as they came, page after page; a row on two pages is there twice.
class TopChartModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the chart's state")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // A new role needs an entry in roleNames() and a case in data() as well.
    enum Roles { RankRole = Qt::UserRole + 1, TitleRole, PosterRole, RatingRole, VotesRole, MetaRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    // Refers to the live list, so an entry reference taken from it must not be kept across an
    // append().
    [[nodiscard]] const QList<TopChartEntry> &rows() const { return m_rows; }
    void append(const QList<TopChartEntry> &rows);

signals:
    void countChanged();

private:
    QList<TopChartEntry> m_rows;
};

} // namespace tessaro
