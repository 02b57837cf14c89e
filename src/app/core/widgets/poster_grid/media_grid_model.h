#pragma once

#include "core/models/catalog/media_item.h"

#include <QAbstractListModel>
#include <QList>
#include <qqmlregistration.h>

namespace tessaro {

// The titles of a poster grid in order; pages are appended, a new search replaces them all.
class MediaGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        ItemRole = Qt::UserRole + 1,
        TitleIdRole,
        TitleRole,
        TitleWithYearRole,
        PosterRole,
        // "7.4/10", or empty without a rating.
        RatingRole,
    };
    Q_ENUM(Roles)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] const QList<MediaItem> &items() const { return m_items; }
    // The title card of row `row`, for a test or a tile's action.
    Q_INVOKABLE QVariant itemAt(int row) const;
    // Replaces the titles by `items`: a list of MediaItem, or a script array of them.
    Q_INVOKABLE void assign(const QVariant &items);

    void append(const QList<MediaItem> &items);
    void replace(const QList<MediaItem> &items);

signals:
    void countChanged();

private:
    QList<MediaItem> m_items;
};

} // namespace tessaro
