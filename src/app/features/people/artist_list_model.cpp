/*
 * Serves the stored artists to views row by row, and wraps each change to the list in the model
 * signals that keep attached views in step.
 */
#include "artist_list_model.h"

#include "artist_rules.h"

namespace tessaro {

int ArtistListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a row used as a parent has no children.
    return parent.isValid() ? 0 : count();
}

QVariant ArtistListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const ArtistEntry &entry = m_entries.at(index.row());
    switch (role) {
    case EntryRole: return QVariant::fromValue(entry);
    case EnglishNameRole: return entry.englishName();
    case PersianNameRole: return entry.persianName();
    case ProfessionRole: return people::professionText(entry.career());
    case ImageRole: return entry.imageUrl();
    default: return {};
    }
}

QHash<int, QByteArray> ArtistListModel::roleNames() const
{
    return {{EntryRole, "entry"},
            {EnglishNameRole, "englishName"},
            {PersianNameRole, "persianName"},
            {ProfessionRole, "profession"},
            {ImageRole, "imageUrl"}};
}

void ArtistListModel::append(const QList<ArtistEntry> &entries)
{
    if (entries.isEmpty())
        return;
    // The last row is inclusive: 20 rows plus 10 new ones insert 20 to 29. An empty page would put
    // the last row before the first, hence the early return.
    beginInsertRows(QModelIndex(), count(), count() + int(entries.size()) - 1);
    m_entries.append(entries);
    endInsertRows();
    emit countChanged();
}

void ArtistListModel::clear()
{
    if (m_entries.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    endResetModel();
    // Sent after the reset ends, so listeners read a count of 0.
    emit countChanged();
}

} // namespace tessaro
