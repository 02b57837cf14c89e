/*
 * Runs the catalogue calls of the repository against the fake server: home page, advanced search
 * and browsing, plain query, and filter options. A test scripts the replies, awaits the call, then
 * reads the request log to see what was sent and how often. The log grows through a whole test, so
 * the loops compare it with a running or earlier count. Advanced search also writes progress lines
 * to standard output, which are captured and checked.
 */
#include "unit/repositories/repository_fixture.h"

#include "core/models/catalog/uri_reference.h"

#include <QStringList>

#include <string>
#include <vector>

namespace tessaro::testing {
namespace {

// These paths leave out "/wp-json", which the fixture puts in front both when scripting a reply
// and when searching the log.
const char kHome[] = "/site/v1/route/homePage";
const char kAdvancedSearch[] = "/site/v1/route/advancedsearch";
const char kQuery[] = "/site/v1/route/query";
const char kTaxonomy[] = "/site/v1/route/taxTv";
const char kMenu[] = "/site/v1/route/menu";

// One row with one item that has an id is enough for the page to count as having content.
const char kHomeWithRow[] = R"({"home_widgets": [{"type": "movies", "title": "تازه‌ها", "data": [{"id": 11, "title": "A"}]}]})";

// Keeps the order of the items, so a comparison also catches a reordered or repeated entry.
QStringList ids(const QList<MediaItem> &items)
{
    QStringList found;
    for (const MediaItem &item : items)
        found.append(item.id());
    return found;
}

// The progress lines the advanced search wrote while the task ran.
std::vector<std::string> progressLines(const std::string &captured)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < captured.size()) {
        const std::size_t end = captured.find('\n', start);
        // The last line may have no line break, in which case the rest of the text is taken.
        const std::string line = captured.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        if (line.rfind("ZELVANO_DEBUG: ", 0) == 0)
            lines.push_back(line);
        // Without this exit, npos + 1 would wrap to 0 and the loop would start over without end.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

using CatalogTest = RepositoryServiceTest;

TEST_F(CatalogTest, HomePageIsAskedForUntilItHasContentThenKeptForGood)
{
    struct NoPageCase {
        const char *name;
        int status;
        const char *body;
    };
    // Four replies that give no page. None of them reaches the caller as an error, not even the
    // wrong kind or the 404: the answer is just empty.
    const std::vector<NoPageCase> noPage = {
        {"neither hero items nor rows", 200, R"({"home_widgets": [{"type": "movies", "data": [{"title": "no id"}]}]})"},
        {"a body of another shape", 200, "[1, 2]"},
        {"a value of the wrong kind", 200, R"({"home_widgets": [{"type": 5, "data": []}]})"},
        {"an error status", 404, R"({"code": "rest_no_route"})"},
    };
    // Carried across the cases because clearing the scripts leaves the log alone. Two calls for
    // each of four cases bring it to 8.
    std::size_t asked = 0;
    for (const NoPageCase &c : noPage) {
        SCOPED_TRACE(c.name);
        clearScripts();
        respond("GET", kHome, c.status, c.body);
        for (int call = 0; call < 2; ++call) {
            EXPECT_EQ(await(m_repository->homePage()), std::nullopt);
            EXPECT_EQ(requests("GET", kHome).size(), ++asked) << "nothing stored, so every call asks";
        }
    }

    clearScripts();
    respond("GET", kHome, 200, kHomeWithRow);
    const std::optional<HomePageData> page = await(m_repository->homePage());
    // Stops the test here if there is no page, since the lines below dereference it.
    ASSERT_TRUE(page);
    ASSERT_EQ(page->sections().size(), 1);
    EXPECT_EQ(ids(page->sections()[0].items()), QStringList{QStringLiteral("11")});

    // Once held, the page outlives a session change and a broken service.
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    await(m_repository->logout());
    clearScripts();
    respond("GET", kHome, 500, "{}");
    const std::optional<HomePageData> again = await(m_repository->homePage());
    ASSERT_TRUE(again);
    EXPECT_EQ(ids(again->sections()[0].items()), QStringList{QStringLiteral("11")});
    // Only the successful read was added. The 500 scripted above was never asked for.
    EXPECT_EQ(requests("GET", kHome).size(), asked + 1);
}

TEST_F(CatalogTest, HomePagesThatArriveTogetherAreBothAskedFor)
{
    respond("GET", kHome, 200, kHomeWithRow);
    // Both tasks start before either is awaited, so neither finds a stored page and each sends its
    // own request. The third call below is then answered from the held page, leaving the count at
    // 2.
    QCoro::Task<std::optional<HomePageData>> first = m_repository->homePage();
    QCoro::Task<std::optional<HomePageData>> second = m_repository->homePage();
    EXPECT_TRUE(await(std::move(first)));
    EXPECT_TRUE(await(std::move(second)));
    EXPECT_EQ(requests("GET", kHome).size(), 2u);
    EXPECT_TRUE(await(m_repository->homePage()));
    EXPECT_EQ(requests("GET", kHome).size(), 2u);
}

// The operation is a plain function pointer, so its lambda cannot capture anything and gets the
// repository as an argument. An empty list of lines means that only their number is checked.
struct AdvancedSearchCase {
    const char *name;
    // Runs the operation under test.
    QCoro::Task<QList<MediaItem>> (*run)(LumoraRepository &);
    const char *queryText;   // the one "url" value the service must read back
    const char *rawQuery;    // as it went over the wire
    std::vector<std::string> lines;
};

TEST_F(CatalogTest, SearchAndBrowseSendTheWholeQueryAsOneEncodedParameter)
{
    // Three rows, one without an id, so the progress lines speak of 3 items and 2 mapped ones. A
    // number under id and a text under post_id both serve as the id.
    respond("GET", kAdvancedSearch, 200, R"({"items": [{"id": 1}, {"title": "no id"}, {"post_id": "2"}]})");
    // The search query is itself one parameter value, so the keyword is encoded twice. "a+b &c"
    // first becomes a%2Bb+%26c inside the query, then a%252Bb%2B%2526c on the wire, as each
    // percent sign turns into %25 and the plus into %2B. The service undoes one layer and must
    // read back the inner form.
    const std::vector<AdvancedSearchCase> cases = {
        {"a keyword with a plus, a blank and an ampersand",
         [](LumoraRepository &r) { return r.search(QStringLiteral("a+b &c")); },
         "?advancedsearch=on&s=a%2Bb+%26c&advorderby=new",
         "url=%3Fadvancedsearch%3Don%26s%3Da%252Bb%2B%2526c%26advorderby%3Dnew&paged=1",
         {"ZELVANO_DEBUG: Fetching advanced search with path: ?advancedsearch=on&s=a%2Bb+%26c&advorderby=new, page: 1",
          "ZELVANO_DEBUG: Advanced search returned 3 items", "ZELVANO_DEBUG: Mapped to 2 valid MediaItems"}},
        {"the default filters on a later page",
         [](LumoraRepository &r) { return r.browseCatalog(SearchFilters(), 2); },
         "?advancedsearch=on&advorderby=new",
         "url=%3Fadvancedsearch%3Don%26advorderby%3Dnew&paged=2",
         {"ZELVANO_DEBUG: Fetching advanced search with path: ?advancedsearch=on&advorderby=new, page: 2",
          "ZELVANO_DEBUG: Advanced search returned 3 items", "ZELVANO_DEBUG: Mapped to 2 valid MediaItems"}},
        {"a category link with its own parameters",
         [](LumoraRepository &r) {
             // The link's own parameters keep their order, the country is percent-encoded as
             // UTF-8, and the sort order is added at the end.
             return r.browseCatalog(SearchFilters().mergeFromCategoryLink(QStringLiteral("?advancedsearch=on&advtype=series&advcountry=ترکیه")), 1);
         },
         "?advancedsearch=on&advtype=series&advcountry=%D8%AA%D8%B1%DA%A9%DB%8C%D9%87&advorderby=new",
         "url=%3Fadvancedsearch%3Don%26advtype%3Dseries%26advcountry%3D%25D8%25AA%25D8%25B1%25DA%25A9%25DB%258C%25D9%2587%26advorderby%3Dnew&paged=1",
         {}},
    };
    for (const AdvancedSearchCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = requests("GET", kAdvancedSearch).size();
        ::testing::internal::CaptureStdout();
        const QList<MediaItem> items = await(c.run(*m_repository));
        // Reading the output also ends the capture. It comes before the checks because the ASSERT
        // below can leave the test, and failure messages belong on the real output.
        const std::vector<std::string> lines = progressLines(::testing::internal::GetCapturedStdout());

        EXPECT_EQ(ids(items), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        const std::vector<Json> sent = requests("GET", kAdvancedSearch);
        // One call sends exactly one request, which makes the last log entry the one to inspect.
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back()["raw_query"], c.rawQuery);
        EXPECT_EQ(sent.back()["query"]["url"], c.queryText);
        // The three lines are the request, the number of rows received and the number mapped.
        if (!c.lines.empty())
            EXPECT_EQ(lines, c.lines);
        else
            EXPECT_EQ(lines.size(), 3u);
    }
}

TEST_F(CatalogTest, ShortKeywordsAndBadBaseLinksSendNothing)
{
    // An empty keyword and one of a single character both answer with an empty list.
    EXPECT_TRUE(await(m_repository->search(QString())).isEmpty());
    EXPECT_TRUE(await(m_repository->search(QStringLiteral("a"))).isEmpty());
    SearchFilters::Fields broken;
    // %zz is not a valid percent escape, so building the request fails before anything is sent.
    broken.baseLink = QStringLiteral("?a=%zz");
    EXPECT_THROW(await(m_repository->browseCatalog(SearchFilters(broken), 1)), UriFormatError);
    EXPECT_TRUE(requests("GET", kAdvancedSearch).empty());
}

struct ReplyShapeCase {
    const char *name;
    int status;
    const char *body;
    int expectedCount; // -1: a type error, -2: the HTTP failure
};

TEST_F(CatalogTest, ListRepliesOfEveryShape)
{
    // Missing or null items mean an empty list, and a row without an id, or with an empty one, is
    // skipped. A row of the wrong kind is different: it fails the whole list, so [{"id": 1}, 7]
    // gives an error and not one item.
    const std::vector<ReplyShapeCase> cases = {
        {"no items key", 200, R"({"total": 0})", 0},
        {"items null", 200, R"({"items": null})", 0},
        {"rows all without an id", 200, R"({"items": [{"title": "x"}, {"id": ""}]})", 0},
        {"a body that is a list", 200, R"([{"id": 1}])", -1},
        {"items that are no list", 200, R"({"items": {"id": 1}})", -1},
        {"a row that is no object", 200, R"({"items": [{"id": 1}, 7]})", -1},
        {"a row value of the wrong kind", 200, R"({"items": [{"id": 1, "title": 5}]})", -1},
        {"an error status", 503, R"({"code": "busy"})", -2},
    };
    using Operation = QCoro::Task<QList<MediaItem>> (*)(LumoraRepository &);
    const std::vector<std::pair<const char *, Operation>> operations = {
        {"browse", [](LumoraRepository &r) { return r.browseCatalog(SearchFilters(), 1); }},
        {"query", [](LumoraRepository &r) { return r.queryItems(QStringLiteral("x")); }},
    };
    // Both paths get the same reply, since the two operations must treat each shape alike.
    for (const ReplyShapeCase &c : cases) {
        clearScripts();
        respond("GET", kAdvancedSearch, c.status, c.body);
        respond("GET", kQuery, c.status, c.body);
        for (const auto &[operationName, run] : operations) {
            SCOPED_TRACE(std::string(c.name) + " / " + operationName);
            ::testing::internal::CaptureStdout();
            // The call only hands back a task, and its error comes out when the task is awaited,
            // so the await has to stand inside EXPECT_THROW.
            if (c.expectedCount >= 0)
                EXPECT_EQ(await(run(*m_repository)).size(), c.expectedCount);
            else if (c.expectedCount == -1)
                EXPECT_THROW(await(run(*m_repository)), json::JsonTypeError);
            else
                EXPECT_THROW(await(run(*m_repository)), HttpFailure);
            (void)::testing::internal::GetCapturedStdout();
        }
    }
}

TEST_F(CatalogTest, PlainQueryNamesTheKeywordOnlyWhenThereIsOne)
{
    respond("GET", kQuery, 200, R"({"items": [{"id": 4}]})");
    EXPECT_EQ(ids(await(m_repository->queryItems(QString()))), QStringList{QStringLiteral("4")});
    EXPECT_EQ(ids(await(m_repository->queryItems(QStringLiteral("a b+")))), QStringList{QStringLiteral("4")});
    const std::vector<Json> sent = requests("GET", kQuery);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["raw_query"], "paged=1");
    // Here a blank is sent as %20, while the advanced search above writes it as a plus inside its
    // query. Without a keyword there is no s parameter at all.
    EXPECT_EQ(sent[1]["raw_query"], "paged=1&s=a%20b%2B");
}

// When raises is set, the call must throw and the category links are not looked at.
struct FilterOptionsCase {
    const char *name;
    int taxonomyStatus;
    const char *taxonomyBody;
    int menuStatus;
    const char *menuBody;
    QStringList categoryLinks; // the answer's category links
    std::size_t menuRequests;
    bool raises = false;
};

TEST_F(CatalogTest, FilterOptionsFallBackToTheMenuOnlyOnAnHttpFailure)
{
    // The category with an empty title is dropped. The other has an empty slug, so its link stays
    // the filter value.
    const char taxonomy[] = R"({"cat": [{"title": "فیلم", "link": "/movies/", "slug": ""}, {"title": "", "link": "/x/"}],
                               "movies_genre": [{"title": "درام", "slug": "drama", "link": "/genre/drama/"}]})";
    const char menu[] = R"({"cat": [{"title": "سریال", "link": "/series/"}]})";
    // Only an error status leads to the menu. A null body gives empty options and a list body
    // throws, both without a menu request. When the menu fails as well, the caller gets empty
    // options and no error.
    const std::vector<FilterOptionsCase> cases = {
        {"the taxonomy answers", 200, taxonomy, 200, menu, {QStringLiteral("/movies/")}, 0},
        {"the taxonomy fails", 500, "{}", 200, menu, {QStringLiteral("/series/")}, 1},
        {"both fail", 500, "{}", 404, "{}", {}, 1},
        {"no taxonomy body", 200, "null", 200, menu, {}, 0},
        {"a taxonomy body of the wrong shape", 200, "[]", 200, menu, {}, 0, true},
    };
    for (const FilterOptionsCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        respond("GET", kTaxonomy, c.taxonomyStatus, c.taxonomyBody);
        respond("GET", kMenu, c.menuStatus, c.menuBody);
        // Taken for each case because the log still holds the menu requests of the earlier ones.
        const std::size_t menuBefore = requests("GET", kMenu).size();
        if (c.raises) {
            EXPECT_THROW(await(m_repository->searchFilterOptions()), json::JsonTypeError);
        } else {
            const SearchFilterOptions options = await(m_repository->searchFilterOptions());
            QStringList links;
            for (const FilterOption &option : options.categories())
                links.append(option.link());
            EXPECT_EQ(links, c.categoryLinks);
        }
        EXPECT_EQ(requests("GET", kMenu).size() - menuBefore, c.menuRequests);
    }

    clearScripts();
    respond("GET", kTaxonomy, 200, taxonomy);
    const SearchFilterOptions options = await(m_repository->searchFilterOptions());
    ASSERT_EQ(options.moviesGenres().size(), 1);
    EXPECT_EQ(options.moviesGenres()[0].link(), QStringLiteral("درام")) << "a slug makes the title the filter value";
}

} // namespace
} // namespace tessaro::testing
