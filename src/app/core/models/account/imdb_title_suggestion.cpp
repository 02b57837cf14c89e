/*
 * Builds a suggestion from one search hit, reading each value by its key.
 */
#include "core/models/account/imdb_title_suggestion.h"

namespace tessaro {

ImdbTitleSuggestion ImdbTitleSuggestion::fromJson(const json::Json &hit)
{
    // The fallback 0 means unknown, and a content request leaves such a year out.
    const qint64 year = json::textFormInteger(json::get(hit, "year")).value_or(0);
    return ImdbTitleSuggestion(json::textFormOrEmpty(hit, "imdb"), json::textFormOrEmpty(hit, "title"), year,
                               json::textFormOrEmpty(hit, "type"), json::textFormOrEmpty(hit, "image"));
}

} // namespace tessaro
