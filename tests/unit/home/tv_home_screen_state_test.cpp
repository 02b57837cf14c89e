/*
 * Runs TvHomeScreenState against the fixture's scripted server and checks its entry model, its
 * state flags and the number of requests after each load. A tab is given its repository, reload()
 * returns a task, and the entries are read once that task has been awaited. Tabs made by makeTab()
 * share the fixture's repository, so a page brought by one load serves the later tabs of the same
 * test. Tests that need a failure, a delay or a special page script the server before the first
 * reload.
 */
#include "unit/home/home_service_fixture.h"

#include "support/heard_programming_errors.h"

#include "home_card_model.h"
#include "tv_home_screen_state.h"

#include <QPointer>
#include <QSignalSpy>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

using namespace tessaro;
using tessaro::testing::HomeServiceTest;

class HomeTab : public HomeServiceTest {
protected:
    // The tab gets a bare pointer: m_repository stays with the fixture and has to outlive the tab.
    std::unique_ptr<TvHomeScreenState> makeTab()
    {
        auto tab = std::make_unique<TvHomeScreenState>();
        tab->setRepository(m_repository.get());
        return tab;
    }

    // Flattens the model into plain numbers, so one comparison checks the count, the kinds and
    // their order together.
    static std::vector<int> kinds(TvHomeScreenState &tab)
    {
        std::vector<int> found;
        HomeEntryModel *entries = tab.entries();
        for (int row = 0; row < entries->rowCount(); ++row)
            found.push_back(entries->kindAt(row));
        return found;
    }

    static QVariant role(TvHomeScreenState &tab, int row, HomeEntryModel::Roles role)
    {
        return tab.entries()->data(tab.entries()->index(row), role);
    }
};

TEST_F(HomeTab, ShowsTheHeroThePromoAndOneRowPerSection)
{
    const auto tab = makeTab();
    // Asked before reload(), so loading has to be the initial state and not one entered with the
    // request.
    EXPECT_TRUE(tab->loading()) << "loading from the start";
    await(tab->reload());

    ASSERT_TRUE(tab->showing());
    using K = HomeEntryModel::Kind;
    // The row numbers below follow this order: 0 is the hero, 1 the promo, 2 to 5 the sections.
    EXPECT_EQ(kinds(*tab), (std::vector<int>{K::Hero, K::Promo, K::Row, K::Row, K::Row, K::Row}));
    EXPECT_EQ(tab->entries()->cardsAt(0)->rowCount(), 4);
    EXPECT_EQ(role(*tab, 1, HomeEntryModel::PromoTextRole).toString(),
              QStringLiteral("با خرید اشتراک سالانه، دو ماه هدیه بگیرید."));
    EXPECT_TRUE(role(*tab, 3, HomeEntryModel::LandscapeRole).toBool()) << "the updated-series carousel";
    EXPECT_FALSE(role(*tab, 2, HomeEntryModel::LandscapeRole).toBool());
    EXPECT_TRUE(role(*tab, 4, HomeEntryModel::SeeAllRole).toBool());
    EXPECT_FALSE(role(*tab, 5, HomeEntryModel::SeeAllRole).toBool()) << "a row without archive link";

    const std::optional<SearchFilters> filters = tab->archiveFilters(4);
    ASSERT_TRUE(filters);
    EXPECT_EQ(filters->advgenre(), QStringLiteral("انیمیشن"));
    EXPECT_EQ(filters->advorderby(), QStringLiteral("new"));
    EXPECT_EQ(tab->archiveTitleAt(4), QStringLiteral("انیمیشن"));
    // Row 5 is a section without an archive and row 0 is no section at all; both give nothing
    // instead of empty filters.
    EXPECT_FALSE(tab->archiveFilters(5));
    EXPECT_FALSE(tab->archiveFilters(0));
}

TEST_F(HomeTab, ANewTabAfterAGoodLoadIsServedWithoutARequest)
{
    // The temporary tab lives until this statement ends, so it outlasts its own load and is gone
    // before the second tab is made.
    await(makeTab()->reload());
    const auto again = makeTab();
    await(again->reload());
    EXPECT_TRUE(again->showing());
    EXPECT_EQ(requests("/site/v1/route/homePage").size(), 1u);
}

// The kept page is lent, not handed over: each later tab shows all of it, the hero and every row.
TEST_F(HomeTab, EveryLaterTabShowsTheWholeKeptPage)
{
    const auto first = makeTab();
    await(first->reload());
    // One later tab would not be enough: if it emptied the kept page, only the tab after it would
    // show the loss.
    for (int later = 1; later <= 3; ++later) {
        const auto tab = makeTab();
        await(tab->reload());
        EXPECT_EQ(kinds(*tab), kinds(*first)) << "tab " << later;
        ASSERT_NE(tab->entries()->cardsAt(0), nullptr) << "tab " << later;
        EXPECT_EQ(tab->entries()->cardsAt(0)->rowCount(), 4) << "tab " << later;
    }
}

