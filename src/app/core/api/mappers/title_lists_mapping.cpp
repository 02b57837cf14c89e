// Elements of a title's download, cast and list-preview lists.
#include "core/api/mappers/lumora_mappers.h"

#include "core/api/media_url_resolver.h"

namespace tessaro {

using json::Json;

DownloadLink LumoraMappers::downloadLinkFromJson(const Json &element)
{
    DownloadLink::Fields fields;
    fields.quality = textOrEmpty(element, "quality");
    fields.version = textOrEmpty(element, "version");
    fields.size = textOrEmpty(element, "size");
    fields.encoder = textOrEmpty(element, "encoder");
    fields.subtitleType = textOrEmpty(element, "subtitle_type");
    fields.color = json::textFormOrNone(json::get(element, "color")).value_or(DownloadLink::defaultColor());
    fields.dubbed = boolFromJson(json::get(element, "dubled"));
    fields.url = textOrEmpty(element, "url");
    return DownloadLink(std::move(fields));
}

DownloadSeasonGroup LumoraMappers::downloadSeasonFromJson(const Json &element)
{
    const qint64 season = json::integer(element, "season").value_or(0);
    QList<DownloadQualityGroup> groups;
    if (const Json *elements = objectList(element, "groups")) {
        for (const Json &group : *elements)
            groups.append(downloadQualityFromJson(group));
    }
    return DownloadSeasonGroup(season, std::move(groups));
}

DownloadQualityGroup LumoraMappers::downloadQualityFromJson(const Json &element)
{
    DownloadQualityGroup::Fields fields;
    fields.quality = textOrEmpty(element, "quality");
    fields.version = textOrEmpty(element, "version");
    fields.size = textOrEmpty(element, "size");
    fields.encoder = textOrEmpty(element, "encoder");
    fields.subtitleType = textOrEmpty(element, "subtitle_type");
    fields.color = json::textFormOrNone(json::get(element, "color")).value_or(DownloadLink::defaultColor());
    fields.dubbed = groupDubbedFromJson(json::get(element, "dubled"));
    const std::optional<qint64> count = json::integer(element, "episode_count");
    if (const Json *episodes = objectList(element, "episodes")) {
        for (const Json &episode : *episodes)
            fields.episodes.append(downloadEpisodeFromJson(episode));
    }
    fields.episodeCount = count.value_or(fields.episodes.size());
    return DownloadQualityGroup(std::move(fields));
}

DownloadEpisodeLink LumoraMappers::downloadEpisodeFromJson(const Json &element)
{
    return DownloadEpisodeLink(json::integer(element, "episode").value_or(0), textOrEmpty(element, "title"),
                               textOrEmpty(element, "url"));
}

// A link's flag: any number but 0, or the text true (any letter case) or 1.
bool LumoraMappers::boolFromJson(const Json *value)
{
    if (!value)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    if (value->is_number())
        return value->get<double>() != 0.0;
    const QString text = json::textForm(*value);
    return text.toLower() == u"true" || text == u"1";
}

// A quality group's flag: true, the text true (any letter case), or a value written exactly 1.
bool LumoraMappers::groupDubbedFromJson(const Json *value)
{
    if (!value)
        return false;
    const QString text = json::textForm(*value);
    return text.toLower() == u"true" || text == u"1";
}

CastMember LumoraMappers::castFromJson(const Json &element)
{
    const Json *character = json::get(element, "character");
    return CastMember(json::text(element, "name").value_or(QString()),
                      json::textFormOrNone(character ? character : json::get(element, "role")).value_or(QString()),
                      castImageUrl(element), textOrEmpty(element, "term_id"));
}

QString LumoraMappers::castImageUrl(const Json &element)
{
    return MediaUrlResolver::resolveCastImage(
        pickString(element, {"profile", "photo", "image", "thumbnail", "poster", "avatar", "img"}));
}

RelatedListPreview LumoraMappers::relatedListPreviewFromJson(const Json &element)
{
    RelatedListPreview::Fields fields;
    fields.id = textOrEmpty(element, "id");
    fields.title = textOrEmpty(element, "title");
    fields.authorName = textOrEmpty(element, "author_name");
    fields.date = textOrEmpty(element, "date");
    if (const Json *posters = json::list(element, "posters")) {
        for (const Json &poster : *posters)
            fields.posters.append(json::textForm(poster));
    }
    if (const Json *postIds = json::list(element, "post_ids")) {
        for (const Json &postId : *postIds) {
            QString id = json::textForm(postId);
            if (!id.isEmpty() && id != u"0")
                fields.postIds.append(std::move(id));
        }
    }
    return RelatedListPreview(std::move(fields));
}

} // namespace tessaro
