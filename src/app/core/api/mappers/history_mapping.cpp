// Rows of the watch history: the service's feeds and the client's own list.
#include "core/api/mappers/playback_mappers.h"

#include "core/api/mappers/lumora_mappers.h"
#include "core/api/mappers/playback_reading.h"
#include "core/api/media_url_resolver.h"
#include "core/utils/html_text.h"

namespace tessaro {

namespace {

using json::Json;

std::optional<double> number(const Json &row, std::string_view key)
{
    const Json *value = mapping::numberAt(row, key);
    return value ? std::optional<double>(value->get<double>()) : std::nullopt;
}

} // namespace

WatchHistoryItem PlaybackMappers::watchHistoryFromJson(const Json &row)
{
    WatchHistoryItem::Fields fields;
    fields.postId = LumoraMappers::postId(row);
    fields.title = decodeHtmlEntities(mapping::firstText(row, {"title", "subtitle"}).value_or(QString()));
    fields.posterUrl = MediaUrlResolver::resolve(json::textFormOrNone(json::get(row, "thumbnail")));
    fields.progress = number(row, "progress_percent").value_or(0) / 100;
    fields.season = json::integer(row, "season").value_or(0);
    fields.episode = json::integer(row, "episode").value_or(0);
    return WatchHistoryItem(std::move(fields));
}

WatchHistoryItem PlaybackMappers::localWatchHistoryFromJson(const Json &row)
{
    WatchHistoryItem::Fields fields;
    fields.postId = LumoraMappers::postId(row);
    fields.title = json::text(row, "title").value_or(QString());
    fields.posterUrl = mapping::firstText(row, {"thumbnail", "posterUrl"}).value_or(QString());
    if (const std::optional<double> percent = number(row, "progress_percent"))
        fields.progress = *percent > 1 ? *percent / 100 : *percent;
    else
        // The client writes the fraction itself; scaling it would show 0.5 % as 50 %.
        fields.progress = number(row, "progress").value_or(0);
    fields.season = json::integer(row, "season").value_or(0);
    fields.episode = json::integer(row, "episode").value_or(0);
    return WatchHistoryItem(std::move(fields));
}

} // namespace tessaro
