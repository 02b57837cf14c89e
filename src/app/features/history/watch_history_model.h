#pragma once

#include "core/models/playback/watch_history_item.h"
#include "core/models/record_list_model.h"

#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

// The history tab's entries in the repository's order, one row per title or episode.
class WatchHistoryModel : public RecordListModel<WatchHistoryItem> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the history tab's state")

public:
    enum Roles {
        TitleIdRole = Qt::UserRole + 1,
        TitleRole,
        ThumbnailRole,
        FractionRole,     // watched fraction limited to 0 … 1
        SeasonRole,
        EpisodeRole,
        SubtitleRole,     // the narrow row's second line
        EpisodeLabelRole, // the wide card's gold line; empty for none
        PercentRole,      // "40٪", or empty
    };
    Q_ENUM(Roles)

    using RecordListModel::RecordListModel;

    [[nodiscard]] std::optional<WatchHistoryItem> at(int row) const;
    // Drops the rows of the title, only those of the one episode when one is given.
    void removeMatching(const QString &titleId, std::optional<std::pair<qint64, qint64>> episode);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] QString keyOf(const WatchHistoryItem &record) const override { return record.identity(); }
};

} // namespace tessaro
