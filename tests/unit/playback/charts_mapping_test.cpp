/*
 * Checks how PlaybackMappers turns service replies into chart pages, artist pages, artist profiles
 * and FAQ entries. Bodies are written as JSON text or built by bodyWithRows, passed to one mapper,
 * and the result is compared field by field. Much of it concerns uneven input: alternative key
 * names, blank values, rows of the wrong kind and missing page counts. The mappers differ in
 * strictness: a chart page number sent as text throws, while a profile's is converted or replaced
 * by 1.
 */
#include "core/api/mappers/playback_mappers.h"

#include "unit/playback/playback_test_support.h"

#include <string>
#include <vector>

using playback_test::json;
using playback_test::site;
using tessaro::ArtistEntry;
using tessaro::ArtistPage;
using tessaro::ArtistProfile;
using tessaro::FaqEntry;
using tessaro::PlaybackMappers;
using tessaro::TopChartEntry;
using tessaro::TopChartPage;
using tessaro::json::Json;
using tessaro::json::JsonTypeError;

namespace {

const QString kInvalidReply = QStringLiteral("پاسخ نامعتبر است");

// A body whose rows are n objects under the given path ("data.items", "items" or the body as a list).
Json bodyWithRows(int n, const char *shape, Json extra = Json::object())
{
    // The rows carry only a post_id, counted from 1, so rank and paging have to come from the
    // mapper's own rules.
    Json rows = Json::array();
    for (int i = 0; i < n; ++i)
        rows.push_back(Json{{"post_id", i + 1}});
    // A list has no room for other keys, so `extra` is dropped for this shape.
    if (std::string(shape) == "list")
        return rows;
    // The rows are added to `extra`, so paging given under its "data" stays beside the new items.
    Json body = std::move(extra);
    if (std::string(shape) == "data.items")
        body["data"]["items"] = rows;
    else
        body["items"] = rows;
    return body;
}

// One reply and what it should map to. `requestedPage` is the page the caller asked for, `page`
// the one the result reports; firstRank is ignored when there are no rows.
struct PagingCase {
    const char *name;
    Json body;
    qint64 requestedPage;
    qsizetype rows;
    qint64 page;
    bool hasMore;
    bool ok;
    std::optional<QString> message;
    qint64 firstRank;
};

TEST(ChartPaging, PagesRanksAndSuccess)
{
    // Ranks follow the requested page at 24 a page: page 2 starts at (2 - 1) * 24 + 1 = 25. The
    // fourth case asks for page 5 and is told page 1, yet its first rank is 97. Without a page
    // count a full 24 rows mean there is more and 23 do not; with one, the page is compared to it,
    // so 3 of 3 ends the list. A fractional page of 1.9 is cut to 1.
    const std::vector<PagingCase> cases = {
        {"24 rows without a page count, asked for page 2", bodyWithRows(24, "data.items", json(R"({"data": {"page": 2}})")),
         2, 24, 2, true, true, std::nullopt, 25},
        {"23 rows without a page count", bodyWithRows(23, "items"), 1, 23, 1, false, true, std::nullopt, 1},
        {"the last page by its count", bodyWithRows(24, "data.items", json(R"({"data": {"page": 3, "total_pages": 3}})")),
         3, 24, 3, false, true, std::nullopt, 49},
        {"paging read from the body when data is no object",
         bodyWithRows(2, "items", json(R"({"data": [1], "page": 1.9, "total_pages": 4})")), 5, 2, 1, true, true, std::nullopt, 97},
        {"a refusal keeps its rows and message",
         bodyWithRows(1, "items", json(R"({"flag": false, "message": "  بسته است ", "msg": "x"})")), 4, 1, 4, false, false,
         QStringLiteral("بسته است"), 73},
        {"status false also refuses", bodyWithRows(0, "items", json(R"({"status": false, "msg": "m"})")), 1, 0, 1, false,
         false, QStringLiteral("m"), 0},
        {"only exactly false refuses", json(R"({"flag": 0, "status": "false", "message": ""})"), 1, 0, 1, false, true,
         std::nullopt, 0},
        {"data.items not a list falls back to the body's items",
         bodyWithRows(3, "items", json(R"({"data": {"items": {"a": 1}}})")), 1, 3, 1, false, true, std::nullopt, 1},
    };
    for (const PagingCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TopChartPage page = PlaybackMappers::topChartFromJson(c.body, c.requestedPage);
        ASSERT_EQ(page.items().size(), c.rows);
        EXPECT_EQ(page.page(), c.page);
        EXPECT_EQ(page.hasMore(), c.hasMore);
        EXPECT_EQ(page.ok(), c.ok);
        EXPECT_EQ(page.message(), c.message);
        // An empty page has no first row to look at.
        if (c.rows > 0) {
            EXPECT_EQ(page.items()[0].rank(), c.firstRank);
        }
    }
}

TEST(ChartPaging, BodiesThatAreNoObjectAndPagingOfTheWrongKind)
{
    // A bare list is not accepted as a chart or artist page even when its row is well formed; the
    // result is an empty page with the invalid-reply text.
    for (const char *body : {"[{\"post_id\": 1}]", "\"text\"", "null"}) {
        EXPECT_EQ(PlaybackMappers::topChartFromJson(json(body), 2), TopChartPage::empty(kInvalidReply)) << body;
        EXPECT_EQ(PlaybackMappers::artistsFromJson(json(body), 2), ArtistPage::empty(kInvalidReply)) << body;
    }
    // Numbers sent as text are not converted here: a wrong kind in page, total_pages or rank
    // throws.
    for (const char *body : {R"({"data": {"page": "2"}})", R"({"total_pages": "3"})", R"({"items": [{"rank": "1"}]})"}) {
        EXPECT_THROW((void)PlaybackMappers::topChartFromJson(json(body), 1), JsonTypeError) << body;
    }
    EXPECT_THROW((void)PlaybackMappers::artistsFromJson(json(R"({"page": true})"), 1), JsonTypeError);
}

TEST(ChartRows, FirstNonBlankKeysAndFallbacks)
{
    // The first row reaches its values through alternative keys: the blank title is passed over
    // for post_title, the id is trimmed and rank 3.9 is cut to 3. The bare 7 is no object and is
    // skipped, leaving two entries.
    const TopChartPage page = PlaybackMappers::topChartFromJson(json(R"({"items": [
        {"rank": 3.9, "postID": " 77 ", "title": " ", "post_title": "Heat", "thumbnail": "/wp-content/h.jpg",
         "imdb_rate": 8.0, "votes": 1200, "year": 1995, "duration": "170", "certificate": "R", "type": "series"},
        {"rating": 8.5, "genre": "Drama"},
        7]})"), 1);
    ASSERT_EQ(page.items().size(), 2);
    TopChartEntry::Fields first;
    first.rank = 3;
    first.postId = "77";
    first.title = "Heat";
    first.posterUrl = site("/wp-content/h.jpg");
    // A number with a fraction part keeps it as text, so 8.0 becomes "8.0" and not "8".
    first.rating = "8.0";
    first.votes = "1200";
    first.release = "1995";
    first.runtime = "170";
    first.extra = "R";
    first.itemType = "series";
    EXPECT_EQ(page.items()[0].fields(), first);
    TopChartEntry::Fields second;
    // With no rank of its own, the row gets one from its place: second on page 1.
    second.rank = 2;
    second.title = "بدون عنوان";
    second.rating = "8.5";
    second.extra = "Drama";
    second.itemType = "movie";
    EXPECT_EQ(page.items()[1].fields(), second);
}

