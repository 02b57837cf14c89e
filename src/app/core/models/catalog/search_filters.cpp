/*
 * Turns a set of filters into query text, and makes such sets from a title page's chip or a
 * category link. Merging a link copies the fields, edits the copy and stores the link as baseLink,
 * from which buildAdvancedSearchPath later starts its query. OrderedQuery::set overwrites a name
 * already present, so the order of the calls decides which source wins.
 */
#include "core/models/catalog/search_filters.h"

#include "core/api/json/json_read.h"
#include "core/models/catalog/uri_reference.h"
#include "core/models/catalog/year_in_text.h"
#include "core/utils/text_rules.h"

namespace tessaro {

namespace {

// mergeFromCategoryLink stores a link only after it has parsed, so the exception concerns a base
// link put into Fields directly.
UriReference parseOrThrow(const QString &link)
{
    std::optional<UriReference> uri = UriReference::parse(link);
    if (!uri)
        throw UriFormatError("the base link of the search filters is no valid URI reference");
    return std::move(*uri);
}

// The kind a category link's path names: "/movies" or "/series", with or without the closing slash.
std::optional<QString> kindOfPath(const QString &path)
{
    // The whole path is compared, in any letter case: "/Movies/" gives "movies", but "/a/movies"
    // gives nothing.
    const QString lower = path.toLower();
    if (lower == u"/movies" || lower == u"/movies/")
        return QStringLiteral("movies");
    if (lower == u"/series" || lower == u"/series/")
        return QStringLiteral("series");
    return std::nullopt;
}

// Shortest form that reads back, a whole number with ".0" (7 is 7.0).
QString ratingText(double value)
{
    return json::textForm(json::Json(value));
}

// The text before the first Latin or Arabic comma.
QStringView firstListed(QStringView text)
{
    // The result is a view into the caller's text and must not outlive it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u',' || text[i] == u'\u060C')
            return text.left(i);
    }
    return text;
}

std::optional<qint64> yearOfChip(const QString &value)
{
    // A value that reads as a number as a whole is taken first; only otherwise is a year searched
    // for inside the text.
    if (const std::optional<qint64> year = json::integerText(value))
        return year;
    if (const std::optional<QString> year = firstYearIn(value))
        return json::integerText(*year);
    return std::nullopt;
}

} // namespace

SearchFilters::SearchFilters(Fields fields) : m_fields(std::move(fields))
{
    // An empty order can come from a link with "advorderby=", which mergeFromCategoryLink passes
    // on as it is.
    if (m_fields.advorderby.isEmpty())
        m_fields.advorderby = newest();
}

QString SearchFilters::buildAdvancedSearchPath(const QString &keyword) const
{
    OrderedQuery query;
    std::optional<UriReference> base;
    if (m_fields.baseLink && !m_fields.baseLink->isEmpty()) {
        base = parseOrThrow(*m_fields.baseLink);
        query = base->queryParameters();
    }
    // A name the link already has keeps its place and only changes its value.
    query.set(QStringLiteral("advancedsearch"), QStringLiteral("on"));
    if (base) {
        // Written before the advtype field below, so a filter that is set overrides the kind from
        // the path.
        if (const std::optional<QString> kind = kindOfPath(base->path()))
            query.set(QStringLiteral("advtype"), *kind);
    }
    // With no keyword, an s parameter of the base link stays in the query.
    if (!keyword.isEmpty())
        query.set(QStringLiteral("s"), keyword);
    query.set(QStringLiteral("advorderby"), m_fields.advorderby);

    // Pointers to the members, so the table copies no text.
    const std::pair<const char *, const std::optional<QString> *> texts[] = {
        {"advimdbrate", &m_fields.advimdbrate}, {"advtype", &m_fields.advtype},
        {"advgenre", &m_fields.advgenre},       {"advcountry", &m_fields.advcountry},
        {"advlanguage", &m_fields.advlanguage}, {"advcast", &m_fields.advcast},
        {"advdirector", &m_fields.advdirector}, {"advwriter", &m_fields.advwriter},
    };
    for (const auto &[name, value] : texts) {
        // An empty text counts as not set and leaves the link's own parameter alone.
        if (*value && !(*value)->isEmpty())
            query.set(QString::fromLatin1(name), **value);
    }
    if (m_fields.minRelease)
        query.set(QStringLiteral("min_release"), QString::number(*m_fields.minRelease));
    if (m_fields.maxRelease)
        query.set(QStringLiteral("max_release"), QString::number(*m_fields.maxRelease));
    if (m_fields.minImdb)
        query.set(QStringLiteral("min_imdb"), ratingText(*m_fields.minImdb));
    if (m_fields.maxImdb)
        query.set(QStringLiteral("max_imdb"), ratingText(*m_fields.maxImdb));
    // The two flags only add: when false, they leave a value from the base link in place.
    if (m_fields.dubbed)
        query.set(QStringLiteral("dubled"), QStringLiteral("1"));
    if (m_fields.only4k)
        query.set(QStringLiteral("only4k"), QStringLiteral("1"));
    // The default set without a keyword gives "?advancedsearch=on&advorderby=new". With the base
    // link "/movies?advgenre=x" it gives
    // "?advgenre=x&advancedsearch=on&advtype=movies&advorderby=new".
    return u'?' + query.toFormEncoded();
}

