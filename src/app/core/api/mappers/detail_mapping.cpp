// A title page's data from the single-title object.
#include "core/api/mappers/lumora_mappers.h"

#include "core/models/catalog/media_url_resolver.h"

namespace tessaro {

using json::Json;

namespace {

// Assembles everything a title page shows from one JSON object. fromSingleDetail runs several
// mappers over that same object and uses mapEach to turn each nested list into records, an absent
// list giving an empty one. extraMetaFromJson gathers the optional facts, trying alternative key
// spellings in a fixed order.
template <typename Record, typename Mapper>
QList<Record> mapEach(const Json *elements, Mapper mapper)
{
    QList<Record> records;
    if (!elements)
        return records;
    records.reserve(qsizetype(elements->size()));
    for (const Json &element : *elements)
        records.append(mapper(element));
    return records;
}

} // namespace

MediaDetail LumoraMappers::fromSingleDetail(const Json &title)
{
    MediaDetail::Fields fields;
    fields.item = fromSingle(title);
    fields.extra = extraMetaFromJson(title);
    fields.canDownload = json::flag(title, "can_download");
    // The record type is written out because it appears only in the return type of mapEach and
    // cannot be deduced from the arguments.
    fields.downloadRows = mapEach<DownloadLink>(json::objectList(title, "download_rows"), &downloadLinkFromJson);
    fields.downloadSeasons = mapEach<DownloadSeasonGroup>(json::objectList(title, "download_seasons"), &downloadSeasonFromJson);
    fields.cast = mapEach<CastMember>(json::objectList(title, "actors"), &castFromJson);
    fields.related = itemsFromRows(json::get(title, "related"), "related");
    fields.relatedLists = mapEach<RelatedListPreview>(json::objectList(title, "related_lists"), &relatedListPreviewFromJson);
    fields.voteCount = json::integer(title, "vote_count").value_or(0);
    fields.inWatchlist = json::flag(title, "in_watchlist");
    fields.trailerUrl = json::textFormOrEmpty(title, "trailer_url");
    fields.trailerFileUrl = json::textFormOrEmpty(title, "trailer_file_url");
    // A blank "logo_image" does not hide a usable "logo". The logo passes through the resolver,
    // whereas the two trailer addresses above are stored as received.
    fields.logoUrl = MediaUrlResolver::resolve(json::firstNonBlank(title, {"logo_image", "logo"}));
    return MediaDetail(std::move(fields));
}

// Fields for which no key gives a value stay unset instead of becoming empty text, so a caller can
// tell that a fact is absent.
DetailExtraMeta LumoraMappers::extraMetaFromJson(const Json &title)
{
    const auto listText = [&title](std::string_view key) { return optArrayText(json::get(title, key)); };

    DetailExtraMeta::Fields fields;
    fields.director = listText("director");
    fields.writer = listText("writer");
    fields.producer = listText("producer");
    fields.composer = listText("composer");
    fields.editor = listText("editor");
    fields.language = listText("language");
    // The second spelling is read only when the first gave nothing; the two are not merged.
    if (!fields.language)
        fields.language = listText("languages");
    fields.release = json::firstNonBlank(title, {"release", "release_year"});
    // Blank values are passed over: with "status" holding one space and "state" holding "ended",
    // the result is "ended". When several keys are filled, the leftmost wins.
    fields.status = json::firstNonBlank(title, {"status", "Status", "series_status", "broadcast_status", "state"});
    fields.network = listText("network");
    // The fallback key is read as a single text form, not through listText, so a list stored there
    // would appear as its JSON text. The same holds for "air_days" below.
    if (!fields.network)
        fields.network = json::firstNonBlank(title, {"broadcast_network"});
    fields.airDays = listText("days");
    if (!fields.airDays)
        fields.airDays = json::firstNonBlank(title, {"air_days"});
    fields.parentalGuide = json::firstNonBlank(title, {"parentalguide", "parental_guide", "age_rating"});
    fields.criticsRate = json::firstNonBlank(title, {"critics_rate", "criticsRate"});
    fields.rottenTomatoes = json::firstNonBlank(title, {"rottentomatoes_score", "rotten_tomatoes", "rottentomatoesScore"});
    fields.dubbingAgents = listText("dubbing_agents");
    if (!fields.dubbingAgents)
        fields.dubbingAgents = listText("dubbingAgents");
    fields.episode = pickInt(title, {"part", "Part", "episode", "episode_number", "last_part", "last_episode"});
    fields.season = pickInt(title, {"season", "Season", "season_number", "series_season", "last_season"});
    fields.seasonName =
        json::firstNonBlank(title, {"seasonName", "season_name", "nameSeason", "name_season", "seasonTitle", "season_title"});
    fields.awardsSummary = json::firstNonBlank(title, {"awards_summary", "awardsSummary", "awards"});
    return DetailExtraMeta(std::move(fields));
}

} // namespace tessaro
