/*
 * Serves a list of account rows to QML views one role at a time. assign() replaces the whole list
 * inside a model reset, after which views ask again for roles through data().
 */
#include "account_row_model.h"

#include <utility>

namespace tessaro {

int AccountRowModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AccountRowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const AccountRow &row = m_rows.at(index.row());
    switch (role) {
    case TitleRole:
        return row.title;
    case SubtitleRole:
        return row.subtitle;
    case ActionRole:
        // Tells only whether the row has a ticket; C++ code gets the ticket itself through rows().
        return row.ticket.has_value();
    default:
        return {};
    }
}

QHash<int, QByteArray> AccountRowModel::roleNames() const
{
    return {{TitleRole, "title"}, {SubtitleRole, "subtitle"}, {ActionRole, "action"}};
}

void AccountRowModel::assign(QList<AccountRow> rows)
{
    // Compared before the move, since afterwards m_rows already has the new size and a change
    // could no longer be seen.
    const bool counted = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (counted)
        emit countChanged();
}

} // namespace tessaro
