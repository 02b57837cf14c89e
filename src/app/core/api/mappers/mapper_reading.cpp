// The reading rules the mappers share.
#include "core/api/mappers/lumora_mappers.h"

#include "core/api/mappers/list_elements.h"
#include "core/api/media_url_resolver.h"
#include "core/utils/html_text.h"
#include "core/utils/media_title.h"
#include "core/utils/text_rules.h"

namespace tessaro {

namespace {

using json::Json;

std::optional<QString> trimmedNonEmpty(const Json *value)
{
    if (!value)
        return std::nullopt;
    QString text = trimWs(json::textForm(*value));
    return text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
}

// The text of the first key that has a value (an empty text ends the search); each key read is a text.
std::optional<QString> firstPresentText(const Json &object, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (std::optional<QString> text = json::text(object, key))
            return text;
    }
    return std::nullopt;
}

} // namespace

QString LumoraMappers::postId(const Json &object)
{
    return json::textFormOrNone(json::firstPresent(object, {"post_id", "postID", "id"})).value_or(QString());
}

std::optional<QString> LumoraMappers::pickString(const Json &object, Keys keys)
{
    for (const std::string_view key : keys) {
        if (std::optional<QString> text = trimmedNonEmpty(json::get(object, key)))
            return text;
    }
    return std::nullopt;
}

std::optional<QString> LumoraMappers::firstNonEmpty(std::initializer_list<const Json *> values)
{
    for (const Json *value : values) {
        if (std::optional<QString> text = trimmedNonEmpty(value))
            return text;
    }
    return std::nullopt;
}

std::optional<qint64> LumoraMappers::parseYear(const Json *value)
{
    return value ? json::integerText(json::textForm(*value)) : std::nullopt;
}

std::optional<double> LumoraMappers::parseRating(const Json *value)
{
    return value ? json::realText(json::textForm(*value)) : std::nullopt;
}

QString LumoraMappers::mediaUrl(const Json *value)
{
    return value ? MediaUrlResolver::resolve(json::textForm(*value)) : QString();
}

std::optional<QString> LumoraMappers::logoOrNull(const Json &object)
{
    const std::optional<QString> logo = firstNonEmpty({json::get(object, "logo_image"), json::get(object, "logo")});
    if (!logo)
        return std::nullopt;
    QString url = MediaUrlResolver::resolve(logo);
    return url.isEmpty() ? std::nullopt : std::optional<QString>(std::move(url));
}

std::optional<QString> LumoraMappers::decodeOrNull(const std::optional<QString> &text)
{
    return text ? std::optional<QString>(decodeHtmlEntities(*text)) : std::nullopt;
}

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

QString LumoraMappers::displayTitle(const Json &object)
{
    const std::optional<QString> english = json::textFormOrNone(json::firstPresent(object, {"en_title", "enTitle"}));
    const std::optional<QString> persian = firstPresentText(object, {"fa_title", "fa_name", "faTitle"});
    const std::optional<QString> plain = json::text(object, "title");
    return decodeHtmlEntities(MediaTitle::preferEnglish(english, persian, plain));
}

std::optional<QString> LumoraMappers::displayTitleFa(const Json &object)
{
    const QString persian = trimWs(firstPresentText(object, {"fa_title", "fa_name", "faTitle"}).value_or(QString()));
    if (!persian.isEmpty())
        return decodeHtmlEntities(persian);
    const QString plain = trimWs(json::text(object, "title").value_or(QString()));
    if (!plain.isEmpty() && MediaTitle::hasPersian(plain))
        return decodeHtmlEntities(plain);
    return std::nullopt;
}

std::optional<QString> LumoraMappers::optArrayText(const Json *value)
{
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        return trimmedNonEmpty(value);
    QStringList parts;
    for (const Json &element : *value) {
        if (std::optional<QString> part = trimmedNonEmpty(&element))
            parts.append(std::move(*part));
    }
    return parts.isEmpty() ? std::nullopt : std::optional<QString>(parts.join(QStringLiteral("\u060C ")));
}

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
        const std::optional<qint64> number = json::integerText(json::textForm(*value));
        if (number && *number > 0)
            return number;
    }
    return std::nullopt;
}

QString LumoraMappers::textOrEmpty(const Json &object, std::string_view key)
{
    return json::textFormOrNone(json::get(object, key)).value_or(QString());
}

QString LumoraMappers::postType(const Json &object)
{
    return json::text(object, "postType") == MediaItem::series() ? MediaItem::series() : MediaItem::movie();
}

std::optional<QString> LumoraMappers::nonEmptyText(const Json &object, std::string_view key)
{
    std::optional<QString> text = json::text(object, key);
    return text && !text->isEmpty() ? text : std::nullopt;
}

const json::Json *LumoraMappers::objectList(const Json &object, std::string_view key)
{
    const Json *elements = json::list(object, key);
    if (elements) {
        for (const Json &element : *elements)
            mapping::objectElement(element, key);
    }
    return elements;
}

} // namespace tessaro
