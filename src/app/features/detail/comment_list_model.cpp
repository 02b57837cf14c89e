/*
 * Implements a flat list model over comments that QML reads through named roles. assign() swaps
 * the whole list in a model reset, while append() inserts at the end; both send countChanged once
 * the rows are in place. data() derives two roles, the joined date line and the numeric vote, and
 * passes the others through.
 */
#include "comment_list_model.h"

#include "title_vote.h"

namespace tessaro {

int CommentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant CommentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const CommentItem &item = m_items.at(index.row());
    switch (role) {
    case IdRole:
        return item.id();
    case AuthorRole:
        return item.author();
    case DateLineRole:
        // Date, two blanks, time.
        return item.date() + QStringLiteral("  ") + item.time();
    case ContentRole:
        return item.content();
    case LikesRole:
        return item.likes();
    case DislikesRole:
        return item.dislikes();
    case UserVoteRole:
        // The service's text becomes the enum's number, so views compare numbers and not the
        // service's words.
        return int(title_vote::fromServiceText(item.userVote()));
    default:
        return {};
    }
}

QHash<int, QByteArray> CommentListModel::roleNames() const
{
    return {{IdRole, "commentId"},   {AuthorRole, "author"},     {DateLineRole, "dateLine"}, {ContentRole, "content"},
            {LikesRole, "likes"},    {DislikesRole, "dislikes"}, {UserVoteRole, "userVote"}};
}

void CommentListModel::assign(const QList<CommentItem> &items)
{
    // The reset runs for an empty list too, which is how the model is cleared.
    beginResetModel();
    m_items = items;
    endResetModel();
    emit countChanged();
}

void CommentListModel::append(const QList<CommentItem> &items)
{
    if (items.isEmpty())
        return;
    // Both ends are inclusive: 10 rows held and 5 arriving give 10 to 14.
    beginInsertRows(QModelIndex(), int(m_items.size()), int(m_items.size() + items.size()) - 1);
    m_items.append(items);
    endInsertRows();
    emit countChanged();
}

} // namespace tessaro
