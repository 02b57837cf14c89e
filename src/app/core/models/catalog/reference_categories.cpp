/*
 * Builds a category list of constant length and order from a table of rows. The titles always come
 * from the table, while linkOf picks each link by searching the categories passed in. An empty
 * input list is fine: each row then yields its fixed link.
 */
#include "core/models/catalog/reference_categories.h"

namespace tessaro {

namespace {

// The pointers refer to string literals, which live as long as the program, so a row owns nothing
// and the table can be constexpr.
struct ReferenceCategory {
    const char16_t *title;
    const char16_t *marker; // nullptr: always the fixed link
    const char16_t *fixedLink;
};

// The words are separated by plain blanks, as the service's own category titles are.
constexpr ReferenceCategory kCategories[] = {
    {u"فیلم ها", u"تمام فیلم", u"?advancedsearch=on&advtype=movies"},
    {u"سریال ها", u"تمام سریال", u"?advancedsearch=on&advtype=series"},
    {u"انیمیشن ها", nullptr, u"?advancedsearch=on&advgenre=انیمیشن"},
    {u"انیمه ها", u"انیمه", u"?advancedsearch=on&advgenre=انیمه"},
    {u"مستند ها", nullptr, u"?advancedsearch=on&advgenre=مستند"},
    {u"پیشنهادی ها", nullptr, u"?advancedsearch=on&advorderby=rate"},
    {u"فیلم های دوبله", u"فیلم های دوبله", u"?advancedsearch=on&advtype=movies&dubled=1"},
    {u"سریال های دوبله", u"سریال های دوبله", u"?advancedsearch=on&advtype=series&dubled=1"},
    {u"فیلم های هندی", u"هندی", u"?advancedsearch=on&advtype=movies&advcountry=هندوستان"},
    {u"فیلم های کره ای", u"فیلم های کره", u"?advancedsearch=on&advtype=movies&advcountry=کره"},
    {u"سریال کره ای", u"سریال های کره", u"?advancedsearch=on&advtype=series&advcountry=کره"},
    {u"سریال های ترکی", nullptr, u"?advancedsearch=on&advtype=series&advcountry=ترکیه"},
};

// The first option in the given order wins. The match is an exact substring: the marker "فیلم های
// کره" also finds the title "فیلم های کره ای".
QString linkOf(const ReferenceCategory &category, const QList<FilterOption> &options)
{
    if (category.marker) {
        const QStringView marker(category.marker);
        for (const FilterOption &option : options) {
            if (option.title().contains(marker))
                return option.link();
        }
    }
    // Reached for a null marker and for one that no title holds.
    return QString::fromUtf16(category.fixedLink);
}

} // namespace

QList<FilterOption> referenceArchiveCategories(const QList<FilterOption> &categories)
{
    QList<FilterOption> result;
    result.reserve(std::size(kCategories));
    for (const ReferenceCategory &category : kCategories)
        result.append(FilterOption(QString::fromUtf16(category.title), linkOf(category, categories)));
    return result;
}

} // namespace tessaro
