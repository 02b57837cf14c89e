/*
 * Serves history entries to QML by role and lets the tab's state copy out or drop entries. Raw
 * values come straight from the record, while fraction, percent and the two episode lines are
 * computed on each read by the history text functions.
 */
#include "watch_history_model.h"

#include "history_texts.h"

namespace tessaro {

std::optional<WatchHistoryItem> WatchHistoryModel::at(int row) const
{
    const WatchHistoryItem *record = recordAt(index(row));
    // Returns a copy, so the caller's entry stays valid after the rows change.
    return record ? std::optional<WatchHistoryItem>(*record) : std::nullopt;
}

void WatchHistoryModel::removeMatching(const QString &titleId, std::optional<std::pair<qint64, qint64>> episode)
{
    QList<WatchHistoryItem> kept;
    for (const WatchHistoryItem &record : records()) {
        const bool sameTitle = record.postId() == titleId;
        // Without an episode this holds for every row, leaving the title alone to decide. With
        // season 1, episode 2 given, the same title's episode 3 stays.
        const bool sameEpisode = !episode || (record.season() == episode->first && record.episode() == episode->second);
        if (!(sameTitle && sameEpisode))
            kept.append(record);
    }
    // The remaining rows are gathered first and swapped in together, so the loop never walks a
    // list that is changing.
    replace(kept);
}

QVariant WatchHistoryModel::data(const QModelIndex &index, int role) const
{
    const WatchHistoryItem *record = recordAt(index);
    // An index without a record yields an invalid QVariant.
    if (!record)
        return {};
    switch (role) {
    case TitleIdRole: return record->postId();
    case TitleRole: return record->title();
    case ThumbnailRole: return record->posterUrl();
    case FractionRole: return history::watchedFraction(record->progress());
    case SeasonRole: return record->season();
    case EpisodeRole: return record->episode();
    case SubtitleRole: return history::rowSubtitle(record->season(), record->episode());
    case EpisodeLabelRole: return history::episodeLabel(record->season(), record->episode());
    case PercentRole: return history::percentText(record->progress());
    default: return {};
    }
}

QHash<int, QByteArray> WatchHistoryModel::roleNames() const
{
    return {
        {TitleIdRole, "titleId"},
        {TitleRole, "title"},
        {ThumbnailRole, "thumbnail"},
        {FractionRole, "fraction"},
        {SeasonRole, "season"},
        {EpisodeRole, "episode"},
        {SubtitleRole, "subtitle"},
        {EpisodeLabelRole, "episodeLabel"},
        {PercentRole, "percent"},
    };
}

} // namespace tessaro
