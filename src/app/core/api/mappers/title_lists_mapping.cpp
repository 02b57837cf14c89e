// Elements of a title's download, cast and list-preview lists.
#include "core/api/mappers/lumora_mappers.h"

#include "core/models/catalog/media_url_resolver.h"

namespace tessaro {

using json::Json;

namespace {

// The texts a download link and a quality group share.
template <typename Fields>
void readLinkTexts(const Json &element, Fields &fields)
{
    fields.quality = json::textFormOrEmpty(element, "quality");
    fields.version = json::textFormOrEmpty(element, "version");
    fields.size = json::textFormOrEmpty(element, "size");
    fields.encoder = json::textFormOrEmpty(element, "encoder");
    fields.subtitleType = json::textFormOrEmpty(element, "subtitle_type");
    // Color is the one shared text with a default of its own, and links and quality groups fall
    // back to the same one.
    fields.color = json::firstTextForm(element, {"color"}, DownloadLink::defaultColor());
}

} // namespace

DownloadLink LumoraMappers::downloadLinkFromJson(const Json &element)
{
    DownloadLink::Fields fields;
    readLinkTexts(element, fields);
    // Links and groups read the same key by different rules, so their two readers cannot be
    // swapped: the number 2 is true here but false for a group.
    fields.dubbed = boolFromJson(json::get(element, "dubled"));
    fields.url = json::textFormOrEmpty(element, "url");
    return DownloadLink(std::move(fields));
}

DownloadSeasonGroup LumoraMappers::downloadSeasonFromJson(const Json &element)
{
    // A missing season number becomes 0 and the group is still returned, with an empty list if it
    // has no groups.
    const qint64 season = json::integer(element, "season").value_or(0);
    QList<DownloadQualityGroup> groups;
    if (const Json *elements = json::objectList(element, "groups")) {
        for (const Json &group : *elements)
            groups.append(downloadQualityFromJson(group));
    }
    return DownloadSeasonGroup(season, std::move(groups));
}

DownloadQualityGroup LumoraMappers::downloadQualityFromJson(const Json &element)
{
    DownloadQualityGroup::Fields fields;
    readLinkTexts(element, fields);
    fields.dubbed = groupDubbedFromJson(json::get(element, "dubled"));
    const std::optional<qint64> count = json::integer(element, "episode_count");
    if (const Json *episodes = json::objectList(element, "episodes")) {
        for (const Json &episode : *episodes)
            fields.episodes.append(downloadEpisodeFromJson(episode));
    }
    // A stated count wins even when the list disagrees: episode_count 12 with 10 links gives 12.
    // Without a stated count the result is 10.
    fields.episodeCount = count.value_or(fields.episodes.size());
    return DownloadQualityGroup(std::move(fields));
}

DownloadEpisodeLink LumoraMappers::downloadEpisodeFromJson(const Json &element)
{
    // An episode without a number gets 0 and stays in the list, so it also counts in the fallback
    // of downloadQualityFromJson.
    return DownloadEpisodeLink(json::integer(element, "episode").value_or(0), json::textFormOrEmpty(element, "title"),
                               json::textFormOrEmpty(element, "url"));
}

// A link's flag: any number but 0, or the text true (any letter case) or 1.
bool LumoraMappers::boolFromJson(const Json *value)
{
    if (!value)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    // Reading as double covers whole numbers and fractions alike: 0 and 0.0 are false, 0.5 and -1
    // are true.
    if (value->is_number())
        return value->get<double>() != 0.0;
    // The remaining kinds are compared by their text form without trimming, so "TRUE" is true,
    // while "yes" and " 1" are false.
    const QString text = json::textForm(*value);
    return text.toLower() == u"true" || text == u"1";
}

// A quality group's flag: true, the text true (any letter case), or a value written exactly 1.
bool LumoraMappers::groupDubbedFromJson(const Json *value)
{
    if (!value)
        return false;
    // There is no separate step for numbers as in boolFromJson: the flag is judged by its written
    // form alone.
    const QString text = json::textForm(*value);
    return text.toLower() == u"true" || text == u"1";
}

CastMember LumoraMappers::castFromJson(const Json &element)
{
    // The character key is preferred, and role is tried after it.
    return CastMember(json::textOrEmpty(element, "name"), json::firstTextForm(element, {"character", "role"}),
                      castImageUrl(element), json::textFormOrEmpty(element, "term_id"));
}

QString LumoraMappers::castImageUrl(const Json &element)
{
    // The order of the keys is the order of preference: with a blank profile and a filled photo,
    // photo is taken. Moving a key changes which picture is shown when an element has several.
    return MediaUrlResolver::resolveCastImage(
        json::firstNonBlank(element, {"profile", "photo", "image", "thumbnail", "poster", "avatar", "img"}));
}

RelatedListPreview LumoraMappers::relatedListPreviewFromJson(const Json &element)
{
    RelatedListPreview::Fields fields;
    fields.id = json::textFormOrEmpty(element, "id");
    fields.title = json::textFormOrEmpty(element, "title");
    fields.authorName = json::textFormOrEmpty(element, "author_name");
    fields.date = json::textFormOrEmpty(element, "date");
    if (const Json *posters = json::list(element, "posters")) {
        // One entry is added for each element, without the filter used for the ids below.
        for (const Json &poster : *posters)
            fields.posters.append(json::textForm(poster));
    }
    if (const Json *postIds = json::list(element, "post_ids")) {
        for (const Json &postId : *postIds) {
            QString id = json::textForm(postId);
            // An id that is empty or "0" is dropped, so 5, 0, 7 becomes 5, 7. Positions in postIds
            // therefore need not match those in the reply or in posters.
            if (!id.isEmpty() && id != u"0")
                fields.postIds.append(std::move(id));
        }
    }
    return RelatedListPreview(std::move(fields));
}

} // namespace tessaro
