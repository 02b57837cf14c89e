// The reading rules the mappers share.
#include "core/api/mappers/lumora_mappers.h"

#include "core/models/catalog/media_url_resolver.h"
#include "core/utils/html_text.h"
#include "core/utils/media_title.h"
#include "core/utils/text_rules.h"

namespace tessaro {

using json::Json;

// The keys are tried in this order. An empty result matters to itemsFromRows and homePageFromJson,
// which drop such a card.
QString LumoraMappers::postId(const Json &object)
{
    return json::firstTextForm(object, {"post_id", "postID", "id"});
}

// Text is resolved straight from its UTF-8 bytes; a value of another kind goes through its text
// form first. No value gives a null string.
QString LumoraMappers::mediaUrl(const Json *value)
{
    if (!value)
        return QString();
    if (value->is_string())
        return MediaUrlResolver::resolveUtf8(value->get_ref<const std::string &>());
    return MediaUrlResolver::resolve(json::textForm(*value));
}

// A blank "logo_image" gives way to "logo". An address that resolves to nothing also counts as no
// logo, so a logo that is set is not empty.
std::optional<QString> LumoraMappers::logoOrNull(const Json &object)
{
    const std::optional<QString> logo = json::firstNonBlank(object, {"logo_image", "logo"});
    if (!logo)
        return std::nullopt;
    QString url = MediaUrlResolver::resolve(logo);
    return url.isEmpty() ? std::nullopt : std::optional<QString>(std::move(url));
}

std::optional<QString> LumoraMappers::decodeOrNull(const std::optional<QString> &text)
{
    return text ? std::optional<QString>(decodeHtmlEntities(*text)) : std::nullopt;
}

// Lenient: anything but a list gives no genres. Names are decoded before the test for emptiness,
// so one that decodes to nothing is dropped too.
QStringList LumoraMappers::parseGenres(const Json *value)
{
    QStringList genres;
    if (!value || !value->is_array())
        return genres;
    for (const Json &element : *value) {
        QString genre = decodeHtmlEntities(json::textForm(element));
        if (!genre.isEmpty())
            genres.append(std::move(genre));
    }
    return genres;
}

// The English title is tried alone first; the other two are weighed only if that gives nothing.
// Titles are decoded last, after the choice and the trimming, so both work on the text as sent.
void LumoraMappers::readCardTitles(const Json &object, MediaItem::Fields &fields)
{
    const std::optional<QString> english = json::textFormOrNone(json::firstPresent(object, {"en_title", "enTitle"}));
    const std::optional<QString> persian = json::firstText(object, {"fa_title", "fa_name", "faTitle"});
    // Checked in its turn, but read only when the other two titles leave it a part to play.
    const Json *plainValue = json::textAt(object, "title");

    std::optional<QString> title = MediaTitle::englishAlone(english);
    const QString persianTitle = persian ? trimWs(*persian) : QString();
    std::optional<QString> plain;
    if (plainValue && (!title || persianTitle.isEmpty()))
        plain = json::fromUtf8(plainValue->get_ref<const std::string &>());

    fields.title = decodeHtmlEntities(title ? *title : MediaTitle::preferEnglish(english, persian, plain));
    if (!persianTitle.isEmpty()) {
        // A blank Persian title was trimmed to empty above, so it falls through to the plain
        // title, which counts only if it contains Persian.
        fields.titleFa = decodeHtmlEntities(persianTitle);
    } else if (const QString plainTitle = plain ? trimWs(*plain) : QString();
               !plainTitle.isEmpty() && MediaTitle::hasPersian(plainTitle)) {
        fields.titleFa = decodeHtmlEntities(plainTitle);
    }
}

// A single value is taken as it is; a list is joined with the Arabic comma and a space, blank
// parts left out. ["A", "", "B"] gives two parts, and a list of blanks gives no value rather than
// an empty text.
std::optional<QString> LumoraMappers::optArrayText(const Json *value)
{
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        return json::nonBlankTextForm(value);
    QStringList parts;
    for (const Json &element : *value) {
        if (std::optional<QString> part = json::nonBlankTextForm(&element))
            parts.append(std::move(*part));
    }
    return parts.isEmpty() ? std::nullopt : std::optional<QString>(parts.join(QStringLiteral("\u060C ")));
}

// Integers and other kinds are treated differently: with 0 under the first key and 5 under the
// second the answer is none, but with the text "0" under the first the search goes on and finds 5.
std::optional<qint64> LumoraMappers::pickInt(const Json &object, Keys keys)
{
    for (const std::string_view key : keys) {
        const Json *value = json::get(object, key);
        if (!value)
            continue;
        if (value->is_number_integer()) {
            // A present number that is no count ends the search.
            const std::optional<qint64> number = json::numberAsInteger(*value);
            return number && *number > 0 ? number : std::nullopt;
        }
        const std::optional<qint64> number = json::textFormInteger(value);
        if (number && *number > 0)
            return number;
    }
    return std::nullopt;
}

// Anything but "series", a missing key included, makes a movie.
QString LumoraMappers::postType(const Json &object)
{
    const Json *type = json::textAt(object, "postType");
    return type && json::textEquals(*type, "series") ? MediaItem::series() : MediaItem::movie();
}

} // namespace tessaro
