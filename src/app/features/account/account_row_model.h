#pragma once

#include "core/models/account/support_ticket.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

// One row of the generic layout: a bold title, a grey subtitle shown when non-empty, and for a ticket
// row the ticket it opens.
struct AccountRow {
    QString title;
    QString subtitle;
    std::optional<SupportTicket> ticket;
};

// The rows of the account data page's generic layout. A list of thousands of payments is read a row
// at a time as the view makes its delegates, never copied whole into the view's script.
class AccountRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the account data page owns its rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, SubtitleRole, ActionRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const QList<AccountRow> &rows() const { return m_rows; }
    void assign(QList<AccountRow> rows);

signals:
    void countChanged();

private:
    QList<AccountRow> m_rows;
};

} // namespace tessaro
