/*
 * Drives the archive screen's state through paging, restarts, retries, charts and filters against
 * the in-process service. A test scripts replies, starts the archive, runs the event loop until
 * loading ends, then compares the state with the requests the service logged. The scroll extent in
 * the fixture decides whether the archive goes on loading by itself: at 0 it keeps asking for
 * pages, at the default 100 it waits for onScroll(). Scripts have to be in place before the call
 * that sends the request they answer.
 */
#include "browse_fixture.h"

#include "browse_texts.h"
#include "desktop_archive_screen_state.h"

#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using namespace tessaro;
using tessaro::testing::BrowseServiceTest;

class Archive : public BrowseServiceTest {
protected:
    // An archive that fills no view unless a test gives it a scroll extent.
    std::unique_ptr<DesktopArchiveScreenState> makeArchive(const SearchFilters &filters = SearchFilters())
    {
        auto archive = std::make_unique<DesktopArchiveScreenState>();
        archive->setRepository(m_repository.get());
        // Short, so that the tests of silent retries do not sit out a long wait between attempts.
        archive->setRetryWaitMs(20);
        archive->setInitialFilters(QVariant::fromValue(filters));
        // No view draws frames here, so the hook runs the action on a later turn of the event
        // loop; the archive's follow-up work needs that loop to run.
        archive->setFrameHook([](std::function<void()> action) { QTimer::singleShot(0, std::move(action)); });
        // Reads m_extent at each call, so a test may change it after the archive is made. The
        // lambda holds the fixture, which has to outlive the archive.
        archive->setScrollExtent([this]() -> std::optional<double> { return m_extent; });
        return archive;
    }

    // Also true at once when nothing is loading, so call it after the step that starts a load.
    static bool settled(DesktopArchiveScreenState &archive)
    {
        return waitUntil([&] { return !archive.loading(); });
    }

    static std::string defaultUrl() { return SearchFilters().buildAdvancedSearchPath().toStdString(); }

    // Fails the given page for the next `times` requests whatever their filters are, since the
    // rule matches `paged` and not `url`. Later requests get the service's normal answer.
    void failPage(int page, int times)
    {
        m_server->scripts().add({{"path", "/wp-json/site/v1/route/advancedsearch"},
                                 {"query", {{"paged", std::to_string(page)}}},
                                 {"action", "respond"},
                                 // Below 500 a hedged request fails at once: one request per attempt of the archive.
                                 {"status", 404},
                                 {"body", fake::Json::object()},
                                 {"times", times}});
    }

    // The grid can scroll once it holds this many pixels beyond its viewport.
    std::optional<double> m_extent = 100;
};

TEST_F(Archive, FillsTheViewUntilAnEmptyPageEndsTheList)
{
    // Nothing to scroll: the archive has to fetch further pages without any onScroll().
    m_extent = 0;
    const auto archive = makeArchive();
    archive->start();
    ASSERT_TRUE(waitUntil([&] { return !archive->hasMore() && !archive->loading(); }));
    EXPECT_EQ(archive->items()->count(), 36) << "20 titles of page 1 and 16 of page 2";
    const auto sent = searches();
    // Pages 1 and 2 bring the 36 titles; the third request gets the empty page that ends the list.
    ASSERT_EQ(sent.size(), 3u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].first, defaultUrl());
        EXPECT_EQ(sent[i].second, std::to_string(i + 1)) << "pages in order";
    }
    EXPECT_EQ(archive->footer(), DesktopArchiveScreenState::Footer::End);
}

TEST_F(Archive, PagesThatRepeatShownTitlesEndTheListAfterThree)
{
    m_extent = 0;
    // The rule has no page and no limit, so every page gets the same four rows. Page 1 adds 1, 2
    // and 3 and skips the second 2; pages 2, 3 and 4 add nothing, which makes four requests.
    m_server->scripts().add({{"path", "/wp-json/site/v1/route/advancedsearch"},
                             {"action", "respond"},
                             {"body", rows({1, 2, 2, 3})}});
    const auto archive = makeArchive();
    archive->start();
    ASSERT_TRUE(waitUntil([&] { return !archive->hasMore() && !archive->loading(); }));
    EXPECT_EQ(archive->items()->count(), 3) << "each id once, also within one answer";
    EXPECT_EQ(searches().size(), 4u) << "the first page and three that added nothing";
}

TEST_F(Archive, ScrollingNearTheEndAsksTheNextPageOnce)
{
    const auto archive = makeArchive();
    archive->start();
    ASSERT_TRUE(settled(*archive));
    EXPECT_EQ(searches().size(), 1u) << "a grid that can scroll asks nothing by itself";
    // The argument acts as the distance left to the end: 2000 is too far to load, 1399 starts page
    // 2, and 900 arrives while that page is loading and must not start another.
    archive->onScroll(2000);
    EXPECT_FALSE(archive->loading());
    archive->onScroll(1399);
    archive->onScroll(900);
    ASSERT_TRUE(settled(*archive));
    EXPECT_EQ(searches().size(), 2u);
    // page() is the next one to ask for, so it stands at 3 once pages 1 and 2 are in.
    EXPECT_EQ(archive->page(), 3);
}

