/*
 * Answers QML's reads of a bookmarked title's id, name and poster, and gives an empty value for a
 * missing row or an unknown role.
 */
#include "watchlist_model.h"

namespace tessaro {

QVariant WatchlistModel::data(const QModelIndex &index, int role) const
{
    const MediaItem *record = recordAt(index);
    if (!record)
        return {};
    switch (role) {
    case TitleIdRole: return record->id();
    case TitleRole: return record->title();
    case PosterRole: return record->posterUrl();
    default: return {};
    }
}

QHash<int, QByteArray> WatchlistModel::roleNames() const
{
    return {{TitleIdRole, "titleId"}, {TitleRole, "title"}, {PosterRole, "posterUrl"}};
}

} // namespace tessaro
