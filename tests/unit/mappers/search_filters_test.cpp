/*
 * Covers the path from links, chips and typed filters to an advanced search query. SearchFilters
 * can be filled directly, merged from a category link or made from an archive chip, and
 * buildAdvancedSearchPath then writes it as a query string. A merged link becomes the base link,
 * whose parameters the builder starts from, so merging and building are also tested together. The
 * last tests check the fixed category list, whose links are fed back into the same merge.
 */
#include "core/models/catalog/reference_categories.h"
#include "core/models/catalog/search_filters.h"
#include "core/models/catalog/uri_reference.h"

#include "unit/mappers/mapper_test_support.h"

using tessaro::FilterOption;
using tessaro::referenceArchiveCategories;
using tessaro::SearchFilters;
using tessaro::UriFormatError;

namespace {

using Fields = SearchFilters::Fields;

// The name is there to identify the row in a failure message.
struct BuildCase {
    const char *name;
    Fields fields;
    QString keyword;
    QString expected;
};

// Takes the fields by value, so a set such as "ordered" can be reused without being changed. The
// link is read as UTF-8 because some rows hold Persian text.
Fields withBase(const char *link, Fields fields = {})
{
    fields.baseLink = QString::fromUtf8(link);
    return fields;
}

TEST(SearchFilters, BuildsTheAdvancedSearchQuery)
{
    // Years are written as integers and ratings with one decimal, so 7 becomes min_imdb=7.0.
    Fields numbers;
    numbers.minRelease = 1999;
    numbers.maxRelease = 2005;
    numbers.minImdb = 7;
    numbers.maxImdb = 8.5;
    // An upper bound is written without its lower one; no minimum is filled in.
    Fields maxOnly;
    maxOnly.maxRelease = 2005;
    maxOnly.maxImdb = 10;
    // Assigned in a different order from the expected query, which shows that the builder sets the
    // order. The empty advcast must leave no parameter behind.
    Fields texts;
    texts.advwriter = "W";
    texts.advdirector = "D";
    texts.advcast = "";
    texts.advlanguage = "L";
    texts.advcountry = "C";
    texts.advgenre = "G";
    texts.advtype = "series";
    texts.advimdbrate = "7";
    Fields flags;
    flags.only4k = true;
    flags.dubbed = true;
    // An empty order falls back to "new" and isn't sent as an empty parameter.
    Fields emptyOrder;
    emptyOrder.advorderby = "";
    Fields typed;
    typed.advtype = "series";
    Fields ordered;
    ordered.advorderby = "modified";

    // In the replaced-in-place row, advorderby and advancedsearch keep their slots but get new
    // values, x=1&x=2 shrinks to x=2, and the parts without a name disappear. dubled=1 survives
    // although the flag field is false, and advtype=series comes from the /Series/ path and goes
    // last. For keywords, a space becomes "+" and a real plus %2B; a single space is still sent,
    // while an empty keyword is left out.
    const std::vector<BuildCase> cases = {
        {"default", {}, "", "?advancedsearch=on&advorderby=new"},
        {"keyword", {}, "C++ & 50%", "?advancedsearch=on&s=C%2B%2B+%26+50%25&advorderby=new"},
        {"Persian keyword", {}, "سلام دنیا",
         "?advancedsearch=on&s=%D8%B3%D9%84%D8%A7%D9%85+%D8%AF%D9%86%DB%8C%D8%A7&advorderby=new"},
        {"blank keyword", {}, " ", "?advancedsearch=on&s=+&advorderby=new"},
        {"marks", {}, "a*b!'()~", "?advancedsearch=on&s=a%2Ab%21%27%28%29~&advorderby=new"},
        {"numbers", numbers, "", "?advancedsearch=on&advorderby=new&min_release=1999&max_release=2005&min_imdb=7.0&max_imdb=8.5"},
        {"maxima alone", maxOnly, "", "?advancedsearch=on&advorderby=new&max_release=2005&max_imdb=10.0"},
        {"texts in order", texts, "",
         "?advancedsearch=on&advorderby=new&advimdbrate=7&advtype=series&advgenre=G&advcountry=C&advlanguage=L&advdirector=D&advwriter=W"},
        {"flags", flags, "", "?advancedsearch=on&advorderby=new&dubled=1&only4k=1"},
        {"empty order", emptyOrder, "", "?advancedsearch=on&advorderby=new"},
        {"base parameters first, replaced in place",
         withBase("https://site.test/Series/?advorderby=rate&x=1&x=2&=v&&flag&advancedsearch=off&dubled=1", ordered), "",
         "?advorderby=modified&x=2&flag&advancedsearch=on&dubled=1&advtype=series"},
        {"field type beats the path", withBase("/movies?a=1", typed), "", "?a=1&advancedsearch=on&advtype=series&advorderby=new"},
        {"other paths name no type", withBase("/moviesx/?a=1"), "", "?a=1&advancedsearch=on&advorderby=new"},
        {"base values decoded, then encoded again", withBase("?advgenre=sci+fi&q=a%2Bb%20c&raw=درام"), "",
         "?advgenre=sci+fi&q=a%2Bb+c&raw=%D8%AF%D8%B1%D8%A7%D9%85&advancedsearch=on&advorderby=new"},
        {"empty base link", withBase(""), "", "?advancedsearch=on&advorderby=new"},
    };
    for (const BuildCase &c : cases)
        EXPECT_EQ(SearchFilters(c.fields).buildAdvancedSearchPath(c.keyword), c.expected) << c.name;
}

TEST(SearchFilters, ABaseLinkThatIsNoUriFailsTheBuild)
{
    // The escapes fail in different ways: %zz isn't hexadecimal, %4 is cut short, and %C3%28
    // decodes to bytes that aren't UTF-8. The others have a scheme that starts with a digit, a
    // port with a letter, and a space before the colon.
    for (const char *link : {"?a=%zz", "?a=%4", "?a=%C3%28", "1http:x", "http://host:80a/x", "a b:c"})
        EXPECT_THROW((void)SearchFilters(withBase(link)).buildAdvancedSearchPath(), UriFormatError) << link;
    // Close neighbours of the failing links that must pass: a complete escape, a numeric port, a
    // bracketed IPv6 host, and a second "=" that belongs to the value.
    for (const char *link : {"?a=%25", "//host:8080/x?a", "http://[::1]:80/x", "mailto:x", "?a=b=c"})
        EXPECT_NO_THROW((void)SearchFilters(withBase(link)).buildAdvancedSearchPath()) << link;
}

TEST(SearchFilters, MergeThenBuildGivesTheLinkBack)
{
    // Parameters come back in the order of the link, not in the builder's own order. An order of
    // "new" is appended where the link names none, and it fills the slot where advorderby is
    // empty. Raw Persian text returns percent-encoded.
    const std::vector<std::pair<const char *, QString>> cases = {
        {"?advancedsearch=on&advtype=series&advorderby=modified", "?advancedsearch=on&advtype=series&advorderby=modified"},
        {"/?advancedsearch=on&advtype=series&advgenre=درام&dubled=1",
         "?advancedsearch=on&advtype=series&advgenre=%D8%AF%D8%B1%D8%A7%D9%85&dubled=1&advorderby=new"},
        {"?advancedsearch=on&advcountry=india", "?advancedsearch=on&advcountry=india&advorderby=new"},
        {"?advancedsearch=on&advorderby=", "?advancedsearch=on&advorderby=new"},
    };
    for (const auto &[link, expected] : cases)
        EXPECT_EQ(SearchFilters().mergeFromCategoryLink(QString::fromUtf8(link)).buildAdvancedSearchPath(), expected) << link;
}

TEST(SearchFilters, MergeReplacesOnlyTheFieldsTheLinkNames)
{
    // Holds values the link will replace as well as values it must leave alone, so both effects
    // can be seen in one merge.
    Fields start;
    start.advorderby = "rate";
    start.advgenre = "Drama";
    start.advcountry = "Iran";
    start.advcast = "Cast";
    start.advdirector = "Director";
    start.advwriter = "Writer";
    start.minRelease = 1990;
    start.maxRelease = 2000;
    start.minImdb = 5;
    start.dubbed = true;
    // The link also names advcast=Other, yet the expected fields keep "Cast": that parameter isn't
    // copied into its field and lives on in the base link alone.
    const SearchFilters merged = SearchFilters(start).mergeFromCategoryLink(QStringLiteral(
        "/series/?advgenre=&advtype=series&min_release=abc&max_release=2010&min_imdb=x&max_imdb=8.5&dubled=0&only4k=1"
        "&advcast=Other&advlanguage=fa"));

    // Starting from a copy means each field not changed below has to survive the merge, such as
    // minImdb, which stays 5 because "x" is no number.
    Fields expected = start;
    expected.advgenre = "";        // named, even empty
    expected.advtype = "series";
    expected.advlanguage = "fa";
    expected.maxRelease = 2010;    // min_release does not read as an integer
    expected.maxImdb = 8.5;
    expected.only4k = true;        // dubled=0 leaves the flag on
    expected.baseLink = "/series/?advgenre=&advtype=series&min_release=abc&max_release=2010&min_imdb=x&max_imdb=8.5&dubled=0"
                        "&only4k=1&advcast=Other&advlanguage=fa";
    EXPECT_EQ(merged.fields(), expected);

    // A link that can't be decoded leaves the filters wholly unchanged, base link included.
    // Merging doesn't throw here, unlike building from such a base link.
    EXPECT_EQ(SearchFilters(start).mergeFromCategoryLink(QStringLiteral("?advgenre=%zz")), SearchFilters(start));
    // The text "true" doesn't switch the flag on, though dubled=1 does in the builder's own links.
    EXPECT_TRUE(SearchFilters().mergeFromCategoryLink(QStringLiteral("?dubled=true")).fields().dubbed == false);
}

TEST(SearchFilters, ArchiveChips)
{
    struct Case {
        const char *key;
        const char *value;
        Fields expected;
    };
    // A release chip stands for a single year, so both bounds get the same value.
    const auto release = [](qint64 year) {
        Fields fields;
        fields.minRelease = year;
        fields.maxRelease = year;
        return fields;
    };
    // The pointer to member lets a row name the one field it expects to be set; the rest stay at
    // their defaults.
    const auto field = [](std::optional<QString> Fields::*member, const char *value) {
        Fields fields;
        fields.*member = QString::fromUtf8(value);
        return fields;
    };
    // A release takes the first number that is plausible as a year: 2012 wins over the later 2019,
    // 1399 is accepted, and 2150 and 1850 are both refused. A language list is cut at its first
    // comma, Latin or Arabic, and then trimmed. An unknown key, a blank value or a text without a
    // year gives default filters.
    const std::vector<Case> cases = {
        {"release", "2019-05-01", release(2019)},
        {"release", " 1399 ", release(1399)},
        {"release", "Released 2012, remastered 2019", release(2012)},
        {"release", "Summer", {}},
        {"release", "2150 or 1850", {}},
        {"language", "English، French", field(&Fields::advlanguage, "English")},
        {"language", " Persian , English", field(&Fields::advlanguage, "Persian")},
        {"director", " Nolan ", field(&Fields::advdirector, "Nolan")},
        {"actor", "Sara", field(&Fields::advcast, "Sara")},
        {"cast_list", "Reza", field(&Fields::advcast, "Reza")},
        {"writer", "W", field(&Fields::advwriter, "W")},
        {"genre", "درام", field(&Fields::advgenre, "درام")},
        {"country", "Iran", field(&Fields::advcountry, "Iran")},
        {"genre", " \u3000 ", {}},
        {"studio", "X", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SearchFilters::fromArchiveChip(QString::fromUtf8(c.key), QString::fromUtf8(c.value)).fields(), c.expected)
            << c.key << ' ' << c.value;
    }
    // Follows one chip through to the query, where the year appears as both min_release and
    // max_release.
    EXPECT_EQ(SearchFilters::fromArchiveChip(QStringLiteral("release"), QStringLiteral("2019-05-01")).buildAdvancedSearchPath(),
              QStringLiteral("?advancedsearch=on&advorderby=new&min_release=2019&max_release=2019"));
}

TEST(ReferenceCategories, FixedLinksWithoutOptions)
{
    // With no options to choose from, every category falls back to its built-in link. The order
    // matters, because callers and the checks below address categories by position.
    const QList<FilterOption> categories = referenceArchiveCategories({});
    const QList<FilterOption> expected = {
        {"فیلم ها", "?advancedsearch=on&advtype=movies"},
        {"سریال ها", "?advancedsearch=on&advtype=series"},
        {"انیمیشن ها", "?advancedsearch=on&advgenre=انیمیشن"},
        {"انیمه ها", "?advancedsearch=on&advgenre=انیمه"},
        {"مستند ها", "?advancedsearch=on&advgenre=مستند"},
        {"پیشنهادی ها", "?advancedsearch=on&advorderby=rate"},
        {"فیلم های دوبله", "?advancedsearch=on&advtype=movies&dubled=1"},
        {"سریال های دوبله", "?advancedsearch=on&advtype=series&dubled=1"},
        {"فیلم های هندی", "?advancedsearch=on&advtype=movies&advcountry=هندوستان"},
        {"فیلم های کره ای", "?advancedsearch=on&advtype=movies&advcountry=کره"},
        {"سریال کره ای", "?advancedsearch=on&advtype=series&advcountry=کره"},
        {"سریال های ترکی", "?advancedsearch=on&advtype=series&advcountry=ترکیه"},
    };
    EXPECT_EQ(categories, expected);
    // Built-in links hold plain Persian text; the encoding happens when the merged filters are
    // built.
    EXPECT_EQ(SearchFilters().mergeFromCategoryLink(categories[8].link()).buildAdvancedSearchPath(),
              QStringLiteral("?advancedsearch=on&advtype=movies&advcountry=%D9%87%D9%86%D8%AF%D9%88%D8%B3%D8%AA%D8%A7%D9%86&advorderby=new"));
}

TEST(ReferenceCategories, MarkedCategoriesTakeTheFirstMatchingOption)
{
    // The options carry short made-up links, so a result shows at once which option was taken or
    // whether the built-in link was kept.
    const QList<FilterOption> options = {
        {"همه انیمیشن ها", "L-animation"},              // category 3 has no marker
        {"فیلم های هندی و بالیوود", "L-india"},
        {"سریال هندی", "L-india-2"},                    // a later match is not taken
        {"انیمه ژاپنی", "L-anime"},
        {"فیلم\u200Cهای دوبله", "L-dubbed-zwnj"},        // written with a joiner: no match
        {"تمام فیلم ها", "L-films"},
    };
    const QList<FilterOption> categories = referenceArchiveCategories(options);
    ASSERT_EQ(categories.size(), 12);
    // The option for Indian films comes earlier and contains this category's title as a substring,
    // so a plain search for the title would return L-india here.
    EXPECT_EQ(categories[0].link(), QStringLiteral("L-films"));
    EXPECT_EQ(categories[2].link(), QStringLiteral("?advancedsearch=on&advgenre=انیمیشن"));
    EXPECT_EQ(categories[3].link(), QStringLiteral("L-anime"));
    // The one dubbed-films option doesn't match, so the built-in link remains.
    EXPECT_EQ(categories[6].link(), QStringLiteral("?advancedsearch=on&advtype=movies&dubled=1"));
    EXPECT_EQ(categories[8].link(), QStringLiteral("L-india"));
    // An option supplies just the link; the category keeps its own title, not the longer one of
    // the option.
    EXPECT_EQ(categories[8].title(), QStringLiteral("فیلم های هندی"));
}

} // namespace
