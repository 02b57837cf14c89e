#pragma once

#include "core/api/json/json_read.h"
#include "core/models/playback/artist_profile.h"
#include "core/models/playback/comment_records.h"
#include "core/models/playback/faq_entry.h"
#include "core/models/playback/paged_result.h"
#include "core/models/playback/player_stream.h"
#include "core/models/playback/watch_history_item.h"

#include <QList>

#include <string_view>

namespace tessaro {

// Turns the service's comment, play-link, history, chart, artist and FAQ replies into records. Pure, and
// built on the reading rules of LumoraMappers. A key read with a fixed kind that holds another kind
// throws json::JsonTypeError.
class PlaybackMappers {
public:
    using Json = json::Json;

    // A page of comments from the reply body: its "data" object, or the body itself without one.
    [[nodiscard]] static CommentsPage commentsPageFromJson(const Json &body);
    [[nodiscard]] static CommentItem commentFromJson(const Json &comment);

    // The stream from the play link's "data" object. Only http and https addresses become sources and
    // subtitles; a stream left with none has an empty streamUrl.
    [[nodiscard]] static PlayerStream fromPlayResponse(const Json &data);

    // A row of the service's history feeds: "progress_percent" is a percentage, the title is decoded
    // and the thumbnail resolved.
    [[nodiscard]] static WatchHistoryItem watchHistoryFromJson(const Json &row);
    // A row of the local watch history (or of another source in its style): "progress" is the fraction
    // itself, "progress_percent" above 1 a percentage; title and thumbnail are used as stored.
    [[nodiscard]] static WatchHistoryItem localWatchHistoryFromJson(const Json &row);

    // A chart or directory page from the reply body and the page that was asked for. A body that is no
    // object gives the failed empty page; "page", "total_pages" and "rank" of another kind than a
    // number throw.
    [[nodiscard]] static TopChartPage topChartFromJson(const Json &body, qint64 requestedPage);
    [[nodiscard]] static ArtistPage artistsFromJson(const Json &body, qint64 requestedPage);
    // An artist's page from the reply's "data" object.
    [[nodiscard]] static ArtistProfile artistProfileFromJson(const Json &data);
    // The questions and answers of the FAQ body, those without a question left out.
    [[nodiscard]] static QList<FaqEntry> faqsFromJson(const Json &body);

private:
    using Keys = json::Keys;

    static QList<StreamSource> sourcesFromPlayJson(const Json &data);
    static QList<StreamSource> parseSourceList(const Json &value);
    static QList<StreamSource> parseQualityObject(const Json &data);
    static QList<SubtitleTrack> subtitlesFromSourceMap(const Json &object);
    static QList<SubtitleTrack> subtitlesFromJson(const Json *value);

    // The row objects of a chart, directory or FAQ body.
    static QList<const Json *> routeItems(const Json &body);
    // How a chart or directory body pages, with the number of rows a full page holds.
    static PagedResultInfo pagingFromJson(const Json &body, qint64 requestedPage, qsizetype rows, qsizetype pageSize);
};

} // namespace tessaro
