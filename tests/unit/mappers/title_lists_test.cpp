/*
 * Covers the lists that belong to a title: download links, download seasons, cast and related
 * lists. Small JSON texts go through the mappers and the records are compared with hand-built
 * ones, while one fixture checks a full download tree. The recurring question is how strict each
 * field is: some turn numbers or null into text, others throw JsonTypeError.
 */
#include "core/api/mappers/lumora_mappers.h"
#include "core/models/catalog/dubbing.h"

#include "unit/mappers/mapper_test_support.h"

using mapper_test::fixture;
using mapper_test::json;
using mapper_test::site;
using tessaro::CastMember;
using tessaro::DownloadLink;
using tessaro::DownloadQualityGroup;
using tessaro::DownloadSeasonGroup;
using tessaro::LumoraMappers;
using tessaro::MediaDetail;
using tessaro::RelatedListPreview;
using tessaro::json::Json;
using tessaro::json::JsonTypeError;

namespace {

TEST(DownloadLinks, DefaultsAndTextsAsSent)
{
    const DownloadLink bare = LumoraMappers::downloadLinkFromJson(json(R"({"url": "https://dl.test/a.mkv"})"));
    // Comparing whole field sets shows that the one given key leaves all the other fields at their
    // defaults.
    DownloadLink::Fields expected;
    expected.url = "https://dl.test/a.mkv";
    EXPECT_EQ(bare.fields(), expected);
    EXPECT_EQ(bare.color(), QStringLiteral("default"));

    // Numbers in text fields become their JSON text, so 1.5 reads "1.5" and the url 7 reads "7".
    // Null gives an empty string, and outer spaces are kept.
    const DownloadLink full = LumoraMappers::downloadLinkFromJson(json(R"({"quality": " 1080p ", "version": 2,
        "size": 1.5, "encoder": null, "subtitle_type": "soft", "color": "", "dubled": false, "url": 7})"));
    EXPECT_EQ(full.quality(), QStringLiteral(" 1080p "));
    EXPECT_EQ(full.version(), QStringLiteral("2"));
    EXPECT_EQ(full.size(), QStringLiteral("1.5"));
    EXPECT_EQ(full.encoder(), QString());
    EXPECT_EQ(full.color(), QString()); // only a missing colour is "default"
    EXPECT_EQ(full.url(), QStringLiteral("7"));
}

TEST(DownloadLinks, TheTwoDubbedRules)
{
    // The value is raw JSON text, so the number 1 and the string "1" can be separate rows.
    struct Case {
        const char *value; // nullptr: no key
        bool link;
        bool group;
    };
    // Both rules accept true, the integer 1, and the strings "1" and "true" in any letter case.
    // They part on other numbers: a link also takes 2, 0.5, -1 and 1.0, which a group refuses.
    const std::vector<Case> cases = {
        {"true", true, true},   {"1", true, true},      {"\"1\"", true, true},  {"\"TRUE\"", true, true},
        {"\"True\"", true, true}, {"2", true, false},   {"0.5", true, false},   {"-1", true, false},
        {"1.0", true, false},   {"0", false, false},    {"\"yes\"", false, false}, {"\"false\"", false, false},
        {"false", false, false}, {"null", false, false}, {"[1]", false, false}, {nullptr, false, false},
    };
    for (const Case &c : cases) {
        const std::string element = c.value ? std::string(R"({"dubled": )") + c.value + "}" : std::string("{}");
        EXPECT_EQ(LumoraMappers::downloadLinkFromJson(json(element.c_str())).dubbed(), c.link) << element;
        // Group mapping is reached through a whole title, so the same element is placed as the
        // only group of a minimal season.
        Json title = json(R"({"download_seasons": [{"groups": []}]})");
        title["download_seasons"][0]["groups"].push_back(json(element.c_str()));
        // Held by value, since the detail it is read from is a temporary that ends with this
        // statement.
        const DownloadQualityGroup group = LumoraMappers::fromSingleDetail(title).downloadSeasons()[0].groups()[0];
        EXPECT_EQ(group.dubbed(), c.group) << element;
    }
}

TEST(DownloadLinks, IsDubbedByFlagColourVersionOrSubtitle)
{
    struct Case {
        const char *color;
        bool dubbed;
        const char *subtitleType;
        const char *version;
        bool expected;
    };
    // The colour must equal "green" after trimming and ignoring case, so "greenish" fails. Version
    // and subtitle type are searched for a marker inside the text, as in "Dubbed 1080p". The last
    // row shows that the flag alone is enough.
    const std::vector<Case> cases = {
        {"default", false, "softsub", "x265", false},
        {" Green ", false, "", "", true},
        {"default", false, "", "Dubbed 1080p", true},
        {"default", false, "دوبله فارسی", "", true},
        {"default", false, "", " دوبل ", true},
        {"greenish", false, "", "", false},
        {"", true, "", "", true},
    };
    for (const Case &c : cases) {
        DownloadLink::Fields fields;
        fields.color = QString::fromUtf8(c.color);
        fields.dubbed = c.dubbed;
        fields.subtitleType = QString::fromUtf8(c.subtitleType);
        fields.version = QString::fromUtf8(c.version);
        EXPECT_EQ(DownloadLink(fields).isDubbed(), c.expected) << c.color << '|' << c.subtitleType << '|' << c.version;
    }
    // Every other argument is negative here, so the fifth text decides the result by itself,
    // whatever its letter case.
    EXPECT_TRUE(tessaro::resolveIsDubbed("default", false, "", "", QStringLiteral("DUB")));
}

TEST(DownloadSeasons, TheTreeIsKeptAsSent)
{
    const MediaDetail detail = LumoraMappers::fromSingleDetail(fixture("single_title.json"));
    const QList<DownloadSeasonGroup> &seasons = detail.downloadSeasons();
    // Has to stop the test on failure, because the checks below index into the list.
    ASSERT_EQ(seasons.size(), 2);
    EXPECT_EQ(seasons[0].season(), 1);
    EXPECT_EQ(seasons[1], DownloadSeasonGroup(0, {})); // no number: season 0, still listed

    const QList<DownloadQualityGroup> &groups = seasons[0].groups();
    ASSERT_EQ(groups.size(), 2); // two groups of one quality stay two
    // The count is independent of the list length: here both are 3, but the next group reports 10
    // with no episodes at all.
    EXPECT_EQ(groups[0].episodeCount(), 3);
    EXPECT_TRUE(groups[0].dubbed());
    ASSERT_EQ(groups[0].episodes().size(), 3); // a repeated episode number stays
    EXPECT_EQ(groups[0].episodes()[0], tessaro::DownloadEpisodeLink(1, "One", "https://dl.test/s1e1.mkv"));
    // The empty title stays empty; no title is made from the number.
    EXPECT_EQ(groups[0].episodes()[2], tessaro::DownloadEpisodeLink(2, "", "https://dl.test/s1e2b.mkv"));
    EXPECT_EQ(groups[1].episodeCount(), 10);
    EXPECT_TRUE(groups[1].episodes().isEmpty());
    EXPECT_FALSE(groups[1].dubbed());
}

TEST(DownloadSeasons, WrongKindsFail)
{
    // Each row puts a wrong kind at one place in the tree, from the season number down to a single
    // episode. A null inside the episode list fails too; it isn't skipped.
    for (const char *seasons : {R"([{"season": 1.0}])", R"([{"groups": {}}])", R"([{"groups": [1]}])",
                                R"([{"groups": [{"episode_count": "3"}]}])", R"([{"groups": [{"episodes": "x"}]}])",
                                R"([{"groups": [{"episodes": [{"episode": "1"}]}]}])",
                                R"([{"groups": [{"episodes": [null]}]}])"}) {
        Json title = Json::object();
        title["download_seasons"] = json(seasons);
        EXPECT_THROW((void)LumoraMappers::fromSingleDetail(title), JsonTypeError) << seasons;
    }
}

TEST(Cast, MembersWithRoleFallbackPictureAndArtistId)
{
    struct Case {
        const char *element;
        CastMember expected;
    };
    // The role steps in when character is null, but an empty character counts as given and stays.
    // A blank profile is passed over in favour of photo, and pictures are unwrapped from image
    // proxies. The id keeps its JSON text, so 12.0 doesn't become 12.
    const std::vector<Case> cases = {
        {R"({"name": "Sara", "character": null, "role": "Director", "term_id": 1234})", {"Sara", "Director", "", "1234"}},
        {R"({"name": "Reza", "character": "", "role": "Director"})", {"Reza", "", "", ""}},
        {R"({"character": 5, "profile": "  ", "photo": "/wp-content/uploads/a.jpg"})",
         {"", "5", site("/wp-content/uploads/a.jpg"), ""}},
        {R"({"img": "https://img.test/r?src=https%3A%2F%2Fcdn.test%2Fa.jpg", "term_id": 12.0})",
         {"", "", "https://cdn.test/a.jpg", "12.0"}},
        {R"({"avatar": "https://img.test/r?src=a.jpg&w=1&w=2"})", {"", "", "https://img.test/r?src=a.jpg&w=2", ""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LumoraMappers::castFromJson(json(c.element)), c.expected) << c.element;
    // The name accepts no number, while character turns 5 into "5" in the table above.
    EXPECT_THROW((void)LumoraMappers::castFromJson(json(R"({"name": 5})")), JsonTypeError);
}

TEST(RelatedLists, PreviewKeepsPostersAndDropsEmptyIds)
{
    // An id is dropped when its text is empty or "0". That is why 0.0 stays: its text is "0.0".
    // Posters aren't filtered or resolved against the site, and a null among them becomes the word
    // "null".
    const RelatedListPreview preview = LumoraMappers::relatedListPreviewFromJson(json(R"({
        "id": 9, "title": "Favourites", "author_name": "Mina", "date": "2024-01-02",
        "posters": ["rel/p.jpg", 3, null], "post_ids": [12, "0", "", 40, 0.0]})"));
    RelatedListPreview::Fields expected;
    expected.id = "9";
    expected.title = "Favourites";
    expected.authorName = "Mina";
    expected.date = "2024-01-02";
    expected.posters = QStringList({"rel/p.jpg", "3", "null"});
    expected.postIds = QStringList({"12", "40", "0.0"});
    EXPECT_EQ(preview.fields(), expected);
    // A single value isn't wrapped into a list; both keys must hold an array when they are
    // present.
    for (const char *element : {R"({"posters": "p.jpg"})", R"({"post_ids": 12})"})
        EXPECT_THROW((void)LumoraMappers::relatedListPreviewFromJson(json(element)), JsonTypeError) << element;
}

} // namespace
