/*
 * A flat list model over m_entries, whose rows change only through append and clear. It stores
 * what it is given, repeats included; DesktopArtistsScreenState drops known artists before
 * appending.
 */
#pragma once

#include "core/models/playback/artist_entry.h"

#include <QAbstractListModel>
#include <QList>
#include <qqmlregistration.h>

namespace tessaro {

// The directory's artists in arrival order; pages are appended, a restart empties it.
class ArtistListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the directory's state")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Numbered above Qt::UserRole, which keeps them clear of Qt's own roles.
    enum Roles { EntryRole = Qt::UserRole + 1, EnglishNameRole, PersianNameRole, ProfessionRole, ImageRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_entries.size()); }
    // A live reference: its content changes with the next append or clear.
    [[nodiscard]] const QList<ArtistEntry> &entries() const { return m_entries; }

    void append(const QList<ArtistEntry> &entries);
    void clear();

signals:
    void countChanged();

private:
    QList<ArtistEntry> m_entries;
};

} // namespace tessaro