TEST(ArtistRows, NamesTermIdsAndAFullPage)
{
    // Only whole numbers count as term ids. The text "123" is read and "12a" is not; 12.0 is
    // refused for being a fractional kind of number; " 0x1F " is trimmed and read as hexadecimal,
    // giving 31.
    const ArtistPage page = PlaybackMappers::artistsFromJson(json(R"({"data": {"items": [
        {"fa_name": "علی", "name": "Ali", "job": "بازیگر", "profile": "wp-content/a.jpg", "artist_id": 5, "term_id": "123"},
        {"persian_name": "", "name_fa": "مینا", "en_name": "Mina", "term_id": "12a"},
        {"term_id": 12.0}, {"term_id": " 0x1F "}, {"term_id": 44}]}})"), 1);
    ASSERT_EQ(page.items().size(), 5);
    ArtistEntry::Fields first;
    first.persianName = "علی";
    first.englishName = "Ali";
    first.career = "بازیگر";
    first.imageUrl = site("/wp-content/a.jpg");
    first.id = "5";
    first.termId = 123;
    EXPECT_EQ(page.items()[0].fields(), first);
    EXPECT_EQ(page.items()[1].persianName(), QStringLiteral("مینا"));
    EXPECT_EQ(page.items()[1].englishName(), QStringLiteral("Mina"));
    EXPECT_EQ(page.items()[1].termId(), std::nullopt);
    EXPECT_EQ(page.items()[2].termId(), std::nullopt);
    EXPECT_EQ(page.items()[3].termId(), 31);
    EXPECT_EQ(page.items()[4].termId(), 44);
    EXPECT_FALSE(page.hasMore());

    // Without a page count, a full artist page is 48 rows, twice the 24 of a chart page.
    EXPECT_TRUE(PlaybackMappers::artistsFromJson(bodyWithRows(48, "items"), 1).hasMore());
    EXPECT_FALSE(PlaybackMappers::artistsFromJson(bodyWithRows(47, "items"), 1).hasMore());
}

