#pragma once

#include "core/models/catalog/media_detail.h"
#include "core/models/catalog/season.h"
#include "core/models/playback/post_vote_result.h"
#include "title_info_rows.h"
#include "title_vote.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro::title_page {

// The wide page's poster width for the width available to the page.
[[nodiscard]] double posterWidth(double pageWidth);
// The header band's height: taller below 1050 px, and by how many people rows and a plot it holds.
[[nodiscard]] double headerHeight(double pageWidth, const MediaDetail &detail, bool series);

// The names of a director or writer text, split at Latin and Arabic commas, trimmed, the first four.
[[nodiscard]] QStringList peopleNames(const QString &names);

// The archive page's title for a header chip or an information row: named after the row's caption.
[[nodiscard]] QString archiveTitle(title_info::Kind kind, const QString &value);

// The vote row's figures: the last vote's result when there is one, else the title's own counts.
struct VoteFigures {
    qint64 total = 0;
    std::optional<qint64> percent;
    std::optional<qint64> likes;
    std::optional<qint64> dislikes;
};
[[nodiscard]] VoteFigures voteFigures(const MediaDetail &detail, const std::optional<PostVoteResult> &result);

// A count or, when unknown, an em dash.
[[nodiscard]] QString countText(const std::optional<qint64> &count);
// "80% رضایت براساس (10 رای کاربران)"; empty without a percent.
[[nodiscard]] QString satisfactionLine(const VoteFigures &figures);

// My vote after a vote of `pressed` answered with `result`, given my vote and the total before it.
[[nodiscard]] title_vote::Vote voteAfter(title_vote::Vote myVote, title_vote::Vote pressed, qint64 previousTotal,
                                         const PostVoteResult &result);

// The episode "play the latest" plays: the one the detail names, else the highest episode of the
// highest season that has any; none when no season has episodes.
struct EpisodeChoice {
    qint64 season = 0;
    qint64 episode = 0;
    friend bool operator==(const EpisodeChoice &, const EpisodeChoice &) = default;
};
[[nodiscard]] std::optional<EpisodeChoice> latestEpisode(const MediaDetail &detail, const QList<Season> &seasons);

} // namespace tessaro::title_page
