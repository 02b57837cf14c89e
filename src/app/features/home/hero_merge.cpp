/*
 * Completes a home page item from its detail, field by field. The helpers choose between two
 * optional values: orElse() goes by presence alone, while nonBlankOr() also passes over text that
 * is only whitespace. The merge works on a copy, so neither argument is changed.
 */
#include "hero_merge.h"

#include "core/utils/text_rules.h"

namespace tessaro::home {

namespace {

template <typename T>
std::optional<T> orElse(const std::optional<T> &own, const std::optional<T> &other)
{
    return own ? own : other;
}

bool isBlank(const std::optional<QString> &text)
{
    return !text || trimWs(*text).isEmpty();
}

std::optional<QString> nonBlankOr(const std::optional<QString> &preferred, const std::optional<QString> &fallback)
{
    return isBlank(preferred) ? fallback : preferred;
}

} // namespace

MediaItem mergeHeroItem(const MediaItem &item, const MediaDetail *detail)
{
    if (!detail)
        return item;
    const MediaItem::Fields &own = item.fields();
    const MediaItem::Fields &d = detail->item().fields();
    // Starts as a copy of the item, so a field not assigned below keeps the item's value.
    MediaItem::Fields merged = own;
    merged.logoUrl = orElse(own.logoUrl, d.logoUrl);
    merged.titleFa = nonBlankOr(own.titleFa, d.titleFa);
    merged.year = orElse(own.year, d.year);
    merged.imdbRating = orElse(own.imdbRating, d.imdbRating);
    merged.seasonLabel.reset();
    merged.part.reset();
    // The genres are taken as a whole list from one side, not mixed.
    if (own.genres.isEmpty())
        merged.genres = d.genres;
    merged.duration = orElse(own.duration, d.duration);
    merged.plot = nonBlankOr(d.plot, own.plot);
    merged.imdbVotes = nonBlankOr(d.imdbVotes, own.imdbVotes);
    merged.satisfaction = orElse(own.satisfaction, d.satisfaction);
    merged.country = orElse(own.country, d.country);
    return MediaItem(std::move(merged));
}

QString heroLogoUrl(const MediaItem &item, const MediaDetail *detail)
{
    // An own logo that is present but empty counts as none here, whereas orElse() in the merge
    // would keep it.
    if (item.logoUrl() && !item.logoUrl()->isEmpty())
        return *item.logoUrl();
    return detail ? detail->logoUrl() : QString();
}

} // namespace tessaro::home
