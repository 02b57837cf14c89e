#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

namespace tessaro {

// A list model of immutable records that replaces its rows in place: rows whose key stays keep their
// delegates (so focus and scroll survive a reload); only the rows that differ are removed, moved,
// inserted or changed. Subclasses name the key and the roles.
template <typename Record>
class RecordListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] const QList<Record> &records() const { return m_rows; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    void replace(const QList<Record> &next)
    {
        QSet<QString> kept;
        for (const Record &record : next)
            kept.insert(keyOf(record));
        for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
            if (!kept.contains(keyOf(m_rows.at(row))))
                removeRange(row, row);
        }
        for (int row = 0; row < int(next.size()); ++row) {
            const Record &wanted = next.at(row);
            const int found = indexOf(keyOf(wanted), row);
            if (found < 0) {
                beginInsertRows(QModelIndex(), row, row);
                m_rows.insert(row, wanted);
                rowInserted(row);
                endInsertRows();
                continue;
            }
            if (found != row) {
                beginMoveRows(QModelIndex(), found, found, QModelIndex(), row);
                m_rows.move(found, row);
                rowMoved(found, row);
                endMoveRows();
            }
            if (!(m_rows.at(row) == wanted)) {
                m_rows[row] = wanted;
                rowChanged(row);
                emit dataChanged(index(row), index(row));
            }
        }
        // Left over: later copies of a key.
        if (m_rows.size() > next.size())
            removeRange(int(next.size()), int(m_rows.size()) - 1);
    }

protected:
    [[nodiscard]] virtual QString keyOf(const Record &record) const = 0;

    // For subclasses that keep something per row beside the records: each runs once the records show the
    // change and before the views hear of it.
    virtual void rowInserted(int /*row*/) {}
    virtual void rowsRemoved(int /*first*/, int /*last*/) {}
    virtual void rowMoved(int /*from*/, int /*to*/) {}
    virtual void rowChanged(int /*row*/) {}

    [[nodiscard]] const Record *recordAt(const QModelIndex &at) const
    {
        if (!at.isValid() || at.row() < 0 || at.row() >= m_rows.size())
            return nullptr;
        return &m_rows.at(at.row());
    }

private:
    [[nodiscard]] int indexOf(const QString &key, int from) const
    {
        for (int row = from; row < int(m_rows.size()); ++row) {
            if (keyOf(m_rows.at(row)) == key)
                return row;
        }
        return -1;
    }

    void removeRange(int first, int last)
    {
        beginRemoveRows(QModelIndex(), first, last);
        m_rows.remove(first, last - first + 1);
        rowsRemoved(first, last);
        endRemoveRows();
    }

    QList<Record> m_rows;
};

} // namespace tessaro
