/*
 * Checks how the hero strip picks its current card and completes its cards with details from the
 * title route. A hero gets a repository, a cache and a card model from the fixture; enrich() then
 * asks for the details in batches and hover() moves the current index. The details land both in
 * the hero and in the cache, which several heroes share. The fake service's request log proves
 * what was asked for and in which order, and a clock held by the fixture decides how old a cache
 * entry is.
 */
#include "unit/home/home_service_fixture.h"

#include "hero_detail_cache.h"
#include "hero_section_state.h"
#include "home_card_model.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <memory>

namespace {

using namespace tessaro;
using tessaro::testing::HomeServiceTest;

MediaItem card(const QString &id, const QString &title = QStringLiteral("Card"))
{
    MediaItem::Fields fields;
    fields.id = id;
    fields.title = title;
    return MediaItem(std::move(fields));
}

QList<MediaItem> cards(std::initializer_list<const char *> ids)
{
    QList<MediaItem> list;
    for (const char *id : ids)
        list.append(card(QString::fromLatin1(id)));
    return list;
}

class HeroEnrichment : public HomeServiceTest {
protected:
    std::unique_ptr<HeroSectionState> makeHero(const QList<MediaItem> &items)
    {
        // The hero gets a bare pointer, so the fixture keeps the model alive. Holding it through
        // unique_ptr keeps its address the same when the vector grows, and models.back() is the
        // strip of the hero made last.
        models.push_back(std::make_unique<HomeCardModel>(items));
        auto hero = std::make_unique<HeroSectionState>();
        hero->setRepository(m_repository.get());
        hero->setCache(&cache);
        hero->setItems(models.back().get());
        return hero;
    }

    // The cache reads this value through its lambda each time it asks for the time, so a test ages
    // the entries by moving it forward instead of waiting.
    QDateTime now = QDateTime(QDate(2025, 3, 21), QTime(12, 0), QTimeZone::utc());
    HeroDetailCache cache{[this] { return now; }};
    std::vector<std::unique_ptr<HomeCardModel>> models;
};

TEST_F(HeroEnrichment, CurrentItemFirstThenTheOthersTwoAtATime)
{
    script(R"({"path": "/wp-json/site/v1/route/single", "action": "delay", "delay_ms": 300})");
    const auto hero = makeHero(cards({"104", "201", "103", "203", "101"}));
    hero->hover(2);

    await(hero->enrich());

    // The current card at index 2 is 103, and the rest keep their list order. The batches are
    // therefore 103 with 104, 201 with 203, and 101 alone.
    EXPECT_EQ(singleRequests(), (std::vector<std::string>{"103", "104", "201", "203", "101"}));
    const std::vector<fake::Json> log = requests("/site/v1/route/single");
    ASSERT_EQ(log.size(), 5u);
    const auto at = [&](size_t i) { return log[i]["time_ms"].get<qint64>(); };
    // The two of a batch go out together; the next batch only once both replies (300 ms each) are in.
    EXPECT_LT(at(1), at(0) + 300);
    EXPECT_GE(at(2), std::max(at(0), at(1)) + 300);
    EXPECT_GE(at(4), std::max(at(2), at(3)) + 300);
    EXPECT_EQ(hero->details().size(), 5);
}

TEST_F(HeroEnrichment, DetailCompletesTheCurrentItem)
{
    const auto hero = makeHero(cards({"104"}));
    // Connected after makeHero(), so the changes made by setting the items are not counted.
    QSignalSpy rebuilt(hero.get(), &HeroSectionState::currentChanged);

    await(hero->enrich());

    EXPECT_GE(rebuilt.count(), 2) << "once after the cache pass, once when the detail came";
    EXPECT_EQ(hero->plot(), QStringLiteral("گروهی از فضانوردان برای یافتن خانه‌ای تازه برای بشر، به آن سوی کهکشان سفر می‌کنند."));
    EXPECT_TRUE(hero->pills().contains(QStringLiteral("(86,024 رای)")));
    EXPECT_TRUE(hero->logoUrl().endsWith(QStringLiteral("/media/images/logo-104.png"))) << "the detail's logo";
    EXPECT_EQ(hero->plotMaxLines(), 2) << "two lines beside a logo";
    EXPECT_EQ(hero->backgroundKey(), QStringLiteral("hero-bg-104"));
}

TEST_F(HeroEnrichment, EmptyIdsAndTheCurrentIdAgainAreNotAskedFor)
{
    QList<MediaItem> items = cards({"201", "", "104"});
    // The same id with another title stands at index 3, behind the empty id, to show that requests
    // go by id and not by card.
    items.append(card(QStringLiteral("201"), QStringLiteral("Same title, other card")));
    const auto hero = makeHero(items);

    await(hero->enrich());

    EXPECT_EQ(singleRequests(), (std::vector<std::string>{"201", "104"}));
    // Nothing is awaited after this hover, so the plot has to come from the details the hero
    // already holds under the id 201.
    hero->hover(3);
    EXPECT_FALSE(hero->plot().isEmpty()) << "the other card of 201 shows 201's detail";
}

TEST_F(HeroEnrichment, HeroesShareRequestsInFlightAndTheCache)
{
    script(R"({"path": "/wp-json/site/v1/route/single", "action": "delay", "delay_ms": 200})");
    const auto first = makeHero(cards({"104", "201", "103"}));
    const auto second = makeHero(cards({"201", "104", "103"}));
    // Both tasks are started before either is awaited. With replies held back for 200 ms, the
    // second hero meets requests of the first that are still open, and the different list orders
    // make each of them the first to want some title.
    QCoro::Task<void> one = first->enrich();
    QCoro::Task<void> two = second->enrich();
    await(std::move(one));
    await(std::move(two));
    EXPECT_EQ(singleRequests().size(), 3u) << "each title once, whichever hero asked first";
    EXPECT_EQ(second->details().size(), 3);

    // A later hero finds everything in the cache, up to exactly 900 seconds after it came.
    now = now.addSecs(900);
    const auto later = makeHero(cards({"104", "201", "103"}));
    await(later->enrich());
    EXPECT_EQ(singleRequests().size(), 3u);
    EXPECT_EQ(later->details().size(), 3);

    now = now.addSecs(1);
    const auto stale = makeHero(cards({"104"}));
    await(stale->enrich());
    EXPECT_EQ(singleRequests().size(), 4u) << "an entry older than 15 minutes is fetched again";
}

TEST_F(HeroEnrichment, AFailedDetailLeavesTheItemAndIsAskedForNextTime)
{
    // The rule matches on the post id, so 201 in the same batch is answered normally and shows
    // that one failure does not spoil the other.
    script(R"({"path": "/wp-json/site/v1/route/single", "query": {"post_id": "104"}, "action": "respond", "status": 500,
              "body": {"code": "busy"}})");
    const auto hero = makeHero(cards({"104", "201"}));
    await(hero->enrich());
    EXPECT_FALSE(hero->details().contains(QStringLiteral("104")));
    EXPECT_TRUE(hero->details().contains(QStringLiteral("201")));
    EXPECT_TRUE(hero->plot().isEmpty());
    // An id left marked as in flight after a failure would look as if its answer were still to
    // come; the second enrich() below relies on the mark being gone.
    EXPECT_FALSE(cache.isInFlight(QStringLiteral("104")));

