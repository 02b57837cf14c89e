// Title cards from the four shapes of title JSON.
#include "core/api/mappers/lumora_mappers.h"

#include "core/utils/media_title.h"

namespace tessaro {

using json::Json;

// The type comes from the row itself here, whereas the slider and updated-series mappers fix it.
MediaItem LumoraMappers::fromQueryItem(const Json &row)
{
    MediaItem::Fields fields;
    fields.id = postId(row);
    readCardTitles(row, fields);
    // The key is chosen before its value is read as a number, so a "year" that is present but
    // unreadable does not give way to "release_year".
    fields.year = json::textFormInteger(json::firstPresent(row, {"year", "release_year", "release"}));
    fields.imdbRating = json::numberOrRealText(json::get(row, "imdb_rate"));
    fields.badge = json::text(row, "badge");
    fields.seasonLabel = json::nonEmptyText(row, "season");
    fields.part = json::nonEmptyText(row, "part");
    fields.posterUrl = mediaUrl(json::get(row, "thumbnail"));
    fields.type = postType(row);
    return MediaItem(std::move(fields));
}

// Fills the wide artwork, logo, genres and plot that a query row's card goes without. It sets no
// season or part.
MediaItem LumoraMappers::fromSlider(const Json &row)
{
    MediaItem::Fields fields;
    fields.id = postId(row);
    fields.logoUrl = logoOrNull(row);
    readCardTitles(row, fields);
    fields.year = json::textFormInteger(json::get(row, "release_year"));
    fields.imdbRating = json::numberOrRealText(json::get(row, "imdb_rate"));
    fields.badge = json::text(row, "badge");
    fields.posterUrl = mediaUrl(json::get(row, "thumbnail"));
    fields.backdropUrl = mediaUrl(json::get(row, "wallpaper"));
    fields.genres = parseGenres(json::get(row, "genres"));
    // Fixed for slider rows: a "postType" in the row is not consulted.
    fields.type = MediaItem::movie();
    fields.plot = decodeOrNull(json::textFormOrNone(json::get(row, "plot")));
    return MediaItem(std::move(fields));
}

// Close to the slider mapping, but with season and part in place of badge, genres and plot.
MediaItem LumoraMappers::fromUpdatedSeries(const Json &row)
{
    MediaItem::Fields fields;
    fields.id = postId(row);
    fields.logoUrl = logoOrNull(row);
    readCardTitles(row, fields);
    fields.year = json::textFormInteger(json::get(row, "release_year"));
    fields.imdbRating = json::numberOrRealText(json::get(row, "imdb_rate"));
    fields.seasonLabel = json::nonEmptyText(row, "season");
    fields.part = json::nonEmptyText(row, "part");
    fields.posterUrl = mediaUrl(json::get(row, "thumbnail"));
    fields.backdropUrl = mediaUrl(json::get(row, "wallpaper"));
    // Fixed as well, so these cards are series whatever the row says.
    fields.type = MediaItem::series();
    return MediaItem(std::move(fields));
}

// The header of a title page. Its titles are taken as sent: no entity decoding, the Persian one untrimmed.
MediaItem LumoraMappers::fromSingle(const Json &title)
{
    const std::optional<QString> persian = json::textFormOrNone(json::firstPresent(title, {"fa_title", "fa_name"}));
    const std::optional<QString> english = json::textFormOrNone(json::get(title, "en_title"));
    const QString plain = json::textOrEmpty(title, "title");

    MediaItem::Fields fields;
    fields.id = postId(title);
    fields.logoUrl = logoOrNull(title);
    // The display title is weighed from all three titles, whereas the Persian title below is
    // settled separately and may stay unset.
    fields.title = MediaTitle::preferEnglish(english, persian, plain);
    // An empty Persian title counts as none. The plain title then serves if it has Persian in it:
    // a plain "Dune" leaves titleFa unset.
    if (persian && !persian->isEmpty())
        fields.titleFa = persian;
    else if (MediaTitle::hasPersian(plain))
        fields.titleFa = plain;
    fields.year = json::textFormInteger(json::get(title, "release_year"));
    fields.imdbRating = json::numberOrRealText(json::get(title, "imdb_rate"));
    // The title object keeps its badge under another key than the cards do, and its season label
    // comes from the latest episode.
    fields.badge = json::text(title, "quality_badge");
    fields.seasonLabel = json::textFormOrNone(json::get(title, "latest_episode"));
    fields.posterUrl = mediaUrl(json::get(title, "thumbnail"));
    fields.backdropUrl = mediaUrl(json::get(title, "wallpaper"));
    // Genres are kept as sent: unlike parseGenres, this neither decodes entities nor drops empty
    // names.
    if (const Json *genres = json::list(title, "genres")) {
        for (const Json &genre : *genres)
            fields.genres.append(json::textForm(genre));
    }
    fields.type = postType(title);
    fields.duration = json::text(title, "duration");
    // The Persian storyline wins unless it is blank; the text is decoded, unlike the titles above.
    fields.plot = decodeOrNull(json::firstNonBlank(title, {"storyline_fa", "storyline"}));
    fields.imdbVotes = json::textFormOrNone(json::get(title, "imdb_votes"));
    fields.satisfaction = json::integer(title, "satisfaction");
    // Just the first country is shown. The check for an empty list must stay, as front() on an
    // empty array is undefined.
    if (const Json *countries = json::list(title, "countries"); countries && !countries->empty())
        fields.country = json::textForm(countries->front());
    return MediaItem(std::move(fields));
}

// Stricter than the home page, which skips rows that are not objects: here one such row throws and
// the cards already mapped are lost with it.
QList<MediaItem> LumoraMappers::itemsFromRows(const Json *rows, std::string_view listKey)
{
    QList<MediaItem> items;
    const Json *list = rows ? json::asList(*rows, listKey) : nullptr;
    if (!list)
        return items;
    items.reserve(qsizetype(list->size()));
    for (const Json &row : *list) {
        MediaItem item = fromQueryItem(json::objectElement(row, listKey));
        // The id is tested after mapping, because postId decides which of several keys supplies
        // it.
        if (!item.id().isEmpty())
            items.append(std::move(item));
    }
    return items;
}

} // namespace tessaro