SearchFilters SearchFilters::fromArchiveChip(const QString &key, const QString &value)
{
    const QString trimmed = trimWs(value);
    if (trimmed.isEmpty())
        return {};
    Fields fields;
    if (key == u"release") {
        const std::optional<qint64> year = yearOfChip(trimmed);
        if (!year)
            return {};
        // Both bounds get the same year, which narrows the search to it.
        fields.minRelease = year;
        fields.maxRelease = year;
    } else if (key == u"language") {
        // "English, French" gives "English". The second trim removes a blank left before the
        // comma.
        fields.advlanguage = trimWs(firstListed(trimmed));
    } else if (key == u"director") {
        fields.advdirector = trimmed;
    } else if (key == u"actor" || key == u"cast_list") {
        fields.advcast = trimmed;
    } else if (key == u"writer") {
        fields.advwriter = trimmed;
    } else if (key == u"genre") {
        fields.advgenre = trimmed;
    } else if (key == u"country") {
        fields.advcountry = trimmed;
    } else {
        return {};
    }
    return SearchFilters(std::move(fields));
}

SearchFilters SearchFilters::mergeFromCategoryLink(const QString &link) const
{
    const std::optional<UriReference> uri = UriReference::parse(link);
    if (!uri)
        return *this;
    const OrderedQuery &query = uri->queryParameters();
    // Works on a copy, so this object stays as it was; query refers into uri, which lives until
    // the end of the method.
    Fields fields = m_fields;

    // Cast, director and writer are not read into fields, but still reach the query through the
    // base link.
    const std::pair<const char16_t *, std::optional<QString> *> texts[] = {
        {u"advimdbrate", &fields.advimdbrate}, {u"advtype", &fields.advtype},
        {u"advgenre", &fields.advgenre},       {u"advcountry", &fields.advcountry},
        {u"advlanguage", &fields.advlanguage},
    };
    if (const std::optional<QString> order = query.value(u"advorderby"))
        fields.advorderby = *order;
    for (const auto &[name, field] : texts) {
        if (std::optional<QString> value = query.value(name))
            *field = std::move(value);
    }
    // A missing or unreadable number keeps the earlier filter.
    const auto readInteger = [&query](const char16_t *name, std::optional<qint64> &field) {
        if (const std::optional<QString> value = query.value(name)) {
            if (const std::optional<qint64> number = json::integerText(*value))
                field = number;
        }
    };
    const auto readReal = [&query](const char16_t *name, std::optional<double> &field) {
        if (const std::optional<QString> value = query.value(name)) {
            if (const std::optional<double> number = json::realText(*value))
                field = number;
        }
    };
    readInteger(u"min_release", fields.minRelease);
    readInteger(u"max_release", fields.maxRelease);
    readReal(u"min_imdb", fields.minImdb);
    readReal(u"max_imdb", fields.maxImdb);
    // Only the exact text "1" switches a flag on; another value does not switch it off.
    const QString on = QStringLiteral("1");
    if (query.value(u"dubled") == on)
        fields.dubbed = true;
    if (query.value(u"only4k") == on)
        fields.only4k = true;
    // The link is kept as given, so its other parameters reach the built query too.
    fields.baseLink = link;
    return SearchFilters(std::move(fields));
}

} // namespace tessaro
