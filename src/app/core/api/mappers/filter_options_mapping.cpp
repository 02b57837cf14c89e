// The option lists of the archive filters and the categories menu.
#include "core/api/mappers/lumora_mappers.h"

#include "core/api/mappers/list_elements.h"

namespace tessaro {

using json::Json;

SearchFilterOptions LumoraMappers::searchFilterOptionsFromJson(const Json &body)
{
    if (!body.is_null() && !body.is_object())
        throw json::JsonTypeError("body", "an object", body);
    const auto options = [&body](std::string_view key) {
        QList<FilterOption> result;
        const Json *rows = json::list(body, key);
        if (!rows)
            return result;
        for (const Json &element : *rows) {
            const Json &row = mapping::objectElement(element, key);
            QString title = textOrEmpty(row, "title");
            if (title.isEmpty())
                continue;
            const QString link = textOrEmpty(row, "link");
            const bool namedBySlug = !textOrEmpty(row, "slug").isEmpty() || link.isEmpty();
            result.append(FilterOption(title, namedBySlug ? title : link));
        }
        return result;
    };
    return SearchFilterOptions(options("cat"), options("movies_genre"), options("series_genre"), options("countries"),
                               options("languages"));
}

} // namespace tessaro
