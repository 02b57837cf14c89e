#include "home_card_model.h"

namespace tessaro {

HomeCardModel::HomeCardModel(QList<MediaItem> items, QObject *parent)
    : QAbstractListModel(parent)
    , m_items(std::move(items))
{
}

int HomeCardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant HomeCardModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MediaItem &item = m_items.at(index.row());
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(item);
    case TitleIdRole:
        return item.id();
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