TEST(ArtistProfileMapping, TextsWorksCareersAndPaging)
{
    // The persian name keeps its spaces, the number 5 becomes text and a null place becomes empty.
    // Of four filmography entries, the one without an id and the bare 3 are dropped. A usable
    // filmography list means the roles are not read, so id 9 does not appear.
    const ArtistProfile profile = PlaybackMappers::artistProfileFromJson(json(R"({
        "name": "Ali", "persian_name": " علی ", "biography": 5, "birthday": "1980-01-02", "birthday_jalali_text": "۱۳۵۸",
        "birth_place": null, "profile": "/wp-content/a.jpg", "career": "بازیگر",
        "filmography": [{"post_id": 1, "title": "One"}, {"title": "no id"}, 3, {"id": 2, "title": "Two"}],
        "filmography_by_role": {"actor": {"items": [{"post_id": 9}]}},
        "pagination": {"page": "2", "total_pages": " 5 "}})"));
    EXPECT_EQ(profile.name(), QStringLiteral("Ali"));
    EXPECT_EQ(profile.persianName(), QStringLiteral(" علی "));
    EXPECT_EQ(profile.biography(), QStringLiteral("5"));
    EXPECT_EQ(profile.birthPlace(), QString());
    EXPECT_EQ(profile.imageUrl(), site("/wp-content/a.jpg"));
    EXPECT_EQ(profile.careers(), QStringList{QStringLiteral("بازیگر")});
    ASSERT_EQ(profile.filmography().size(), 2);
    EXPECT_EQ(profile.filmography()[0].id(), QStringLiteral("1"));
    EXPECT_EQ(profile.filmography()[1].title(), QStringLiteral("Two"));
    EXPECT_EQ(profile.page(), 2);
    EXPECT_EQ(profile.totalPages(), 5);

    // The filmography is no list here, so works are gathered from the roles: 9 and 8 from actor, 7
    // from writer. "x" is no object and director's items are no list, so both are skipped.
    const ArtistProfile byRole = PlaybackMappers::artistProfileFromJson(json(R"({
        "filmography": {"not": "a list"}, "careers": ["A", 2, ""], "career": "ignored",
        "filmography_by_role": {"actor": {"items": [{"post_id": 9}, {"post_id": 8}]}, "x": 5, "director": {"items": {}},
                                "writer": {"items": [{"post_id": 7}]}},
        "pagination": {"page": 2.0, "total_pages": "many"}})"));
    QStringList ids;
    for (const tessaro::MediaItem &item : byRole.filmography())
        ids.append(item.id());
    EXPECT_EQ(ids, (QStringList{"9", "8", "7"}));
    // A careers list wins over the single career, and its entries are kept even when empty.
    EXPECT_EQ(byRole.careers(), (QStringList{"A", "2", ""}));
    // 2.0 and "many" are no usable page numbers, so both values fall back to 1 without throwing.
    EXPECT_EQ(byRole.page(), 1);
    EXPECT_EQ(byRole.totalPages(), 1);

    // An empty object is a valid profile: texts and lists are empty and paging starts at 1.
    const ArtistProfile bare = PlaybackMappers::artistProfileFromJson(json("{}"));
    EXPECT_TRUE(bare.careers().isEmpty());
    EXPECT_TRUE(bare.filmography().isEmpty());
    EXPECT_EQ(bare.imageUrl(), QString());
    EXPECT_EQ(bare.page(), 1);
}

TEST(FaqMapping, QuestionRequiredAndListBodiesAccepted)
{
    // Two of the four entries remain: the one with no question and the one with a blank question
    // are dropped, while "Q2" stays with an empty answer. The title is trimmed from " Q " to "Q".
    const std::vector<FaqEntry> expected = {{"Q", "A"}, {"Q2", ""}};
    const QList<FaqEntry> fromObject = PlaybackMappers::faqsFromJson(json(R"({"data": {"items": [
        {"title": " Q ", "content": "A"}, {"answer": "A"}, {"q": "Q2"}, {"question": "  ", "a": "x"}]}})"));
    EXPECT_EQ(std::vector<FaqEntry>(fromObject.begin(), fromObject.end()), expected);
    // Unlike the chart and artist pages, a bare list is accepted here, and the 4 in it is skipped.
    EXPECT_EQ(PlaybackMappers::faqsFromJson(json(R"([{"question": "Q", "answer": "A"}, 4])")).size(), 1);
    EXPECT_TRUE(PlaybackMappers::faqsFromJson(json(R"("text")")).isEmpty());
}

} // namespace
