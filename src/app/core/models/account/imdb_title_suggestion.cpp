#include "core/models/account/imdb_title_suggestion.h"

namespace tessaro {

namespace {

QString textFormOrEmpty(const json::Json &hit, std::string_view key)
{
    return json::textFormOrNone(json::get(hit, key)).value_or(QString());
}

} // namespace

ImdbTitleSuggestion ImdbTitleSuggestion::fromJson(const json::Json &hit)
{
    const qint64 year = json::integerText(textFormOrEmpty(hit, "year")).value_or(0);
    return ImdbTitleSuggestion(textFormOrEmpty(hit, "imdb"), textFormOrEmpty(hit, "title"), year,
                               textFormOrEmpty(hit, "type"), textFormOrEmpty(hit, "image"));
}

} // namespace tessaro
