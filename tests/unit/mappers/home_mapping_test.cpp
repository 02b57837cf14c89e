/*
 * Checks how the home page reply becomes a HomePageData: slider entries feed the hero list, other
 * rows become sections with a layout and an archive link, and a promo is put together from two
 * sources. The HomeMapping tests read one full fixture, while the HomeMappingShapes tests build
 * small bodies to pin down single rules. The branding lookup is tested apart, because it returns a
 * pointer to JSON instead of a mapped object.
 */
#include "core/api/mappers/lumora_mappers.h"

#include "unit/mappers/mapper_test_support.h"

using mapper_test::fixture;
using mapper_test::json;
using mapper_test::none;
using mapper_test::site;
using tessaro::ContentSection;
using tessaro::HomePageData;
using tessaro::HomePromoData;
using tessaro::LumoraMappers;
using tessaro::MediaItem;
using tessaro::SectionLayout;
using tessaro::json::Json;
using tessaro::json::JsonTypeError;

namespace {

// Reduces items to their ids in order, so one comparison checks both count and order. The items
// themselves would not do, as separately mapped items are never equal.
QStringList idsOf(const QList<MediaItem> &items)
{
    QStringList ids;
    for (const MediaItem &item : items)
        ids.append(item.id());
    return ids;
}

// GoogleTest creates a new object of this class for each TEST_F, so the fixture is mapped afresh
// every time and no test can affect another's page.
class HomeMapping : public ::testing::Test {
protected:
    const HomePageData page = LumoraMappers::homePageFromJson(fixture("home_page.json"));
};

TEST_F(HomeMapping, EverySliderEntryFeedsTheHeroAndNoRow)
{
    EXPECT_EQ(idsOf(page.heroItems()), QStringList({"1", "2", "3"}));
    const MediaItem &first = page.heroItems().first();
    EXPECT_EQ(first.type(), MediaItem::movie());
    EXPECT_EQ(first.backdropUrl(), site("/wp-content/w1.jpg")); // mapped as a slider row
    EXPECT_EQ(first.genres(), QStringList({"Drama", "&Co"}));
    EXPECT_EQ(first.plot(), QStringLiteral("A & B"));
}

TEST_F(HomeMapping, RowsKeepTheirOrderKindAndArchiveLink)
{
    struct Row {
        QString title;
        QStringList ids;
        SectionLayout layout;
        std::optional<QString> archiveLink;
    };
    // The second title is a single blank, which must be kept as sent instead of dropping the row.
    // The ids of the slider entries appear in none of these rows.
    const std::vector<Row> expected = {
        {"Updated", {"10"}, SectionLayout::Landscape, "?advancedsearch=on&advtype=series&advorderby=modified"},
        {" ", {"20"}, SectionLayout::Poster, "?advancedsearch=on&advgenre=drama"},
        {"Plain", {"30"}, SectionLayout::Poster, none},
    };
    // The loop below indexes sections() by the expected size, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(page.sections().size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const ContentSection &section = page.sections()[qsizetype(i)];
        EXPECT_EQ(section.title(), expected[i].title) << i;
        EXPECT_EQ(idsOf(section.items()), expected[i].ids) << i;
        EXPECT_EQ(section.layout(), expected[i].layout) << i;
        EXPECT_EQ(section.archiveLink(), expected[i].archiveLink) << i;
    }
    const MediaItem &updated = page.sections()[0].items().first();
    EXPECT_EQ(updated.type(), MediaItem::series()); // mapped as an updated-series row
    EXPECT_EQ(updated.seasonLabel(), none);
    EXPECT_EQ(updated.part(), QStringLiteral("E5"));
}

TEST_F(HomeMapping, PromoObjectOfThePayloadKeepsTheEntryText)
{
    // The entry's text was empty, so it showed its link; the object adds a title and keeps that text.
    EXPECT_EQ(page.promo(), HomePromoData(true, "Spring sale", "https://promo.test/p", "https://promo.test/p"));
    EXPECT_TRUE(page.promo().hasContent());
}

