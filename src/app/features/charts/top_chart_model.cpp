/*
 * Implements a flat list model over chart entries that grows only at its end. QML finds a role by
 * its name from roleNames(), and data() answers it straight from the entry or through the helpers
 * in charts.
 */
#include "top_chart_model.h"

#include "chart_rules.h"

namespace tessaro {

int TopChartModel::rowCount(const QModelIndex &parent) const
{
    // The rows have no children, so a valid parent has none to report.
    return parent.isValid() ? 0 : count();
}

QVariant TopChartModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const TopChartEntry &row = m_rows.at(index.row());
    switch (role) {
    case RankRole: return row.rank();
    case TitleRole: return row.title();
    case PosterRole: return row.posterUrl();
    case RatingRole: return row.rating();
    // In parentheses, or empty without votes.
    case VotesRole: return row.votes().isEmpty() ? QString() : QLatin1Char('(') + charts::votes(row.votes()) + QLatin1Char(')');
    case MetaRole: return charts::meta(row);
    default: return {};
    }
}

QHash<int, QByteArray> TopChartModel::roleNames() const
{
    return {{RankRole, "rank"},     {TitleRole, "title"}, {PosterRole, "posterUrl"},
            {RatingRole, "rating"}, {VotesRole, "votesText"}, {MetaRole, "chips"}};
}

void TopChartModel::append(const QList<TopChartEntry> &rows)
{
    if (rows.isEmpty())
        return;
    // Both ends are inclusive: with 24 rows held and 24 arriving, the new range is 24 to 47.
    beginInsertRows(QModelIndex(), count(), count() + int(rows.size()) - 1);
    m_rows.append(rows);
    endInsertRows();
    emit countChanged();
}

} // namespace tessaro
