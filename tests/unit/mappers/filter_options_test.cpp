/*
 * Checks how the search menu's JSON becomes SearchFilterOptions, with one list of name and value
 * pairs for each known key. One test follows a mixed body through to its lists, and the other
 * separates the accepted null body from shapes that throw.
 */
#include "core/api/mappers/lumora_mappers.h"

#include "unit/mappers/mapper_test_support.h"

using mapper_test::json;
using tessaro::FilterOption;
using tessaro::LumoraMappers;
using tessaro::SearchFilterOptions;
using tessaro::json::JsonTypeError;

namespace {

TEST(FilterOptionsMapping, RowsBecomeOptionsNamedByTitleWhenTheyHaveASlug)
{
    const SearchFilterOptions options = LumoraMappers::searchFilterOptionsFromJson(json(R"({
        "cat": [
            {"title": "Category", "link": "?advancedsearch=on&advtype=movies", "slug": "movies"},
            {"title": "Linked", "link": "?advancedsearch=on&advgenre=x", "slug": ""},
            {"title": "No link"},
            {"title": "", "link": "?dropped"},
            {"link": "?dropped"},
            {"title": 7, "link": 8}
        ],
        "movies_genre": [{"title": "Drama", "slug": "drama", "link": "/genre/drama"}],
        "series_genre": null,
        "countries": [{"title": "Iran", "slug": "iran"}],
        "unknown": [{"title": "x"}]
    })"));
    // "Category" has a slug, so its title is also its value and the link is ignored. "Linked" has
    // an empty slug and uses its link, and "No link" falls back to its title. The two rows without
    // a title are dropped.
    const QList<FilterOption> categories = {
        {"Category", "Category"}, {"Linked", "?advancedsearch=on&advgenre=x"}, {"No link", "No link"}, {"7", "8"}};
    EXPECT_EQ(options.categories(), categories);
    EXPECT_EQ(options.moviesGenres(), QList<FilterOption>({{"Drama", "Drama"}}));
    EXPECT_TRUE(options.seriesGenres().isEmpty());
    EXPECT_EQ(options.countries(), QList<FilterOption>({{"Iran", "Iran"}}));
    EXPECT_TRUE(options.languages().isEmpty());
}

TEST(FilterOptionsMapping, NullBodyIsEmptyAndOtherShapesFail)
{
    EXPECT_EQ(LumoraMappers::searchFilterOptionsFromJson(json("null")), SearchFilterOptions::empty());
    // The body must be an object, and a known key must hold a list of objects; the unknown key
    // above was simply ignored.
    for (const char *body : {R"([])", R"("menu")", R"({"cat": {"title": "x"}})", R"({"languages": ["fa"]})"})
        EXPECT_THROW((void)LumoraMappers::searchFilterOptionsFromJson(json(body)), JsonTypeError) << body;
}

} // namespace
