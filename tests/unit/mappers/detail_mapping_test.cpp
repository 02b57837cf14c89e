/*
 * Checks how a title's JSON becomes a MediaDetail with its DetailExtraMeta, and what those objects
 * then work out for themselves, such as the release year or the trailer address. The mapping tests
 * parse literals or a fixture, call a static LumoraMappers function and compare getters. The tests
 * for display texts and trailers fill a Fields struct directly, so the mapper plays no part in
 * them. Larger tables run in a loop that streams the input into the message, so a failing row can
 * be told from the others. No test depends on another.
 */
#include "core/api/mappers/lumora_mappers.h"

#include "unit/mappers/mapper_test_support.h"

#include <functional>
#include <limits>

using mapper_test::fixture;
using mapper_test::json;
using mapper_test::none;
using mapper_test::site;
using tessaro::DetailExtraMeta;
using tessaro::LumoraMappers;
using tessaro::MediaDetail;
using tessaro::MediaItem;
using tessaro::json::Json;
using tessaro::json::JsonTypeError;

namespace {

// Only the id is sent, so every other expectation here is the result of an absent key. The number
// 9 must come out as the text "9".
TEST(DetailMapping, AnAlmostEmptyTitleGivesEveryDefault)
{
    const MediaDetail detail = LumoraMappers::fromSingleDetail(json(R"({"post_id": 9})"));
    EXPECT_EQ(detail.item().id(), QStringLiteral("9"));
    // The whole Fields struct is compared with that of a default-constructed DetailExtraMeta, so
    // the mapper may not fill in values of its own for absent keys.
    EXPECT_EQ(detail.extra().fields(), DetailExtraMeta().fields());
    EXPECT_FALSE(detail.canDownload());
    EXPECT_FALSE(detail.inWatchlist());
    EXPECT_TRUE(detail.downloadRows().isEmpty());
    EXPECT_TRUE(detail.downloadSeasons().isEmpty());
    EXPECT_TRUE(detail.cast().isEmpty());
    EXPECT_TRUE(detail.related().isEmpty());
    EXPECT_TRUE(detail.relatedLists().isEmpty());
    EXPECT_EQ(detail.voteCount(), 0);
    // Qt treats a null and an empty QString as equal, so these three lines accept either.
    EXPECT_EQ(detail.trailerUrl(), QString());
    EXPECT_EQ(detail.trailerFileUrl(), QString());
    EXPECT_EQ(detail.logoUrl(), QString());
    EXPECT_FALSE(detail.hasTrailer());
}

TEST(DetailMapping, TheWholeTitleFromFixture)
{
    const Json title = fixture("single_title.json");
    const MediaDetail detail = LumoraMappers::fromSingleDetail(title);
    // Titles are compared instead of the items, because mapping the same JSON twice gives two
    // items that are not equal.
    EXPECT_EQ(detail.item().title(), LumoraMappers::fromSingle(title).title());
    EXPECT_TRUE(detail.canDownload());
    EXPECT_FALSE(detail.inWatchlist()); // 1 is no flag
    EXPECT_EQ(detail.voteCount(), 12);
    EXPECT_EQ(detail.logoUrl(), site("/wp-content/uploads/l77.png"));
    // The getter returns the address as sent, blanks included; trimming and resolving happen only
    // in trailerPlayUrl().
    EXPECT_EQ(detail.trailerUrl(), QStringLiteral(" https://www.youtube.com/watch?v=abc "));
    EXPECT_EQ(detail.downloadRows().size(), 2);
    EXPECT_EQ(detail.downloadSeasons().size(), 2);
    EXPECT_EQ(detail.cast().size(), 2);
    // This one is an ASSERT because the next two lines index the list, which would be out of range
    // if it were shorter.
    ASSERT_EQ(detail.related().size(), 2);
    EXPECT_EQ(detail.related()[0].id(), QStringLiteral("5"));
    EXPECT_EQ(detail.related()[1].type(), MediaItem::series());
    EXPECT_EQ(detail.relatedLists().size(), 1);

    const DetailExtraMeta::Fields &extra = detail.extra().fields();
    // Lists are joined with the Arabic comma U+060C and a space, not with the ASCII comma.
    EXPECT_EQ(extra.director, QStringLiteral("A\u060C B"));
    EXPECT_EQ(extra.language, QStringLiteral("Persian\u060C English"));
    EXPECT_EQ(extra.release, QStringLiteral("2021")); // the blank release falls through to release_year
    EXPECT_EQ(extra.status, QStringLiteral(R"({"state":"airing","since":2020})")); // keys in reply order
    EXPECT_EQ(extra.network, QStringLiteral("HBO"));
    EXPECT_EQ(extra.airDays, QStringLiteral("Mon"));
    EXPECT_EQ(extra.episode, std::nullopt); // part 0 ends the search
    EXPECT_EQ(extra.season, 3);
    EXPECT_EQ(extra.awardsSummary, QStringLiteral("Two wins"));
}

// A flag is on only for the JSON boolean true. Each other value is put under both keys, so the two
// flags are held to the same rule: the number 1 and the text "true" leave them off, and neither
// raises an error.
TEST(DetailMapping, FlagsHoldOnlyForTrue)
{
    for (const char *value : {"1", "\"true\"", "0", "null", "{}"}) {
        // The first piece is a std::string so that + joins text instead of adding pointers. The
        // pointer from c_str() is valid only until this statement ends, so the text has to be
        // parsed within it.
        const Json title = json((std::string(R"({"can_download": )") + value + R"(, "in_watchlist": )" + value + "}").c_str());
        const MediaDetail detail = LumoraMappers::fromSingleDetail(title);
        EXPECT_FALSE(detail.canDownload()) << value;
        EXPECT_FALSE(detail.inWatchlist()) << value;
    }
    const MediaDetail detail = LumoraMappers::fromSingleDetail(json(R"({"can_download": true, "in_watchlist": true})"));
    EXPECT_TRUE(detail.canDownload());
    EXPECT_TRUE(detail.inWatchlist());
}

// Counts and lists are strict: a value of the wrong kind throws JsonTypeError for the whole title
// instead of falling back to a default.
TEST(DetailMapping, WrongKindsFailTheWholeTitle)
{
    // 12.0 fails although it is a whole number, because it is not written as an integer. Depth
    // does not matter either: one cast member named 5, or one season sent as the text "1", is
    // enough to lose the title.
    const std::vector<const char *> failing = {
        R"({"vote_count": "12"})",      R"({"vote_count": 12.0})",       R"({"actors": "Sara"})",
        R"({"actors": ["Sara"]})",      R"({"related": {"id": 1}})",     R"({"related": [1]})",
        R"({"download_rows": [null]})", R"({"download_seasons": {}})",   R"({"related_lists": [[]]})",
        R"({"postType": 3})",           R"({"actors": [{"name": 5}]})",  R"({"download_seasons": [{"season": "1"}]})",
    };
    for (const char *title : failing)
        EXPECT_THROW((void)LumoraMappers::fromSingleDetail(json(title)), JsonTypeError) << title;
    // Null counts as absent even for the strict keys. The text fields take other kinds without
    // complaint, such as a trailer_url of 5 or a director that is an object, and a season that is
    // no number is passed over.
    const std::vector<const char *> accepted = {
        R"({"vote_count": null, "actors": null, "related": null, "trailer_url": 5, "status": [1], "release": 2019})",
        R"({"related": [], "download_rows": [], "director": {"a": 1}, "season": "x", "trailer_file_url": true})",
    };
    for (const char *title : accepted)
        EXPECT_NO_THROW((void)LumoraMappers::fromSingleDetail(json(title))) << title;
}

// One row of the table below. The field function selects which member to compare, so a single loop
// can cover different fields.
struct MetaCase {
    const char *title;
    std::function<std::optional<QString>(const DetailExtraMeta &)> field;
    std::optional<QString> expected;
};

TEST(ExtraMeta, ListTextsPickedTextsAndFallbacks)
{
    // The selectors return copies, so the value compared in the loop does not refer into the
    // temporary DetailExtraMeta they are called with.
    const auto director = [](const DetailExtraMeta &m) { return m.fields().director; };
    const auto language = [](const DetailExtraMeta &m) { return m.fields().language; };
    const auto network = [](const DetailExtraMeta &m) { return m.fields().network; };
    const auto airDays = [](const DetailExtraMeta &m) { return m.fields().airDays; };
    const auto dubbing = [](const DetailExtraMeta &m) { return m.fields().dubbingAgents; };
    const auto release = [](const DetailExtraMeta &m) { return m.fields().release; };
    const auto status = [](const DetailExtraMeta &m) { return m.fields().status; };
    const auto seasonName = [](const DetailExtraMeta &m) { return m.fields().seasonName; };
    // Elements are trimmed and blank ones dropped before joining: "A", " " and "B " give A and B
    // with one separator. Numbers, booleans and null inside a list become their JSON text. A key
    // that yields no text hands over to the next one, so a network of [""] leads to
    // broadcast_network and its trimmed "HBO", while a network with names hides broadcast_network.
    const std::vector<MetaCase> cases = {
        {R"({"director": ["A", " ", "B "]})", director, "A\u060C B"},
        {R"({"director": []})", director, none},
        {R"({"director": "  D "})", director, "D"},
        {R"({"director": [7, 2.5, true, null]})", director, "7\u060C 2.5\u060C true\u060C null"},
        {R"({"languages": ["Persian", "English"]})", language, "Persian\u060C English"},
        {R"({"language": [], "languages": "fa"})", language, "fa"},
        {R"({"language": "en", "languages": "fa"})", language, "en"},
        {R"({"broadcast_network": "HBO"})", network, "HBO"},
        {R"({"network": [""], "broadcast_network": " HBO "})", network, "HBO"},
        {R"({"network": ["A", "B"], "broadcast_network": "HBO"})", network, "A\u060C B"},
        {R"({"days": " ", "air_days": "Mon"})", airDays, "Mon"},
        {R"({"days": ["Sat", "Sun"]})", airDays, "Sat\u060C Sun"},
        {R"({"dubbing_agents": null, "dubbingAgents": ["X"]})", dubbing, "X"},
        {R"({"release": "  ", "release_year": 2019})", release, "2019"},
        {R"({"release": "", "release_year": ""})", release, none},
        {R"({"Status": " ", "series_status": "Ended", "state": "x"})", status, "Ended"},
        {R"({"season_title": "Final"})", seasonName, "Final"},
    };
    for (const MetaCase &c : cases)
        EXPECT_EQ(c.field(LumoraMappers::extraMetaFromJson(json(c.title))), c.expected) << c.title;
}

// The keys for a number are tried in a fixed order, and the kind of value decides what happens
// next. An integer ends the search even when it is 0 or negative and so gives nothing. A text is
// trimmed and parsed, and the search goes on if it is no count. A fraction such as 3.0 or a
// boolean is passed over like an absent key.
TEST(ExtraMeta, PickedIntegersAreCountsAbove0)
{
    struct Case {
        const char *title;
        std::optional<qint64> episode;
        std::optional<qint64> season;
    };
    // The last row holds 2^64 - 1, which does not fit qint64; it has to be clamped to the maximum,
    // as a plain cast would turn it into -1 and lose the season.
    const std::vector<Case> cases = {
        {R"({"part": 0, "episode": 5})", std::nullopt, std::nullopt}, // a present integer that is no count stops
        {R"({"part": "0", "episode": 5})", 5, std::nullopt},           // a text that is no count moves on
        {R"({"part": "x", "episode": "7"})", 7, std::nullopt},
        {R"({"Part": " 8 ", "last_episode": 9})", 8, std::nullopt},
        {R"({"episode": -2, "last_episode": 9})", std::nullopt, std::nullopt},
        {R"({"season": 3.0})", std::nullopt, std::nullopt},
        {R"({"season": 3.0, "Season": 2})", std::nullopt, 2},
        {R"({"season": true, "last_season": "+4"})", std::nullopt, 4},
        {R"({"season_number": 18446744073709551615})", std::nullopt, std::numeric_limits<qint64>::max()},
    };
    for (const Case &c : cases) {
        const DetailExtraMeta meta = LumoraMappers::extraMetaFromJson(json(c.title));
        // Both numbers are checked for each row, so a key meant for the episode may not leak into
        // the season or the other way round.
        EXPECT_EQ(meta.fields().episode, c.episode) << c.title;
        EXPECT_EQ(meta.fields().season, c.season) << c.title;
    }
}

TEST(ExtraMeta, ReleaseYearAndSeasonDisplay)
{
    struct Case {
        std::optional<QString> release;
        std::optional<QString> seasonName;
        std::optional<qint64> season;
        std::optional<QString> releaseYear;
        std::optional<QString> seasonDisplay;
    };
    // The first year found wins, so "Released 2012, remastered 2019" gives 2012. In "12019" the
    // leading 1201 is not taken as a year, but the 2019 after the first digit is. For the season,
    // a name that is not blank is trimmed and beats the number; "  " falls back to "2", and a
    // number of 0 shows nothing.
    const std::vector<Case> cases = {
        {"Released 2012, remastered 2019", none, 2, "2012", "2"},
        {"12019", "  ", 2, "2019", "2"},
        {" 2021-05-14 ", " Final ", 2, "2021", "Final"},
        {"1399", none, 0, "1399", none},
        {"  ", none, std::nullopt, none, none},
        {none, none, std::nullopt, none, none},
    };
    for (const Case &c : cases) {
        // The struct is filled by hand so that untrimmed texts reach the getters, which must cope
        // with the blanks themselves.
        DetailExtraMeta::Fields fields;
        fields.release = c.release;
        fields.seasonName = c.seasonName;
        fields.season = c.season;
        const DetailExtraMeta meta(fields);
        // PrintToString is needed because a std::optional has no stream operator.
        EXPECT_EQ(meta.releaseYear(), c.releaseYear) << ::testing::PrintToString(c.release);
        EXPECT_EQ(meta.seasonDisplay(), c.seasonDisplay) << ::testing::PrintToString(c.seasonName);
    }
}

// The file address is preferred to the page address unless it is blank. The chosen one is trimmed
// and resolved against the site, and is then played directly, sent to the browser or refused.
TEST(Trailer, OnlyWebAddressesArePlayedOrOpened)
{
    struct Case {
        const char *file;
        const char *page;
        QString playUrl;
        bool needsBrowser;
    };
    // The media ending is matched without regard to case, so INDEX.M3U8 plays directly, while
    // trailer.php?id=3 and a path with no ending need the browser. A YouTube host needs it even
    // when the path ends in .mp4. The loopback address is replaced by the site, and other schemes
    // such as ftp and file give an empty address.
    const std::vector<Case> cases = {
        {" ", " x.mp4 ", site("/x.mp4"), false}, // taken on the site, then a media file
        {"https://cdn.test/t.mp4", "https://www.youtube.com/watch?v=1", "https://cdn.test/t.mp4", false},
        {"", "https://media.test/live/INDEX.M3U8", "https://media.test/live/INDEX.M3U8", false},
        {"", "https://media.test/trailer.php?id=3", "https://media.test/trailer.php?id=3", true},
        {"", "https://media.test/trailer", "https://media.test/trailer", true},
        {"", "https://m.youtube.com/trailer.mp4", "https://m.youtube.com/trailer.mp4", true},
        {"", "https://youtu.be/abc", "https://youtu.be/abc", true},
        {"", "/wp-content/uploads/t.webm", site("/wp-content/uploads/t.webm"), false},
        {"", "http://127.0.0.1:8001/t.mkv", site("/t.mkv"), false},
        {"", "ftp://files.test/t.mp4", "", false},
        {"file:///home/user/t.mp4", "", "", false},
        {"javascript:alert(1)", "https://media.test/t.mp4", "", false}, // the file is preferred, and refused
        {"", "", "", false},
    };
    for (const Case &c : cases) {
        MediaDetail::Fields fields;
        fields.trailerFileUrl = QString::fromUtf8(c.file);
        fields.trailerUrl = QString::fromUtf8(c.page);
        const MediaDetail detail(fields);
        EXPECT_EQ(detail.trailerPlayUrl(), c.playUrl) << c.file << " | " << c.page;
        // A refused address counts as no trailer, although its raw text is still stored in the
        // fields.
        EXPECT_EQ(detail.hasTrailer(), !c.playUrl.isEmpty()) << c.file << " | " << c.page;
        EXPECT_EQ(detail.trailerNeedsBrowser(), c.needsBrowser) << c.file << " | " << c.page;
    }
}

TEST(DetailMapping, AroundAnItemHoldsTheCardAlone)
{
    const MediaItem item = LumoraMappers::fromQueryItem(json(R"({"post_id": 3, "title": "Heat", "year": 2014})"));
    const MediaDetail detail = MediaDetail::aroundItem(item);
    // Items are equal only to their own copies, so this proves that the detail carries the given
    // item and not one rebuilt from its values.
    EXPECT_TRUE(detail.item() == item);
    EXPECT_EQ(detail.extra().fields(), DetailExtraMeta().fields());
    EXPECT_EQ(detail.voteCount(), 0);
    EXPECT_FALSE(detail.hasTrailer());
}

} // namespace
