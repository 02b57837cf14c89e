// A series' seasons and episodes.
#include "core/api/mappers/lumora_mappers.h"

#include <algorithm>
#include <set>

namespace tessaro {

using json::Json;

// A title without a seasons list gives an empty result. Seasons keep the order of the reply; only
// their episodes are sorted.
QList<Season> LumoraMappers::seasonsFromSingle(const Json &title)
{
    QList<Season> seasons;
    if (const Json *elements = json::objectList(title, "seasons")) {
        for (const Json &element : *elements)
            seasons.append(seasonFromJson(element));
    }
    return seasons;
}

Season LumoraMappers::seasonFromJson(const Json &element)
{
    // A season without a number is kept as season 0, unlike an episode without one, which is
    // dropped.
    const qint64 number = json::integer(element, "season").value_or(0);
    QList<Episode> episodes;
    std::set<qint64> taken;
    if (const Json *elements = json::list(element, "episodes")) {
        for (const Json &episodeElement : *elements) {
            const Json &episode = json::objectElement(episodeElement, "episodes");
            // A missing number becomes 0, so the check below drops it together with the negative
            // ones.
            const qint64 episodeNumber = json::integer(episode, "number").value_or(0);
            // The first entry of a number wins; the rest of a skipped entry is not read.
            if (episodeNumber <= 0 || !taken.insert(episodeNumber).second)
                continue;
            std::optional<QString> episodeTitle = json::text(episode, "title");
            episodes.append(Episode(episodeNumber, episodeTitle ? std::move(*episodeTitle)
                                                                : QStringLiteral("قسمت ") + QString::number(episodeNumber)));
        }
    }
    // Numbers are unique by now, so std::sort, which is not stable, still has one possible result:
    // 3, 1, 2 becomes 1, 2, 3.
    std::sort(episodes.begin(), episodes.end(),
              [](const Episode &a, const Episode &b) { return a.number() < b.number(); });
    return Season(number, std::move(episodes));
}

} // namespace tessaro
