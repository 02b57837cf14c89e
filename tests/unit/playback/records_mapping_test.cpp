/*
 * Checks the mapping of comments, votes, watch history and player settings from JSON literals,
 * with no service or store involved. The tables fix how strict each reader is: comments and
 * history rows throw JsonTypeError on a wrong kind, while vote numbers and the settings fall back
 * to a default. History rows have two readers, one for the service and one for rows stored
 * locally, and they treat the same keys differently.
 */
#include "core/api/mappers/playback_mappers.h"
#include "core/models/playback/user_playset.h"
#include "core/repositories/lumora_repository.h"

#include "unit/playback/playback_test_support.h"

#include <vector>

using playback_test::json;
using playback_test::site;
using tessaro::CommentItem;
using tessaro::CommentsPage;
using tessaro::LumoraRepository;
using tessaro::PlaybackMappers;
using tessaro::UserPlayset;
using tessaro::WatchHistoryItem;
using tessaro::json::Json;
using tessaro::json::JsonTypeError;

namespace {

TEST(CommentsPageMapping, ThePageObjectIsDataOrTheBody)
{
    struct Case {
        const char *body;
        qsizetype items;
        qint64 total, page, totalPages;
    };
    // A null data falls back to the body, but a data object is final: with its items null the page
    // is empty, although the body has an item. A missing total reads as 0, a missing page or page
    // count as 1.
    const std::vector<Case> cases = {
        {R"({"data": {"items": [], "total": 0}})", 0, 0, 1, 1},
        {R"({"items": [{"id": 1}], "total": 1})", 1, 1, 1, 1},
        {R"({"data": null, "items": [{"id": 1}, {"id": 2}], "total": 9, "page": 2, "total_pages": 5})", 2, 9, 2, 5},
        {R"({"data": {"items": null}, "items": [{"id": 1}]})", 0, 0, 1, 1},
        {"{}", 0, 0, 1, 1},
    };
    for (const Case &c : cases) {
        const CommentsPage page = PlaybackMappers::commentsPageFromJson(json(c.body));
        EXPECT_EQ(page.items().size(), c.items) << c.body;
        EXPECT_EQ(page.total(), c.total) << c.body;
        EXPECT_EQ(page.page(), c.page) << c.body;
        EXPECT_EQ(page.totalPages(), c.totalPages) << c.body;
    }
    // An empty data object equals the page that stands for a failed read, so the two cannot be
    // told apart by value.
    EXPECT_EQ(PlaybackMappers::commentsPageFromJson(json(R"({"data": {}})")), CommentsPage::empty());
}

TEST(CommentsPageMapping, WrongKindsFailTheWholePage)
{
    // Nothing is converted here: 1.0 is no integer id, and "3" is no count. One bad item throws
    // away the whole page, not just that item.
    for (const char *body : {R"({"data": []})", R"({"items": {}})", R"({"items": [3]})", R"({"items": [{"likes": "3"}]})",
                             R"({"items": [{"id": 1.0}]})", R"({"items": [{"dislikes": true}]})", R"({"total": "1"})",
                             R"({"data": {"page": 2.0}})", R"({"total_pages": "3"})"}) {
        EXPECT_THROW((void)PlaybackMappers::commentsPageFromJson(json(body)), JsonTypeError) << body;
    }
}

TEST(CommentMapping, TextFormsDefaultsAndNoReplies)
{
    const CommentItem full = PlaybackMappers::commentFromJson(json(R"({"id": 57, "author": 12, "date": "1403/02/01",
        "time": "10:20", "content": "  خوب بود  ", "likes": 3, "user_vote": "like",
        "replies": [{"id": 58, "content": "nested"}], "avatar": "https://a.test/x.png"})"));
    // The numeric author becomes the text "12" and the blanks around the content are kept. The
    // nested reply and the avatar leave no trace in the compared fields.
    CommentItem::Fields expected;
    expected.id = 57;
    expected.author = "12";
    expected.date = "1403/02/01";
    expected.time = "10:20";
    expected.content = "  خوب بود  ";
    expected.likes = 3;
    expected.userVote = "like";
    EXPECT_EQ(full.fields(), expected);
    // A null vote reads like a missing one, and an empty object gives all defaults.
    EXPECT_EQ(PlaybackMappers::commentFromJson(json(R"({"user_vote": null})")).fields(), CommentItem::Fields());
}

TEST(VoteNumbers, NumbersTruncateOtherValuesParseTheirText)
{
    // Numbers are cut toward zero, so 49.6 gives 49 and -2.5 gives -2. A text is trimmed and must
    // then be a whole integer, which is why "1.5" gives 0 and not 1. 1e300 stops at the largest
    // value, because converting a double out of range to an integer is undefined in C++.
    const std::vector<std::pair<const char *, qint64>> cases = {
        {"12.9", 12}, {"-2.5", -2}, {"49.6", 49}, {"7", 7}, {"\"15\"", 15}, {"\" 15 \"", 15}, {"\"abc\"", 0},
        {"\"1.5\"", 0}, {"true", 0}, {"null", 0}, {"1e300", INT64_MAX},
    };
    for (const auto &[value, expected] : cases) {
        // The value gets a name because voteInt takes a pointer; a null pointer, as for a missing
        // key, gives 0.
        const Json parsed = json(value);
        EXPECT_EQ(LumoraRepository::voteInt(&parsed), expected) << value;
    }
    EXPECT_EQ(LumoraRepository::voteInt(nullptr), 0);
}

struct HistoryRowCase {
    const char *row;
    // Filled by position: id, title, thumbnail, progress, season, episode.
    WatchHistoryItem::Fields expected;
};

TEST(HistoryRows, ServiceRowsReadAPercentageDecodeAndResolve)
{
    // progress_percent is divided by 100 whatever its size, so 75 gives 0.75 and 0.5 gives 0.005;
    // a plain progress is ignored. The subtitle stands in only for a missing title, as an empty
    // title stays empty. A numeric id or thumbnail becomes text.
    const std::vector<HistoryRowCase> cases = {
        {R"({"post_id": 512, "title": "Tom &amp; Jerry", "thumbnail": "/wp-content/t.jpg", "progress_percent": 75,
             "season": 1, "episode": 3})",
         {"512", "Tom & Jerry", site("/wp-content/t.jpg"), 0.75, 1, 3}},
        {R"({"postID": "a1", "subtitle": "Sub", "progress_percent": 0.5})", {"a1", "Sub", "", 0.005, 0, 0}},
        {R"({"id": 9, "title": "", "subtitle": "not used", "progress": 0.5, "progress_percent": null})", {"9", "", "", 0, 0, 0}},
        {R"({"title": "no id", "thumbnail": 5})", {"", "no id", "5", 0, 0, 0}},
    };
    for (const HistoryRowCase &c : cases)
        EXPECT_EQ(PlaybackMappers::watchHistoryFromJson(json(c.row)).fields(), c.expected) << c.row;
    // A numeric title throws, although a numeric id or thumbnail is accepted as text.
    for (const char *row : {R"({"progress_percent": "75"})", R"({"season": "1"})", R"({"title": 5})",
                            R"({"subtitle": []})", R"({"episode": 2.0})"}) {
        EXPECT_THROW((void)PlaybackMappers::watchHistoryFromJson(json(row)), JsonTypeError) << row;
    }
}

