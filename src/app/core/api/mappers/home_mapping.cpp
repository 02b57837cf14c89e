// The home page from the home route's body.
#include "core/api/mappers/lumora_mappers.h"

#include "core/utils/text_rules.h"

namespace tessaro {

using json::Json;

namespace {

// The payload: the root's "data" when that is an object, else the root itself. A root of another kind than
// an object has no keys, so it reads as an empty one.
const Json &scopeOf(const Json &root)
{
    // A "data" that is present but of another kind, such as a list, does not count, and the root
    // is read instead.
    const Json *data = json::lenientObject(root, "data");
    return data ? *data : root;
}

// Reads the switch loosely, since it may come as a boolean, a number or text: true, 1, 1.0 and "1"
// turn the banner on, while 2, the text "true" and an absent value leave it off.
bool promoEnabled(const Json *value)
{
    if (!value)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    if (value->is_number())
        return value->get<double>() == 1.0;
    return json::textForm(*value) == u"1";
}

} // namespace

// The first two sources have fixed queries and ignore searchParameters; the third uses the
// parameters sent with the section. No value means the section gets no archive link.
std::optional<QString> LumoraMappers::sectionArchiveLink(const QString &source, const QString &searchParameters)
{
    if (source == u"updatedSeries")
        return QStringLiteral("?advancedsearch=on&advtype=series&advorderby=modified");
    if (source == u"latestMovies")
        return QStringLiteral("?advancedsearch=on&advtype=movies&advorderby=new");
    if (source == u"advancedsearch") {
        QString parameters = trimWs(searchParameters);
        if (parameters.isEmpty())
            return std::nullopt;
        // Trimmed first, so a slash behind blanks is still found: " /?s=1" becomes "?s=1". One
        // slash at most is removed.
        if (parameters.startsWith(u'/'))
            parameters.remove(0, 1);
        return parameters;
    }
    return std::nullopt;
}

// Lays the promo object over the banner held so far. Being switched off beats all else, and an
// object with neither text nor title changes nothing, not even the link. Otherwise the title is
// taken as sent, while a missing text or link comes from held: a lone title "Sale" over a held
// text "A" gives "Sale" with "A" and the held link.
HomePromoData LumoraMappers::promoFromObject(const Json &promo, const HomePromoData &held)
{
    if (!promoEnabled(json::get(promo, "enabled")))
        return HomePromoData::switchedOff();
    const QString text = json::textFormOrEmpty(promo, "text");
    const QString title = json::textFormOrEmpty(promo, "title");
    if (text.isEmpty() && title.isEmpty())
        return held;
    const std::optional<QString> link = json::textFormOrNone(json::get(promo, "link"));
    return HomePromoData(true, title, text.isEmpty() ? held.text() : text, link.value_or(held.link()));
}

HomePageData LumoraMappers::homePageFromJson(const Json &body)
{
    const Json &scope = scopeOf(body);
    const Json *widgets = json::get(scope, "home_widgets");
    // A payload without widgets still leaves the root's own list to try. When the root is itself
    // the payload, this repeats the same lookup.
    if (!widgets)
        widgets = json::get(body, "home_widgets");

    QList<MediaItem> hero;
    QList<ContentSection> sections;
    HomePromoData promo = HomePromoData::starting();

    if (widgets && widgets->is_array()) {
        sections.reserve(qsizetype(widgets->size()));
        for (const Json &entry : *widgets) {
            if (!entry.is_object())
                continue;
            // Lowercased once here, because the comparisons below are all with lowercase names.
            const QString kind = json::textFormOrEmpty(entry, "type").toLower();
            const QString title = json::textFormOrEmpty(entry, "title");

            QList<MediaItem> items;
            if (const Json *rows = json::lenientList(entry, "data")) {
                items.reserve(qsizetype(rows->size()));
                for (const Json &row : *rows) {
                    if (!row.is_object())
                        continue;
                    MediaItem item = kind == u"seriescarousel" ? fromUpdatedSeries(row)
                        : kind == u"slider"                    ? fromSlider(row)
                                                               : fromQueryItem(row);
                    // Dropping cards without an id can empty the list, and the section is then
                    // left out further down.
                    if (!item.id().isEmpty())
                        items.append(std::move(item));
                }
            }

            if (kind == u"slider") {
                // Several sliders add up, in the order sent.
                hero.append(items);
            } else if (kind == u"promo") {
                const std::optional<QString> link = json::textFormOrNone(json::get(entry, "link"));
                const QString text = json::textFormOrEmpty(entry, "text");
                // A promo widget is on by being there; no "enabled" is read. Its link stands in
                // for a missing text, and a later promo widget replaces an earlier one.
                promo = HomePromoData(true, title, text.isEmpty() ? link.value_or(QString()) : text,
                                      link.value_or(QString()));
            } else if (kind != u"text" && !items.isEmpty()) {
                const std::optional<QString> archiveLink =
                    sectionArchiveLink(json::textFormOrEmpty(entry, "source"), json::textFormOrEmpty(entry, "s_params"));
                // An empty title becomes a single space, so no section is built with an empty one.
                sections.append(ContentSection(title.isEmpty() ? QStringLiteral(" ") : title, std::move(items),
                                               kind == u"seriescarousel" ? SectionLayout::Landscape : SectionLayout::Poster,
                                               archiveLink));
            }
        }
    }

    // Must come after the widgets: their banner is what fills the gaps of this object, and a
    // disabled object switches off even a banner that a widget has set.
    if (const Json *promoObject = json::lenientObject(scope, "promo"))
        promo = promoFromObject(*promoObject, promo);

    return HomePageData(std::move(hero), std::move(sections), std::move(promo));
}

// The result points into body, so it must not outlive it.
const json::Json *LumoraMappers::homeBranding(const Json &body)
{
    for (const Json *branding : {json::lenientObject(scopeOf(body), "branding"), json::lenientObject(body, "branding")}) {
        if (branding)
            return branding;
    }
    return nullptr;
}

} // namespace tessaro