    m_server->scripts().clear();
    await(hero->enrich());
    EXPECT_FALSE(hero->plot().isEmpty());
}

TEST_F(HeroEnrichment, ARemovedHeroStopsAfterItsBatchWhileItsRequestsStillFillTheCache)
{
    script(R"({"path": "/wp-json/site/v1/route/single", "action": "delay", "delay_ms": 300})");
    auto hero = makeHero(cards({"104", "201", "103", "203"}));
    QCoro::Task<void> running = hero->enrich();
    // Both requests of the first batch must have reached the service before the hero goes, while
    // their replies are still held back.
    ASSERT_TRUE(waitUntil([&] { return singleRequests().size() == 2; }));
    // The coroutine outlives the hero here. It may finish its batch into the cache, which belongs
    // to the fixture, but it must not go on to 103 and 203.
    hero.reset();

    await(std::move(running));
    EXPECT_EQ(singleRequests(), (std::vector<std::string>{"104", "201"}));
    EXPECT_TRUE(cache.fresh(QStringLiteral("104")));
    EXPECT_TRUE(cache.fresh(QStringLiteral("201")));
}

TEST_F(HeroEnrichment, IndexFollowsThePointerAndIsClampedIntoAShorterList)
{
    const auto hero = makeHero(cards({"104", "201", "103"}));
    QSignalSpy rebuilt(hero.get(), &HeroSectionState::currentChanged);
    hero->hover(0);
    EXPECT_EQ(rebuilt.count(), 0) << "the current card again changes nothing";
    hero->hover(2);
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(hero->currentId(), QStringLiteral("103"));

    HomeCardModel shorter(cards({"301", "302"}));
    hero->setItems(&shorter);
    // Index 2 does not exist in a list of two, so it becomes the last one, 1, instead of going
    // back to 0.
    EXPECT_EQ(hero->index(), 1);
    EXPECT_EQ(hero->currentId(), QStringLiteral("302"));
}

// The home tab updates the strip in place: the hero follows the same model object.
TEST_F(HeroEnrichment, AStripUpdatedInPlaceMovesTheCurrentTitle)
{
    const auto hero = makeHero(cards({"104", "201", "103"}));
    hero->hover(2);
    QSignalSpy rebuilt(hero.get(), &HeroSectionState::currentChanged);

    // No setItems() call follows: the hero has to notice the change through the model's own
    // signals and limit its index from 2 to 1.
    models.back()->replace(cards({"301", "302"}));
    EXPECT_GE(rebuilt.count(), 1);
    EXPECT_EQ(hero->index(), 1);
    EXPECT_EQ(hero->currentId(), QStringLiteral("302"));
}

} // namespace
