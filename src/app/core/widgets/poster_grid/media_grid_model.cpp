/*
 * Serves a flat list of titles to a view by row and role, and tells the view of each change to it.
 * New pages go through append(), which announces only the added rows, so the tiles already there
 * stay; a new list goes through replace(), which resets the model. Changes must stay between the
 * begin and end calls, or attached views lose track of the rows.
 */
#include "core/widgets/poster_grid/media_grid_model.h"

#include "core/utils/rating_format.h"

namespace tessaro {

int MediaGridModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a title, and titles have no children.
    return parent.isValid() ? 0 : count();
}

QVariant MediaGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const MediaItem &item = m_items.at(index.row());
    switch (role) {
    case ItemRole: return QVariant::fromValue(item);
    case TitleIdRole: return item.id();
    case TitleRole: return item.title();
    case TitleWithYearRole: return item.cardTitleWithYear();
    case PosterRole: return item.posterUrl();
    case RatingRole:
        return item.imdbRating() ? formatRating(*item.imdbRating()) + QStringLiteral("/10") : QString();
    default: return {};
    }
}

QHash<int, QByteArray> MediaGridModel::roleNames() const
{
    return {{ItemRole, "item"},         {TitleIdRole, "titleId"},   {TitleRole, "title"},
            {TitleWithYearRole, "titleWithYear"}, {PosterRole, "posterUrl"}, {RatingRole, "ratingText"}};
}

QVariant MediaGridModel::itemAt(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return QVariant::fromValue(m_items.at(row));
}

void MediaGridModel::assign(const QVariant &items)
{
    // Only a variant holding exactly this list type is copied whole. Anything else is read entry
    // by entry, where entries that are no titles drop out and a value that is no list leaves the
    // grid empty.
    if (items.canConvert<QList<MediaItem>>() && items.metaType() == QMetaType::fromType<QList<MediaItem>>()) {
        replace(items.value<QList<MediaItem>>());
        return;
    }
    QList<MediaItem> titles;
    for (const QVariant &entry : items.toList()) {
        if (entry.canConvert<MediaItem>())
            titles.append(entry.value<MediaItem>());
    }
    replace(titles);
}

void MediaGridModel::append(const QList<MediaItem> &items)
{
    if (items.isEmpty())
        return;
    // The last row is inclusive: 10 titles added to 20 are rows 20 to 29. An empty page would give
    // a last row before the first, hence the return above.
    beginInsertRows(QModelIndex(), count(), count() + int(items.size()) - 1);
    m_items.append(items);
    endInsertRows();
    emit countChanged();
}

void MediaGridModel::replace(const QList<MediaItem> &items)
{
    // Going from empty to empty resets nothing; an equal list that is not empty still does.
    if (items.isEmpty() && m_items.isEmpty())
        return;
    beginResetModel();
    m_items = items;
    endResetModel();
    emit countChanged();
}

} // namespace tessaro