TEST(HistoryRows, LocalRowsReadTheFractionAsIs)
{
    // progress_percent wins over progress when both are there. 80 is divided to 0.8, while 0.8 is
    // taken as it stands, and progress is never scaled. Titles are not decoded and paths not
    // resolved, unlike in service rows. A null post_id or thumbnail passes on to id or posterUrl.
    const std::vector<HistoryRowCase> cases = {
        // What the client itself writes: a small fraction must not read as a percentage.
        {R"({"post_id": "512", "season": 1, "episode": 2, "title": "A &amp; B", "thumbnail": "/wp-content/t.jpg",
             "progress": 0.005, "position": 36000.0})",
         {"512", "A &amp; B", "/wp-content/t.jpg", 0.005, 1, 2}},
        {R"({"post_id": "7", "progress": 0.5})", {"7", "", "", 0.5, 0, 0}},
        {R"({"post_id": "7", "progress": 1.0})", {"7", "", "", 1.0, 0, 0}},
        {R"({"postID": 8, "progress_percent": 80, "progress": 0.1})", {"8", "", "", 0.8, 0, 0}},
        {R"({"id": "x", "progress_percent": 0.8, "posterUrl": "https://i.test/p.jpg"})", {"x", "", "https://i.test/p.jpg", 0.8, 0, 0}},
        {R"({"post_id": null, "id": 3, "thumbnail": null, "posterUrl": "p.jpg"})", {"3", "", "p.jpg", 0, 0, 0}},
    };
    for (const HistoryRowCase &c : cases)
        EXPECT_EQ(PlaybackMappers::localWatchHistoryFromJson(json(c.row)).fields(), c.expected) << c.row;
    // A numeric thumbnail fails here, while the reader for service rows turns it into text.
    for (const char *row : {R"({"progress": "0.5"})", R"({"progress_percent": true})", R"({"thumbnail": 5})",
                            R"({"title": 5})", R"({"season": 1.0})"}) {
        EXPECT_THROW((void)PlaybackMappers::localWatchHistoryFromJson(json(row)), JsonTypeError) << row;
    }
    // Id, season and episode joined by colons form the identity of a row.
    EXPECT_EQ(PlaybackMappers::localWatchHistoryFromJson(json(R"({"post_id": "512", "season": 1, "episode": 3})")).identity(),
              QStringLiteral("512:1:3"));
}

