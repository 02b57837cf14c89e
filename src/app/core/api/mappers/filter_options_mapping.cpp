// The option lists of the archive filters and the categories menu.
#include "core/api/mappers/lumora_mappers.h"

namespace tessaro {

using json::Json;

// Reads five option lists from one body with a shared lambda, so they all follow the same rules.
// An absent list gives no options, and a row without a title is skipped.
SearchFilterOptions LumoraMappers::searchFilterOptionsFromJson(const Json &body)
{
    // Null reads as an empty object.
    json::asObject(body, "body");
    const auto options = [&body](std::string_view key) {
        QList<FilterOption> result;
        const Json *rows = json::list(body, key);
        if (!rows)
            return result;
        for (const Json &element : *rows) {
            const Json &row = json::objectElement(element, key);
            QString title = json::textFormOrEmpty(row, "title");
            if (title.isEmpty())
                continue;
            const QString link = json::textFormOrEmpty(row, "link");
            // The slug is only tested, not stored. Title "Drama" with link "/d" and no slug gives
            // the value "/d"; with a slug, or without a link, the value is "Drama".
            const bool namedBySlug = !json::textFormOrEmpty(row, "slug").isEmpty() || link.isEmpty();
            result.append(FilterOption(title, namedBySlug ? title : link));
        }
        return result;
    };
    return SearchFilterOptions(options("cat"), options("movies_genre"), options("series_genre"), options("countries"),
                               options("languages"));
}

} // namespace tessaro
