/*
 * Checks the season list read from a title's JSON. Seasons keep their order and their repeats,
 * while the episodes inside each are filtered by number. Absent and null parts give empty or zero
 * values, but a value of the wrong JSON kind throws and no partial list is returned.
 */
#include "core/api/mappers/lumora_mappers.h"

#include "unit/mappers/mapper_test_support.h"

using mapper_test::fixture;
using mapper_test::json;
using tessaro::Episode;
using tessaro::LumoraMappers;
using tessaro::Season;
using tessaro::json::JsonTypeError;

namespace {

TEST(Seasons, EpisodesAreCleanedSeasonsKeptAsSent)
{
    // List equality also checks order: season 2 appears twice, around season 1, and the two are
    // neither merged nor sorted.
    const QList<Season> expected = {
        Season(2, {Episode(1, "A"), Episode(3, "قسمت 3")}), // the later 3 and the numbers below 1 are dropped
        Season(1, {}),
        Season(2, {Episode(1, "")}), // an empty title stays
    };
    EXPECT_EQ(LumoraMappers::seasonsFromSingle(fixture("single_title.json")), expected);
}

TEST(Seasons, MissingAndNullShapes)
{
    // In the last row, episode 2 has a null title and gets one made from its number, while episode
    // -1 is dropped. An empty season object still counts and becomes season 0.
    const std::vector<std::pair<const char *, QList<Season>>> cases = {
        {R"({})", {}},
        {R"({"seasons": null})", {}},
        {R"({"seasons": []})", {}},
        {R"({"seasons": [{}]})", {Season(0, {})}},
        {R"({"seasons": [{"season": null, "episodes": null}]})", {Season(0, {})}},
        {R"({"seasons": [{"season": 1, "episodes": [{"number": 2, "title": null}, {"number": -1}]}]})",
         {Season(1, {Episode(2, "قسمت 2")})}},
    };
    for (const auto &[title, expected] : cases)
        EXPECT_EQ(LumoraMappers::seasonsFromSingle(json(title)), expected) << title;
}

TEST(Seasons, WrongKindsFailTheWholeList)
{
    // 2.0 fails because a season number must be a JSON integer, not merely a whole value. In the
    // last row a good season comes first, and the stray 7 still fails the call.
    const std::vector<const char *> failing = {
        R"({"seasons": {}})",
        R"({"seasons": [1]})",
        R"({"seasons": [{"season": "1"}]})",
        R"({"seasons": [{"season": 2.0}]})",
        R"({"seasons": [{"episodes": {}}]})",
        R"({"seasons": [{"episodes": ["x"]}]})",
        R"({"seasons": [{"episodes": [{"number": "2"}]}]})",
        R"({"seasons": [{"episodes": [{"number": 1, "title": 5}]}]})",
        R"({"seasons": [{"season": 1}, 7]})",
    };
    for (const char *title : failing)
        EXPECT_THROW((void)LumoraMappers::seasonsFromSingle(json(title)), JsonTypeError) << title;
    // The title of an entry that is skipped is never read.
    const char *skipped = R"({"seasons": [{"episodes": [{"number": 1}, {"number": 1, "title": 5}, {"number": 0, "title": []}]}]})";
    // This depends on checking the number before the title: reading titles first would throw on
    // the 5 and on the array.
    EXPECT_NO_THROW((void)LumoraMappers::seasonsFromSingle(json(skipped)));
}

} // namespace
