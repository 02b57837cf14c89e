// Chart rows, the artist directory, an artist's page and the FAQ.
#include "core/api/mappers/playback_mappers.h"

#include "core/api/mappers/lumora_mappers.h"
#include "core/models/catalog/media_url_resolver.h"

namespace tessaro {

namespace {

using json::Json;

// Maps decoded replies to page models for the chart, the artist directory, one artist's profile
// and the FAQ. The chart, directory and FAQ mappers collect their rows through routeItems, and the
// first two then hand the row count to pagingFromJson to work out whether more pages follow. Rows
// are pointers into the parsed body, so the body must stay alive and unchanged until the mapper
// returns. The profile mapper takes its object directly and does its own paging.
const QString kInvalidReply = QStringLiteral("پاسخ نامعتبر است");
const QString kUntitled = QStringLiteral("بدون عنوان");

constexpr qsizetype kChartPageSize = 24;
constexpr qsizetype kDirectoryPageSize = 48;

// Only an explicit boolean false counts. A missing key, null, 0 or the text "false" all return
// false here, so such a reply is still treated as successful.
bool isFalse(const Json &object, std::string_view key)
{
    const Json *value = json::get(object, key);
    return value && value->is_boolean() && !value->get<bool>();
}

// The object elements of a list value; nothing for another kind.
void appendObjects(const Json *list, QList<const Json *> &rows)
{
    if (!list || !list->is_array())
        return;
    // The addresses of the elements are stored, not copies, which is why the loop must bind by
    // reference.
    for (const Json &element : *list) {
        if (element.is_object())
            rows.append(&element);
    }
}

} // namespace

// Accepts three shapes: a bare list, {"data": {"items": [...]}} and {"items": [...]}. A body of
// any other kind gives no rows rather than an error.
QList<const Json *> PlaybackMappers::routeItems(const Json &body)
{
    QList<const Json *> rows;
    if (body.is_array()) {
        appendObjects(&body, rows);
    } else if (body.is_object()) {
        const Json *data = json::lenientObject(body, "data");
        // A list found inside "data" wins, and the outer "items" is then not looked at, so rows
        // from the two places are never mixed.
        if (const Json *nested = data ? json::lenientList(*data, "items") : nullptr)
            appendObjects(nested, rows);
        else
            appendObjects(json::get(body, "items"), rows);
    }
    return rows;
}

PagedResultInfo PlaybackMappers::pagingFromJson(const Json &body, qint64 requestedPage, qsizetype rows, qsizetype pageSize)
{
    const bool ok = !isFalse(body, "flag") && !isFalse(body, "status");
    const Json *data = json::lenientObject(body, "data");
    // Page numbers come from "data" when it is an object, with no fallback to the outer level for
    // a key it lacks.
    const Json &paging = data ? *data : body;
    const qint64 page = json::wholeNumber(paging, "page").value_or(requestedPage);
    const std::optional<qint64> totalPages = json::wholeNumber(paging, "total_pages");
    // A known total decides: page 2 of 3 has more, page 3 of 3 does not. Without one, a full page
    // is taken as a sign of another, so 24 chart rows give true and 23 give false; a last page
    // that happens to be full also reports more.
    const bool hasMore = totalPages ? page < *totalPages : rows >= pageSize;
    // The message is read from the outer body even when the page numbers came from "data".
    return PagedResultInfo(page, hasMore, ok, json::firstNonBlank(body, {"message", "msg"}));
}

TopChartPage PlaybackMappers::topChartFromJson(const Json &body, qint64 requestedPage)
{
    // This check comes before routeItems, so a bare list is answered with the invalid-reply page
    // here, although routeItems could read it.
    if (!body.is_object())
        return TopChartPage::empty(kInvalidReply);
    const QList<const Json *> rows = routeItems(body);
    PagedResultInfo info = pagingFromJson(body, requestedPage, rows.size(), kChartPageSize);
    QList<TopChartEntry> entries;
    // The index is kept because a row without a rank is numbered by position: for requested page
    // 2, the first row gets (2 - 1) * 24 + 0 + 1 = 25.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Json &row = *rows[i];
        // Takes the first key whose trimmed text form is not empty, so key order is precedence.
        // Numbers are accepted as well as text: an integer 7 becomes "7" and a float 8.0 becomes
        // "8.0".
        const auto pick = [&row](Keys keys) { return json::firstNonBlank(row, keys).value_or(QString()); };
        TopChartEntry::Fields fields;
        // The fallback counts from the page that was asked for, whatever page the reply names.
        fields.rank = json::wholeNumber(row, "rank").value_or((requestedPage - 1) * kChartPageSize + i + 1);
        fields.postId = pick({"post_id", "postID", "id"});
        fields.title = json::firstNonBlank(row, {"name", "title", "post_title"}).value_or(kUntitled);
        fields.posterUrl = MediaUrlResolver::resolve(json::firstNonBlank(row, {"poster", "thumbnail", "image"}));
        fields.rating = pick({"rating", "imdb_rate"});
        fields.votes = pick({"votes", "imdb_vote"});
        fields.release = pick({"release", "year"});
        fields.runtime = pick({"runtime", "duration"});
        fields.extra = pick({"episodes", "certificate", "genre"});
        fields.itemType = json::firstNonBlank(row, {"item_type", "type"}).value_or(QStringLiteral("movie"));
        entries.append(TopChartEntry(std::move(fields)));
    }
    return TopChartPage::PagedResult(std::move(entries), std::move(info));
}