// The promo entry among the widgets gives the base, and the payload's promo object can switch it
// off or override parts of it.
TEST(HomeMappingShapes, PromoObjectRules)
{
    const char *entry = R"({"type": "promo", "title": "Entry", "text": "Entry text", "link": "https://e.test"})";
    struct Case {
        const char *promo; // the payload's promo object; nullptr: none
        HomePromoData expected;
    };
    const HomePromoData fromEntry(true, "Entry", "Entry text", "https://e.test");
    // Only true, 1, 1.0 and "1" count as enabled; the text "true" and a missing key switch the
    // promo off. An enabled object without a text takes text and link from the entry, so
    // {"enabled": "1", "title": "T"} keeps "Entry text" under the title T. Once the object has its
    // own text, the entry's title is not borrowed, which leaves it empty in the last two rows.
    const std::vector<Case> cases = {
        {nullptr, fromEntry},
        {R"({"enabled": false, "title": "T"})", HomePromoData::switchedOff()},
        {R"({"enabled": 0, "title": "T"})", HomePromoData::switchedOff()},
        {R"({"enabled": "0", "title": "T"})", HomePromoData::switchedOff()},
        {R"({"enabled": "true", "title": "T"})", HomePromoData::switchedOff()},
        {R"({"title": "T"})", HomePromoData::switchedOff()},
        {R"({"enabled": true})", fromEntry},
        {R"({"enabled": 1.0, "text": "", "title": ""})", fromEntry},
        {R"({"enabled": "1", "title": "T"})", HomePromoData(true, "T", "Entry text", "https://e.test")},
        {R"({"enabled": 1, "text": "X", "link": "https://o.test"})", HomePromoData(true, "", "X", "https://o.test")},
        {R"({"enabled": true, "text": "X", "link": 5})", HomePromoData(true, "", "X", "5")},
    };
    for (const Case &c : cases) {
        // The empty data object makes it the payload, so the widgets and the promo must both be
        // placed inside it to be found together.
        Json body = json(R"({"data": {}})");
        body["data"]["home_widgets"] = Json::array({json(entry)});
        if (c.promo)
            body["data"]["promo"] = json(c.promo);
        EXPECT_EQ(LumoraMappers::homePageFromJson(body).promo(), c.expected) << (c.promo ? c.promo : "no promo object");
    }
}

TEST(HomeMappingShapes, WhereTheWidgetsAndPromoAreLookedUp)
{
    struct Case {
        const char *body;
        QStringList heroIds;
        bool promoSwitchedOff;
    };
    // Odd shapes give an empty page and no exception: a widgets value that is no list, slider data
    // that is an object, entries that are not objects, and a body that is a list, a text or null.
    // The promo is then the starting one, which is distinct from one switched off.
    const std::vector<Case> cases = {
        // Without a payload object the root is the payload.
        {R"({"home_widgets": [{"type": "slider", "data": [{"id": 1}]}], "promo": {"enabled": false}})", {"1"}, true},
        {R"({"data": [1], "home_widgets": [{"type": "slider", "data": [{"id": 1}]}], "promo": {"enabled": 0}})", {"1"}, true},
        // With one, the widgets fall back to the root's but the promo object does not.
        {R"({"data": {}, "home_widgets": [{"type": "slider", "data": [{"id": 1}]}], "promo": {"enabled": false}})", {"1"}, false},
        {R"({"data": {"promo": {"enabled": false}}, "home_widgets": [{"type": "slider", "data": [{"id": 1}]}]})", {"1"}, true},
        {R"({"data": {"home_widgets": [{"type": "slider", "data": [{"id": 2}]}]},
             "home_widgets": [{"type": "slider", "data": [{"id": 1}]}]})", {"2"}, false},
        {R"({"home_widgets": {"type": "slider"}})", {}, false},
        {R"({"home_widgets": [{"type": "slider", "data": {"id": 1}}, [1], "x"]})", {}, false},
        {R"([{"type": "slider", "data": [{"id": 1}]}])", {}, false},
        {R"("text body")", {}, false},
        {R"(null)", {}, false},
    };
    for (const Case &c : cases) {
        const HomePageData page = LumoraMappers::homePageFromJson(json(c.body));
        EXPECT_EQ(idsOf(page.heroItems()), c.heroIds) << c.body;
        EXPECT_TRUE(page.sections().isEmpty()) << c.body;
        EXPECT_EQ(page.promo(), c.promoSwitchedOff ? HomePromoData::switchedOff() : HomePromoData::starting()) << c.body;
    }
}

