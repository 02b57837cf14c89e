/*
 * Declares the list model behind the watchlist grid, which exposes three values of each title to
 * QML and identifies a row by its title id.
 */
#pragma once

#include "core/models/catalog/media_item.h"
#include "core/models/record_list_model.h"

#include <qqmlregistration.h>

namespace tessaro {

// The bookmarked titles in the repository's order.
class WatchlistModel : public RecordListModel<MediaItem> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the watchlist tab's state")

public:
    enum Roles {
        // Starts above Qt::UserRole to stay clear of Qt's built-in roles.
        TitleIdRole = Qt::UserRole + 1,
        TitleRole,
        PosterRole,
    };
    Q_ENUM(Roles)

    using RecordListModel::RecordListModel;

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] QString keyOf(const MediaItem &record) const override { return record.id(); }
};

} // namespace tessaro
