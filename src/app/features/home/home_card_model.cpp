/*
 * Exposes a list of media items to QML under two roles, the whole item and its id; storage and
 * updates are left to the base class.
 */
#include "home_card_model.h"

namespace tessaro {

HomeCardModel::HomeCardModel(QList<MediaItem> items, QObject *parent)
    : RecordListModel(parent)
{
    replace(items);
}

QVariant HomeCardModel::data(const QModelIndex &index, int role) const
{
    const MediaItem *item = recordAt(index);
    // No record at this index gives an invalid QVariant.
    if (!item)
        return {};
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(*item);
    case TitleIdRole:
        return item->id();
    default:
        return {};
    }
}

QHash<int, QByteArray> HomeCardModel::roleNames() const
{
    static const QHash<int, QByteArray> names{{ItemRole, "item"}, {TitleIdRole, "titleId"}};
    return names;
}

} // namespace tessaro