// Follows the same steps as topChartFromJson, but judges a full page by the directory's size of 48
// when the reply gives no total.
ArtistPage PlaybackMappers::artistsFromJson(const Json &body, qint64 requestedPage)
{
    if (!body.is_object())
        return ArtistPage::empty(kInvalidReply);
    const QList<const Json *> rows = routeItems(body);
    PagedResultInfo info = pagingFromJson(body, requestedPage, rows.size(), kDirectoryPageSize);
    QList<ArtistEntry> entries;
    for (const Json *row : rows) {
        const auto pick = [row](Keys keys) { return json::firstNonBlank(*row, keys).value_or(QString()); };
        ArtistEntry::Fields fields;
        fields.persianName = pick({"persian_name", "fa_name", "name_fa"});
        fields.englishName = pick({"english_name", "en_name", "name_en", "name"});
        fields.career = pick({"career", "role", "job"});
        fields.imageUrl = MediaUrlResolver::resolve(json::firstNonBlank(*row, {"image", "poster", "thumbnail", "profile"}));
        fields.id = pick({"id", "artist_id"});
        // Stays unset when the value is not a whole number. The flag allows a hex prefix, so
        // "0x1F" reads as 31, while "12.5" gives nothing.
        fields.termId = json::textFormInteger(json::get(*row, "term_id"), true);
        entries.append(ArtistEntry(std::move(fields)));
    }
    return ArtistPage::PagedResult(std::move(entries), std::move(info));
}

ArtistProfile PlaybackMappers::artistProfileFromJson(const Json &data)
{
    ArtistProfile::Fields fields;
    QList<const Json *> works;
    // The flat list is preferred; the grouped form is read only when it is absent.
    if (const Json *filmography = json::lenientList(data, "filmography")) {
        appendObjects(filmography, works);
    } else if (const Json *byRole = json::lenientObject(data, "filmography_by_role")) {
        // Iterating the object visits its values, so the role names are dropped and the groups are
        // joined into one list. A work listed under two roles is collected twice.
        for (const Json &role : *byRole) {
            if (role.is_object())
                appendObjects(json::get(role, "items"), works);
        }
    }
    for (const Json *work : works) {
        MediaItem item = LumoraMappers::fromQueryItem(*work);
        // Works that map to an empty id are left out, so the filmography can be shorter than the
        // list received.
        if (!item.id().isEmpty())
            fields.filmography.append(std::move(item));
    }

    // Unlike the pick helpers above, this neither trims nor tries other keys; a missing key gives
    // an empty string.
    const auto text = [&data](std::string_view key) { return json::textFormOrEmpty(data, key); };
    fields.name = text("name");
    fields.persianName = text("persian_name");
    fields.biography = text("biography");
    fields.birthday = text("birthday");
    fields.birthdayJalaliText = text("birthday_jalali_text");
    fields.birthPlace = text("birth_place");
    fields.deathday = text("deathday");
    fields.deathdayJalaliText = text("deathday_jalali_text");
    fields.age = text("age");
    fields.gender = text("gender");
    fields.imageUrl = MediaUrlResolver::resolve(json::textFormOrNone(json::get(data, "profile")));

    // Each element is added in its text form, whatever its kind. The single "career" text is used
    // only when there is no list, and an empty one adds nothing.
    if (const Json *careers = json::lenientList(data, "careers")) {
        for (const Json &career : *careers)
            fields.careers.append(json::textForm(career));
    } else if (QString career = text("career"); !career.isEmpty()) {
        fields.careers.append(std::move(career));
    }

    // Without this object both fields keep the defaults of Fields. Inside it, a value that does
    // not read as an integer, such as 2.5, becomes 1.
    if (const Json *pagination = json::lenientObject(data, "pagination")) {
        fields.page = json::textFormInteger(json::get(*pagination, "page"), true).value_or(1);
        fields.totalPages = json::textFormInteger(json::get(*pagination, "total_pages"), true).value_or(1);
    }
    return ArtistProfile(std::move(fields));
}

// A bare list works here, since the body goes straight to routeItems, and an unusable body simply
// gives an empty result. Entries with a blank question are skipped, while a blank answer is kept
// as empty text.
QList<FaqEntry> PlaybackMappers::faqsFromJson(const Json &body)
{
    QList<FaqEntry> entries;
    for (const Json *row : routeItems(body)) {
        QString question = json::firstNonBlank(*row, {"question", "title", "q"}).value_or(QString());
        if (question.isEmpty())
            continue;
        entries.append(FaqEntry(std::move(question), json::firstNonBlank(*row, {"answer", "content", "a"}).value_or(QString())));
    }
    return entries;
}

} // namespace tessaro
