/*
 * Checks that mapped records can be read from QML expressions. Each test hands records to the
 * fixture under a name with bind, then gives expectTrue a list of expressions that use those names
 * and must hold.
 */
#include "core/api/mappers/lumora_mappers.h"
#include "core/models/catalog/search_filters.h"

#include "unit/mappers/mapper_test_support.h"

#include "support/records_in_qml.h"

using mapper_test::fixture;
using mapper_test::json;
using tessaro::LumoraMappers;
using tessaro::testing::RecordsInQml;

namespace {

TEST_F(RecordsInQml, AbsentFieldsReadAsNull)
{
    // The id is sent as the number 5 but read as the string '5'. The strict === null matters for
    // the absent fields: a misspelt or unexposed property would be undefined, which a loose ==
    // null would let through.
    bind("item", LumoraMappers::fromQueryItem(json(R"({"post_id": 5, "title": "Heat", "year": 1995})")));
    bind("filters", tessaro::SearchFilters());
    expectTrue({
        "item.id === '5'",
        "item.cardTitleWithYear === 'Heat 1995'",
        "item.year === 1995",
        "item.logoUrl === null && item.titleFa === null && item.imdbRating === null && item.country === null",
        "item.genres.length === 0",
        "filters.advorderby === 'new' && filters.minImdb === null && filters.dubbed === false",
    });
}

TEST_F(RecordsInQml, ListsAndNestedRecordsAreReadable)
{
    bind("page", LumoraMappers::homePageFromJson(fixture("home_page.json")));
    // One fixture feeds both this record and the season list below, because download seasons and
    // plain seasons are mapped separately.
    bind("detail", LumoraMappers::fromSingleDetail(fixture("single_title.json")));
    bind("seasons", LumoraMappers::seasonsFromSingle(fixture("single_title.json")));
    expectTrue({
        "page.heroItems.length === 3 && page.heroItems[0].backdropUrl.endsWith('/wp-content/w1.jpg')",
        "page.sections[0].items[0].id === '10' && page.sections[0].layout === 1",
        "page.sections[2].archiveLink === null && page.promo.hasContent",
        "detail.item.id === '77' && detail.item.imdbRating !== null",
        "detail.cast[0].character === 'Director' && detail.related.length === 2",
        "detail.downloadSeasons[0].groups[0].episodes[2].url.endsWith('s1e2b.mkv')",
        "detail.trailerNeedsBrowser && detail.hasTrailer",
        "seasons.length === 3 && seasons[0].episodes[1].title === 'قسمت 3'",
    });
}

} // namespace