// Two sources have a fixed link and ignore the parameters. For advancedsearch the link is the
// parameter text, trimmed and without one leading slash, so " //?a=1 " becomes "//?a=1" and then
// "/?a=1". Source names are matched with their exact case, and a blank or absent text gives no
// link.
TEST(HomeMappingShapes, ArchiveLinksBySource)
{
    struct Case {
        const char *source;
        const char *parameters;
        std::optional<QString> expected;
    };
    const std::vector<Case> cases = {
        {"updatedSeries", "ignored", "?advancedsearch=on&advtype=series&advorderby=modified"},
        {"latestMovies", "", "?advancedsearch=on&advtype=movies&advorderby=new"},
        {"advancedsearch", " //?a=1 ", "/?a=1"}, // one slash only
        {"advancedsearch", " \t ", none},
        {"advancedsearch", nullptr, none},
        {"AdvancedSearch", "?a=1", none},
        {"updatedseries", "", none},
        {nullptr, "?a=1", none},
    };
    for (const Case &c : cases) {
        Json entry = json(R"({"type": "grid", "data": [{"id": 1}]})");
        // A null pointer leaves the key out altogether, which is a different input from an empty
        // text.
        if (c.source)
            entry["source"] = c.source;
        if (c.parameters)
            entry["s_params"] = c.parameters;
        const HomePageData page = LumoraMappers::homePageFromJson(Json{{"home_widgets", Json::array({entry})}});
        ASSERT_EQ(page.sections().size(), 1);
        EXPECT_EQ(page.sections().first().archiveLink(), c.expected) << entry.dump();
    }
}

// Tolerance ends at the fields of a row: one bad value throws for the whole page. This holds for a
// promo entry too, whose data rows are mapped like the others, so a season of 2 there is enough.
TEST(HomeMappingShapes, ARowOfTheWrongKindFailsThePage)
{
    for (const char *body : {R"({"home_widgets": [{"type": "grid", "data": [{"id": 1, "postType": 1}]}]})",
                             R"({"home_widgets": [{"type": "slider", "data": [{"id": 1, "title": 2}]}]})",
                             R"({"home_widgets": [{"type": "promo", "data": [{"id": 1, "season": 2}]}]})"})
        EXPECT_THROW((void)LumoraMappers::homePageFromJson(json(body)), JsonTypeError) << body;
}

TEST(HomeMappingShapes, BrandingOfThePayloadElseTheRoot)
{
    // A payload branding that is not an object, such as "x", is passed over in favour of the
    // root's. A null name marks the rows where no branding may be found.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {R"({"data": {"branding": {"site_name": "A"}}, "branding": {"site_name": "B"}})", "A"},
        {R"({"data": {"branding": "x"}, "branding": {"site_name": "B"}})", "B"},
        {R"({"branding": {"site_name": "B"}})", "B"},
        {R"({"branding": [1]})", nullptr},
        {R"([{"branding": {}}])", nullptr},
    };
    for (const auto &[body, siteName] : cases) {
        // The parsed body gets a name so that it outlives the branding pointer obtained from it.
        const Json document = json(body);
        const Json *branding = LumoraMappers::homeBranding(document);
        if (!siteName) {
            EXPECT_EQ(branding, nullptr) << body;
            // There is nothing to read here, and going on would dereference the null pointer.
            continue;
        }
        ASSERT_NE(branding, nullptr) << body;
        EXPECT_EQ(branding->at("site_name"), siteName) << body;
    }
}

} // namespace