TEST(Playset, FromJsonNeverFails)
{
    const UserPlayset defaults;
    struct Case {
        const char *object;
        UserPlayset::Fields expected;
    };
    // Each expectation starts from the defaults and changes only what its object should set, so a
    // field that shifts by mistake shows up too.
    UserPlayset::Fields quality1 = defaults.fields();
    quality1.quality = 1;
    quality1.spacingSubtitle = 12;
    UserPlayset::Fields texts = defaults.fields();
    texts.sizeSubtitle = "30";
    texts.colorSubtitle = "true";
    texts.bgSubtitle = "";
    texts.typeSubtitle = "30.0";
    UserPlayset::Fields signs = defaults.fields();
    signs.quality = -2;
    // The two number fields accept a trimmed integer text; "HD", 1.0 and a list leave the default.
    // The text fields take the text form of a number or boolean, so 30.0 becomes "30.0" and stays
    // distinct from "30". An empty text is a value of its own and does not bring back the default.
    const std::vector<Case> cases = {
        {"{}", defaults.fields()},
        {R"({"quality": "1", "spacing_subtitle": " 12 "})", quality1},
        {R"({"quality": "HD", "spacing_subtitle": 1.0})", defaults.fields()},
        {R"({"quality": null, "size_subtitle": 30, "color_subtitle": true, "bg_subtitle": "", "type_subtitle": 30.0})", texts},
        {R"({"quality": "-2", "spacing_subtitle": [1]})", signs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UserPlayset::fromJson(json(c.object)).fields(), c.expected) << c.object;
}

TEST(Playset, ToJsonKeepsTheKeyOrderAndKinds)
{
    // Comparing the dumped text covers the order of the keys and the kinds, such as the size being
    // a text and the quality a number. The raw strings need the delimiter x, because the colour
    // ends in a parenthesis and a quote, which would close a plain raw string early.
    EXPECT_EQ(UserPlayset().toJson().dump(),
              R"x({"quality":0,"size_subtitle":"28.96","color_subtitle":"#ffffff","bg_subtitle":"rgba(0, 0, 0, 0.5)",)x"
              R"x("spacing_subtitle":0,"type_subtitle":"default"})x");
    // Writing and reading back must give an equal object, also when the input had other keys
    // missing and another order.
    const UserPlayset read = UserPlayset::fromJson(json(R"({"type_subtitle": "outline", "quality": 2, "spacing_subtitle": 40})"));
    EXPECT_EQ(UserPlayset::fromJson(read.toJson()), read);
}

} // namespace