TEST_F(HomeTab, NoPageShowsTheFailedViewWithAnEmptyLineUntilARetryBringsOne)
{
    script(R"({"path": "/wp-json/site/v1/route/homePage", "action": "respond", "status": 500, "body": {}})");
    const auto tab = makeTab();
    await(tab->reload());
    EXPECT_TRUE(tab->failed());
    // QString compares a null and an empty string as equal, so either one passes.
    EXPECT_EQ(tab->message(), QString());
    // How many requests the failing load makes is left open; the retry only has to add to that
    // number.
    const size_t asked = requests("/site/v1/route/homePage").size();

    // With the scripted 500 gone the server answers with a good page, so the same tab can go from
    // failed to showing.
    m_server->scripts().clear();
    await(tab->reload());
    EXPECT_TRUE(tab->showing());
    EXPECT_GT(requests("/site/v1/route/homePage").size(), asked);
}

// A tab without a repository is its maker's mistake: it reaches the test, not the failed view.
TEST_F(HomeTab, WithoutARepositoryLoadingIsAProgrammingError)
{
    // Has to exist before reload(), or the report made during the load would not be recorded.
    tessaro::testing::HeardProgrammingErrors heard;
    TvHomeScreenState tab;
    EXPECT_THROW(await(tab.reload()), std::logic_error);
    ASSERT_EQ(heard.errors.size(), 1);
    EXPECT_TRUE(heard.errors.front().endsWith(QStringLiteral("no repository above tessaro::TvHomeScreenState")));
}

TEST_F(HomeTab, ADisabledOrBlankPromoLeavesAnEmptyEntry)
{
    // Two ways to have no promo: one is disabled although it has a text, the other is a widget
    // whose title and text are only spaces.
    const char *pages[] = {
        R"({"home_widgets": [{"type": "movies", "title": "A", "data": [{"post_id": 1, "title": "x"}]}],
            "promo": {"enabled": false, "text": "hidden"}})",
        R"({"home_widgets": [{"type": "promo", "title": "  ", "text": " "},
                             {"type": "movies", "title": "A", "data": [{"post_id": 1, "title": "x"}]}]})",
    };
    for (const char *page : pages) {
        m_server->scripts().clear();
        script((std::string(R"({"path": "/wp-json/site/v1/route/homePage", "action": "respond", "body": )") + page
                + "}")
                   .c_str());
        // Each page on a repository of its own: the first good page would be kept for the process.
        LumoraRepository repository(*m_api, *m_auth);
        // Declared after the repository, so it is destroyed first and does not outlive what it
        // points to.
        TvHomeScreenState tab;
        tab.setRepository(&repository);
        await(tab.reload());
        ASSERT_TRUE(tab.showing()) << page;
        using K = HomeEntryModel::Kind;
        // Neither page has a hero, so entry 0 is empty as well. Both places stay in the model,
        // which keeps the first section at row 2.
        EXPECT_EQ(kinds(tab), (std::vector<int>{K::Empty, K::Empty, K::Row})) << page;
    }
}

TEST_F(HomeTab, ATabRemovedWhileLoadingIsLeftAlone)
{
    // The delay holds the answer back long enough to destroy the tab while its load is still
    // running.
    script(R"({"path": "/wp-json/site/v1/route/homePage", "action": "delay", "delay_ms": 200})");
    // The tab lives in storage the test watches: once it is gone, nothing may write there.
    alignas(TvHomeScreenState) std::array<std::byte, sizeof(TvHomeScreenState)> storage;
    auto *tab = new (storage.data()) TvHomeScreenState;
    tab->setRepository(m_repository.get());
    QCoro::Task<void> running = tab->reload();
    // If the load were already finished here, destroying the tab would prove nothing about a load
    // in flight.
    ASSERT_FALSE(running.isReady()) << "the page is still on its way";
    // Placement new has no matching delete, so the destructor is called by hand, once; the bytes
    // stay valid for the check below.
    tab->~TvHomeScreenState();
    // Filled after the destructor, which may itself write to the storage; from here on a changed
    // byte points to the resumed load.
    storage.fill(std::byte{0xA5});

    await(std::move(running));
    EXPECT_TRUE(std::all_of(storage.begin(), storage.end(), [](std::byte at) { return at == std::byte{0xA5}; }))
        << "the load wrote into the removed tab";
    // The page it brought still serves the next tab, without another request.
    EXPECT_EQ(requests("/site/v1/route/homePage").size(), 1u);
    const auto next = makeTab();
    await(next->reload());
    EXPECT_TRUE(next->showing());
    EXPECT_EQ(requests("/site/v1/route/homePage").size(), 1u);
}

// A reload that brings the same page touches no entry: the rows' delegates and strips stay.
TEST_F(HomeTab, AReloadWithTheSamePageKeepsEveryEntry)
{
    const auto tab = makeTab();
    await(tab->reload());
    HomeEntryModel *entries = tab->entries();
    // A QPointer turns null when its object is deleted, so a strip rebuilt at the same address
    // would still not pass for the old one.
    QList<QPointer<HomeCardModel>> strips;
    for (int row = 0; row < entries->rowCount(); ++row)
        strips.append(entries->cardsAt(row));
    // The spies start after the first load and so count only what the second one does.
    QSignalSpy reset(entries, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(entries, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(entries, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(entries, &QAbstractItemModel::dataChanged);

    await(tab->reload());
    ASSERT_TRUE(tab->showing());
    EXPECT_EQ(reset.count() + inserted.count() + removed.count() + changed.count(), 0);
    for (int row = 0; row < entries->rowCount(); ++row)
        EXPECT_EQ(entries->cardsAt(row), strips.value(row).data()) << "entry " << row;
}

} // namespace
