// Rows of the watch history: the service's feeds and the client's own list.
#include "core/api/mappers/playback_mappers.h"

#include "core/api/mappers/lumora_mappers.h"
#include "core/models/catalog/media_url_resolver.h"
#include "core/utils/html_text.h"

namespace tessaro {

using json::Json;

// Maps watch-history rows from two sources to the same item type, with progress held as a
// fraction. Service rows have HTML entities decoded in the title, the poster resolved and the
// percentage divided by 100, so 45 becomes 0.45. Rows of the client's own list go through
// localWatchHistoryFromJson, which takes title and poster as stored.
WatchHistoryItem PlaybackMappers::watchHistoryFromJson(const Json &row)
{
    WatchHistoryItem::Fields fields;
    fields.postId = LumoraMappers::postId(row);
    fields.title = decodeHtmlEntities(json::firstText(row, {"title", "subtitle"}).value_or(QString()));
    fields.posterUrl = MediaUrlResolver::resolve(json::textFormOrNone(json::get(row, "thumbnail")));
    fields.progress = json::real(row, "progress_percent").value_or(0) / 100;
    fields.season = json::integer(row, "season").value_or(0);
    fields.episode = json::integer(row, "episode").value_or(0);
    return WatchHistoryItem(std::move(fields));
}

WatchHistoryItem PlaybackMappers::localWatchHistoryFromJson(const Json &row)
{
    WatchHistoryItem::Fields fields;
    fields.postId = LumoraMappers::postId(row);
    fields.title = json::textOrEmpty(row, "title");
    fields.posterUrl = json::firstText(row, {"thumbnail", "posterUrl"}).value_or(QString());
    // Values above 1 are read as percentages and the rest as fractions: 45 becomes 0.45, while
    // 0.45 and 1 stay unchanged, 1 meaning fully watched.
    if (const std::optional<double> percent = json::real(row, "progress_percent"))
        fields.progress = *percent > 1 ? *percent / 100 : *percent;
    else
        // The client writes the fraction itself; scaling it would show 0.5 % as 50 %.
        fields.progress = json::real(row, "progress").value_or(0);
    fields.season = json::integer(row, "season").value_or(0);
    fields.episode = json::integer(row, "episode").value_or(0);
    return WatchHistoryItem(std::move(fields));
}

} // namespace tessaro