TEST_F(Archive, ARestartDropsTheOlderAnswer)
{
    // Limited to two uses: the archive's first request and the test's own identical one further
    // down. The request after the new sort has another `url`, so it misses this rule and gets the
    // normal 20 titles without the delay.
    answerSearch(defaultUrl(), rows({1, 2}), 400, 1, 2);
    const auto archive = makeArchive();
    archive->start();
    ASSERT_TRUE(waitUntil([&] { return searches().size() == 1; }));
    archive->chooseSort(QStringLiteral("release"));
    EXPECT_EQ(archive->items()->count(), 0);
    ASSERT_TRUE(settled(*archive));
    const int shown = archive->items()->count();
    EXPECT_EQ(shown, 20);
    // Sent after the archive's first request and delayed just as long, so its answer shows that
    // the older one has arrived too. Without this wait the test could pass before the late answer
    // had any chance to do harm.
    await(m_repository->browseCatalog(SearchFilters(), 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(archive->items()->count(), shown) << "the older order's answer came late and was dropped";
    // The late answer held ids 1 and 2, so 101 in front shows that the list is still the new
    // order's.
    EXPECT_EQ(archive->items()->items().first().id(), QStringLiteral("101"));
}

TEST_F(Archive, TwoSilentRetriesThenTheErrorInTheFooter)
{
    const auto archive = makeArchive();
    archive->start();
    ASSERT_TRUE(settled(*archive));
    // Exactly the first attempt and its two silent retries. The rule is then used up, and retry()
    // below gets the real page 2 with its 16 titles.
    failPage(2, 3);
    archive->onScroll(0);
    // Still loading, with the error not shown, while attempts remain.
    EXPECT_EQ(archive->footer(), DesktopArchiveScreenState::Footer::Loading);
    ASSERT_TRUE(waitUntil([&] { return !archive->error().isEmpty(); }));
    EXPECT_EQ(archive->error(), browse::kArchiveFailed);
    EXPECT_EQ(archive->footer(), DesktopArchiveScreenState::Footer::Failed);
    EXPECT_EQ(searches().size(), 4u) << "page 1, then page 2 three times";
    archive->onScroll(0);
    EXPECT_FALSE(archive->loading()) << "a standing error stops paging";

    archive->retry();
    ASSERT_TRUE(settled(*archive));
    EXPECT_EQ(archive->items()->count(), 36);
    EXPECT_EQ(archive->error(), QString());
}

TEST_F(Archive, TwoFailuresThenASuccessShowNoError)
{
    const auto archive = makeArchive();
    archive->start();
    ASSERT_TRUE(settled(*archive));
    failPage(2, 2);
    // Records the error at each change of the list, so one that showed briefly between attempts
    // would be caught as well.
    QStringList errors;
    QObject::connect(archive.get(), &DesktopArchiveScreenState::listChanged, archive.get(),
                     [&] { errors.append(archive->error()); });
    archive->onScroll(0);
    ASSERT_TRUE(waitUntil([&] { return archive->items()->count() == 36; }));
    EXPECT_FALSE(errors.contains(browse::kArchiveFailed));
}

TEST_F(Archive, AFailedFirstPageOrABrokenReplyShowsTheRetryView)
{
    // A reply that is an array instead of an object, served once. A silent retry would have got
    // the normal page and left no error, so the error below shows that the first page is tried a
    // single time.
    m_server->scripts().add(fake::Json::parse(
        R"({"path": "/wp-json/site/v1/route/advancedsearch", "action": "respond", "body_text": "[]", "times": 1})"));
    const auto archive = makeArchive();
    archive->start();
    ASSERT_TRUE(settled(*archive));
    EXPECT_EQ(archive->error(), browse::kArchiveFailed) << "no silent retry without titles";
    EXPECT_EQ(archive->items()->count(), 0);
    archive->load(true);
    ASSERT_TRUE(settled(*archive));
    EXPECT_EQ(archive->items()->count(), 20);
}

TEST_F(Archive, ABaseLinkThatDoesNotParseIsAFailure)
{
    SearchFilters::Fields fields;
    fields.baseLink.emplace(QStringLiteral("http://[broken"));
    const auto archive = makeArchive(SearchFilters(fields));
    archive->start();
    ASSERT_TRUE(settled(*archive));
    EXPECT_EQ(archive->error(), browse::kArchiveFailed);
    // The link is rejected before any request is sent.
    EXPECT_TRUE(searches().empty());
}

TEST_F(Archive, ChartLinksShowTheChartAndAFailedChartIsAnError)
{
    SearchFilters::Fields fields;
    // Mixed case and the trailing slash still lead to the series chart, already known before
    // start().
    fields.baseLink.emplace(QStringLiteral("/TopTV/"));
    const auto archive = makeArchive(SearchFilters(fields));
    ASSERT_EQ(archive->chartType(), QStringLiteral("series"));
    archive->start();
    ASSERT_TRUE(settled(*archive));
    EXPECT_EQ(archive->items()->count(), 6);
    EXPECT_EQ(requests("/site/v1/route/top250series").size(), 1u);

    // The body itself reports failure with a false status; the archive has to show an error and
    // not take the missing rows for an empty chart.
    m_server->scripts().add(fake::Json::parse(
        R"({"path": "/wp-json/site/v1/route/boxoffice", "action": "respond", "body": {"status": false, "message": "x"}})"));
    SearchFilters::Fields box;
    box.baseLink.emplace(QStringLiteral("/boxoffice"));
    const auto failing = makeArchive(SearchFilters(box));
    failing->start();
    ASSERT_TRUE(settled(*failing));
    EXPECT_EQ(failing->error(), browse::kArchiveFailed) << "not the end of the chart";
}

TEST_F(Archive, FilterChoicesReachTheRequestInOrder)
{
    SearchFilters::Fields opener;
    opener.advcast.emplace(QStringLiteral("Lena Ortiz"));
    opener.advorderby = QStringLiteral("rate");
    const auto archive = makeArchive(SearchFilters(opener));
    EXPECT_EQ(archive->sortChip(), QStringLiteral("مرتب‌سازی: جدیدترین")) << "an unknown order reads as the newest";
    archive->start();
    ASSERT_TRUE(settled(*archive));
    // Each choice is awaited before the next one, as a restart drops the older request and the log
    // is compared in order.
    archive->chooseMinimumImdb(QStringLiteral("8"));
    ASSERT_TRUE(settled(*archive));
    archive->setFromYearText(QStringLiteral("1390"));
    archive->setToRatingText(QStringLiteral("9"));
    ASSERT_TRUE(archive->applyRanges());
    ASSERT_TRUE(settled(*archive));
    // With 1390 still in the from field, 1380 makes the range backwards. Nothing is sent, and the
    // category request that follows carries 1390 without an upper year.
    archive->setToYearText(QStringLiteral("1380"));
    EXPECT_FALSE(archive->applyRanges()) << "a backwards year range";
    archive->chooseCategory(5);
    ASSERT_TRUE(settled(*archive));
    archive->clear();
    ASSERT_TRUE(settled(*archive));

    const auto url = [](SearchFilters::Fields fields) { return SearchFilters(fields).buildAdvancedSearchPath().toStdString(); };
    SearchFilters::Fields step = opener;
    std::vector<std::string> expected{url(step)};
    step.advimdbrate.emplace(QStringLiteral("8"));
    expected.push_back(url(step));
    // Applying ranges replaces the minimum rating chosen from the menu: the third request has the
    // 1390 and 9.0 limits but no longer the 8.
    step.advimdbrate.reset();
    step.minRelease = 1390;
    step.maxImdb = 9.0;
    expected.push_back(url(step));
    step.baseLink.emplace(QStringLiteral("?advancedsearch=on&advorderby=rate"));
    expected.push_back(url(step));
    // clear() also drops what the screen was opened with, the cast name and the unknown order
    // included.
    expected.push_back(defaultUrl());

    std::vector<std::string> sent;
    for (const auto &[query, page] : searches()) {
        // Every change of filter starts again at page 1, and the extent of 100 keeps the archive
        // from fetching more.
        EXPECT_EQ(page, "1");
        sent.push_back(query);
    }
    EXPECT_EQ(sent, expected);
    EXPECT_NE(expected[0].find("advorderby=rate"), std::string::npos) << "the unknown order is sent unchanged";
    EXPECT_NE(expected[2].find("min_release=1390"), std::string::npos);
    EXPECT_EQ(archive->fromYearText(), QString()) << "clear empties the fields";
}

TEST_F(Archive, CategoryChipsAreTwelveAndCompareLinks)
{
    const auto archive = makeArchive();
    EXPECT_EQ(archive->categoryChips().size(), 12) << "even before the options came";
    EXPECT_EQ(archive->categoryLabels().size(), 14);
    archive->start();
    ASSERT_TRUE(waitUntil([&] { return !archive->genreChips().isEmpty(); }));
    archive->chooseCategory(0);
    EXPECT_TRUE(archive->categoryChips().at(0).toMap().value(QStringLiteral("selected")).toBool());
    EXPECT_FALSE(archive->allSelected());
    // An index of -1 stands for no category.
    archive->chooseCategory(-1);
    EXPECT_TRUE(archive->allSelected());
}

} // namespace
