/*
 * Drives the TV search tab, the desktop search dialog and the paged query grid through typing,
 * late answers, failures and the end of the list. Tab and dialog run against the in-process
 * service: an edit starts a pause, the pause a request, and an answer counts only while its query
 * is the newest. The grid takes its pages from a scripted loader instead. Tests of late answers
 * slow the older query down, then send the same query themselves to learn when the older reply
 * must have come.
 */
#include "browse_fixture.h"

#include "browse_texts.h"
#include "desktop_search_dialog_state.h"
#include "support/service_settle.h"
#include "tv_query_grid_screen_state.h"
#include "tv_search_screen_state.h"

#include <QCoroTimer>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

using namespace tessaro;
using tessaro::testing::BrowseServiceTest;

// The debounce of the tab and the dialog here.
constexpr int kDebounceMs = 10;

// Shared by the tab's and the dialog's tests, which inherit its waiting helpers.
class SearchTab : public BrowseServiceTest {
protected:
    std::unique_ptr<TvSearchScreenState> makeTab()
    {
        auto tab = std::make_unique<TvSearchScreenState>();
        tab->setRepository(m_repository.get());
        tab->setDebounceMs(kDebounceMs);
        return tab;
    }

    void type(TvSearchScreenState &tab, const QString &text)
    {
        // One key at a time, as a user presses them, so every character is an edit of its own.
        for (const QChar c : text)
            tab.appendKey(QString(c));
    }

    // Waits until the service has seen `count` searches.
    bool searched(std::size_t count)
    {
        // Counts requests the service has received, answered or not, so a test can act while a
        // slow reply is still on its way.
        return waitUntil([&] { return searches().size() >= count; });
    }

    // A search of the test's own sent after the tab's, through the same delay: once it is answered,
    // the tab's earlier reply has come too.
    void drainDelayed(const QString &keyword)
    {
        await(m_repository->search(keyword));
        // Lets whatever the arrived replies have queued run before the test looks at the results.
        QCoreApplication::processEvents();
    }
};

TEST_F(SearchTab, KeyRowsReadRightToLeftAndTypeTheirLabels)
{
    const auto tab = makeTab();
    const QList<QStringList> persian = TvSearchScreenState::rowsOf(true);
    ASSERT_EQ(persian.size(), 4);
    EXPECT_EQ(persian[0].first(), QStringLiteral("۱"));
    EXPECT_EQ(persian[0].last(), QStringLiteral("۰"));
    EXPECT_EQ(persian[1].size(), 12);
    EXPECT_EQ(persian[3].last(), QStringLiteral("/"));
    EXPECT_EQ(TvSearchScreenState::rowsOf(false)[3].join(QString()), QStringLiteral("zxcvbnm."));

    // The first key of the second Persian row, which types ض.
    tab->appendKey(persian[1][0]);
    tab->switchLayout();
    tab->appendKey(QStringLiteral("q"));
    EXPECT_EQ(tab->query(), QStringLiteral("ضq")) << "switching keeps what was typed";
    EXPECT_FALSE(tab->persianLayout());
}

TEST_F(SearchTab, AQuickWordSendsOneRequestAfterThePause)
{
    const auto tab = makeTab();
    // Long enough for the three keys and the check below to come before the pause ends.
    tab->setDebounceMs(200);
    type(*tab, QStringLiteral("sha"));
    EXPECT_TRUE(searches().empty()) << "nothing before the pause";
    ASSERT_TRUE(waitUntil([&] { return tab->results()->count() > 0; }));
    ASSERT_EQ(searches().size(), 1u);
    // The one request holds the whole word and asks for page 1; "sh", also long enough to search,
    // was overtaken by the next key.
    EXPECT_EQ(searches()[0], std::make_pair(searchUrl(QStringLiteral("sha")), std::string("1")));
}

TEST_F(SearchTab, ShortOrBlankQueriesSendNothingAndEmptyTheResults)
{
    const auto tab = makeTab();
    type(*tab, QStringLiteral("ab"));
    ASSERT_TRUE(waitUntil([&] { return tab->results()->count() > 0; }));
    tab->backspace();
    EXPECT_EQ(tab->results()->count(), 0) << "one character empties the results at once";
    tab->backspace();
    tab->backspace();
    EXPECT_EQ(tab->query(), QString()) << "backspace on nothing does nothing";
    tab->appendKey(QStringLiteral(" "));
    tab->appendKey(QStringLiteral(" "));
    // Waits past the pause and then for the requests to finish; otherwise a search wrongly sent
    // for the blanks might not be in the log yet.
    tessaro::testing::afterTimerOf(kDebounceMs);
    tessaro::testing::settleRequests(*m_server, *m_api);
    // The single search is the one for "ab" at the start.
    EXPECT_EQ(searches().size(), 1u) << "two blanks trim to nothing";
}

TEST_F(SearchTab, OnlyTheNewestQueryIsApplied)
{
    const auto tab = makeTab();
    // Two uses, one for the tab and one for drainDelayed(). The 400 ms delay makes this answer
    // arrive after the one for "abc", which comes without delay.
    answerSearch(searchUrl(QStringLiteral("ab")), rows({1}), 400, 0, 2);
    answerSearch(searchUrl(QStringLiteral("abc")), rows({2, 3}));
    type(*tab, QStringLiteral("ab"));
    ASSERT_TRUE(searched(1));
    EXPECT_TRUE(tab->loading());
    tab->appendKey(QStringLiteral("c"));
    // Read right after the key, before the new pause is over: the tab stops showing the old search
    // as running but does not yet count the new one.
    EXPECT_FALSE(tab->loading()) << "the older request is no longer the newest";
    ASSERT_TRUE(waitUntil([&] { return tab->results()->count() == 2; }));
    EXPECT_FALSE(tab->loading());
    drainDelayed(QStringLiteral("ab"));
    EXPECT_EQ(titles(tab->results()->items()), (QStringList{QStringLiteral("T2"), QStringLiteral("T3")}));
}

TEST_F(SearchTab, AnAnswerAfterTheQueryFellBelowTwoCharactersIsDropped)
{
    const auto tab = makeTab();
    answerSearch(searchUrl(QStringLiteral("xy")), rows({5}), 400, 0, 2);
    type(*tab, QStringLiteral("xy"));
    ASSERT_TRUE(searched(1));
    // Leaves one character, which starts no new search; the reply for "xy" has to be dropped
    // without a newer request to replace it.
    tab->backspace();
    drainDelayed(QStringLiteral("xy"));
    EXPECT_EQ(tab->results()->count(), 0);
    EXPECT_FALSE(tab->loading());
}

TEST_F(SearchTab, AFailureKeepsTheResults)
{
    const auto tab = makeTab();
    answerSearch(searchUrl(QStringLiteral("ok")), rows({1, 2}));
    // Matches any search and has no limit, so it is added after the rule for "ok", which has to
    // answer first. "okx" then falls to this one.
    m_server->scripts().add(fake::Json::parse(
        R"({"path": "/wp-json/site/v1/route/advancedsearch", "action": "respond", "body_text": "[1, 2]"})"));
    type(*tab, QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return tab->results()->count() == 2; }));
    tab->appendKey(QStringLiteral("x"));
    ASSERT_TRUE(searched(2));
    // A failed search has to end the loading state as well, or the tab would wait for ever.
    ASSERT_TRUE(waitUntil([&] { return !tab->loading(); }));
    EXPECT_EQ(tab->results()->count(), 2) << "a reply that is not an object leaves the results";
}

// Stands in for the shell: records the titles it is asked to open.
class RecordingDetailOpener : public QObject, public DetailOpener {
    Q_OBJECT
    Q_INTERFACES(tessaro::DetailOpener)

public:
    // Takes the opened ids and, in one test, the close signal too; a single list makes their order
    // visible.
    QStringList events;
    void openDetail(const QVariant &item) override { events.append(item.value<MediaItem>().id()); }
};

class LiveSearch : public SearchTab {
protected:
    // A dialog with the same short pause as the tab's.
    std::unique_ptr<DesktopSearchDialogState> makeDialog()
    {
        auto dialog = std::make_unique<DesktopSearchDialogState>();
        dialog->setRepository(m_repository.get());
        dialog->setDebounceMs(kDebounceMs);
        return dialog;
    }
};

TEST_F(LiveSearch, ShowsTheSpinnerAtOnceAndAppliesTheNewestEdit)
{
    const auto dialog = makeDialog();
    // The second use is for drainDelayed() once more, and the delay lets "abcd" be answered first.
    answerSearch(searchUrl(QStringLiteral("abc")), rows({1}), 400, 0, 2);
    answerSearch(searchUrl(QStringLiteral("abcd")), rows({2, 3}));
    dialog->onChanged(QStringLiteral("a"));
    EXPECT_FALSE(dialog->loading());
    // One character is below the minimum of two, so there is neither a spinner nor a search.
    EXPECT_FALSE(dialog->searchable());
    dialog->onChanged(QStringLiteral("abc"));
    EXPECT_TRUE(dialog->loading()) << "the spinner shows before the pause is over";
    ASSERT_TRUE(searched(1));
    dialog->onChanged(QStringLiteral("abcd"));
    ASSERT_TRUE(waitUntil([&] { return dialog->results()->count() == 2; }));
    drainDelayed(QStringLiteral("abc"));
    EXPECT_EQ(titles(dialog->results()->items()), (QStringList{QStringLiteral("T2"), QStringLiteral("T3")}));
    EXPECT_FALSE(dialog->loading());
}

TEST_F(LiveSearch, DeletingBackToOneCharacterDropsTheAnswerOnItsWay)
{
    const auto dialog = makeDialog();
    answerSearch(searchUrl(QStringLiteral("ab")), rows({1}), 400, 0, 2);
    dialog->onChanged(QStringLiteral("ab"));
    ASSERT_TRUE(searched(1));
    dialog->onChanged(QStringLiteral("a"));
    // The spinner goes with the edit itself, not when the abandoned reply comes in.
    EXPECT_FALSE(dialog->loading());
    drainDelayed(QStringLiteral("ab"));
    EXPECT_EQ(dialog->results()->count(), 0);
    EXPECT_FALSE(dialog->searchable());
}

TEST_F(LiveSearch, AFailureShowsAsNoResult)
{
    const auto dialog = makeDialog();
    answerSearch(searchUrl(QStringLiteral("ok")), rows({1}));
    m_server->scripts().add(fake::Json::parse(
        R"({"path": "/wp-json/site/v1/route/advancedsearch", "action": "respond", "status": 404, "body": {}})"));
    dialog->onChanged(QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return dialog->results()->count() == 1; }));
    dialog->onChanged(QStringLiteral("okx"));
    ASSERT_TRUE(waitUntil([&] { return !dialog->loading(); }));
    // Unlike the tab, which keeps its older results after a failure, the dialog empties them; the
    // query stays searchable, so this reads as a search that found nothing.
    EXPECT_EQ(dialog->results()->count(), 0);
    EXPECT_TRUE(dialog->searchable());
}

// The body follows the newest edit: the last answer's tiles are not shown while a newer search runs,
// so nothing can focus them.
TEST_F(LiveSearch, TheBodyShowsWhatTheNewestEditLeft)
{
    using Shown = DesktopSearchDialogState::Shown;
    const auto dialog = makeDialog();
    answerSearch(searchUrl(QStringLiteral("ab")), rows({1}));
    // A valid reply with no rows, which must show as no result and not as a query that is too
    // short.
    answerSearch(searchUrl(QStringLiteral("abc")), fake::Json{{"items", fake::Json::array()}});
    EXPECT_EQ(dialog->shown(), Shown::TooShort);
    // Each step is read twice: straight after the edit, before the event loop runs, and once
    // loading has ended. The single blank at the end trims to nothing and is too short, although
    // the step before it left results.
    const struct {
        const char *edit;
        Shown atOnce;
        Shown settled;
    } steps[] = {
        {"a", Shown::TooShort, Shown::TooShort},
        {"ab", Shown::Spinner, Shown::Results},
        {"abc", Shown::Spinner, Shown::NoResult},
        {"ab", Shown::Spinner, Shown::Results},
        {" ", Shown::TooShort, Shown::TooShort},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.edit);
        dialog->onChanged(QString::fromLatin1(step.edit));
        EXPECT_EQ(dialog->shown(), step.atOnce);
        ASSERT_TRUE(waitUntil([&] { return !dialog->loading(); }));
        EXPECT_EQ(dialog->shown(), step.settled);
    }
}

TEST_F(LiveSearch, AChosenResultClosesTheDialogBeforeTheTitleOpens)
{
    RecordingDetailOpener opener;
    const auto dialog = makeDialog();
    dialog->setDetailOpener(&opener);
    // Writes to the same list as openDetail(), so the comparison below fails if the title opens
    // before the dialog asks to close.
    QObject::connect(dialog.get(), &DesktopSearchDialogState::closeRequested, &opener,
                     [&] { opener.events.append(QStringLiteral("closed")); });
    MediaItem::Fields fields;
    fields.id = QStringLiteral("42");
    dialog->choose(QVariant::fromValue(MediaItem(fields)));
    EXPECT_EQ(opener.events, (QStringList{QStringLiteral("closed"), QStringLiteral("42")}));
}

// Pages from a script: ids per page, or a failure.
class ScriptedPages : public GridPageLoader {
public:
    // One entry per call, not per page number: nullopt makes that call fail, an empty list is a
    // page without titles.
    QList<std::optional<QList<int>>> pages;
    QList<int> asked;

    QCoro::Task<QList<MediaItem>> load(int page) override
    {
        // Noted before the first co_await, and a QCoro task starts at the call, so a test sees the
        // request at once without running the event loop.
        asked.append(page);
        // Makes the answer come through the event loop, so the grid can be observed while it
        // loads.
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        // A script that has run out answers empty pages, which end the list.
        const std::optional<QList<int>> ids = pages.isEmpty() ? std::optional<QList<int>>(QList<int>{}) : pages.takeFirst();
        if (!ids)
            throw std::runtime_error("failed page");
        QList<MediaItem> items;
        for (int id : *ids) {
            MediaItem::Fields fields;
            fields.id = QString::number(id);
            items.append(MediaItem(fields));
        }
        co_return items;
    }
};

TEST(QueryGrid, PagesAdvanceAfterAnswersAndNotAfterFailures)
{
    ScriptedPages pages;
    // In order: page 1 brings two titles, page 2 fails, page 2 asked again brings two, page 3 is
    // empty.
    pages.pages = {QList<int>{1, 2}, std::nullopt, QList<int>{2, 3}, QList<int>{}};
    TvQueryGridScreenState grid;
    // Setting the loader is enough to load the first page; nothing else is called before the two
    // titles are there. The loader is declared before the grid and so outlives it.
    grid.setLoader(&pages);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.loading(); }));
    EXPECT_EQ(grid.items()->count(), 2);

    // Offset and maximum: 1000 left to the end is too far to load, 500 is near enough.
    grid.onScroll(0, 1000);
    EXPECT_EQ(pages.asked.size(), 1) << "far from the end";
    grid.onScroll(500, 1000);
    grid.onScroll(510, 1000);
    EXPECT_EQ(pages.asked.size(), 2) << "one call while loading";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.loading(); }));
    EXPECT_EQ(grid.error(), browse::kLoadFailed) << "kept, though the view shows it only without titles";
    EXPECT_EQ(grid.page(), 2) << "a failure does not advance";

    grid.onScroll(900, 1000);
    EXPECT_EQ(grid.error(), QString()) << "the next attempt clears it";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.loading(); }));
    // Ids 1, 2, 2 and 3: unlike the archive, the grid shows a title again when a later page
    // repeats it.
    EXPECT_EQ(grid.items()->count(), 4) << "no de-duplication";
    grid.onScroll(900, 1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.loading(); }));
    EXPECT_TRUE(grid.ended());
    EXPECT_EQ(grid.page(), 4) << "an empty page advances too";
    // At the very end of an ended list no call may follow. The 2 stands twice in the calls below
    // because its first attempt failed and left the page number as it was.
    grid.onScroll(1000, 1000);
    EXPECT_EQ(pages.asked, (QList<int>{1, 2, 2, 3}));
}

TEST(QueryGrid, AFailedFirstPageShowsTheError)
{
    ScriptedPages pages;
    // With no titles yet, the failure has to end loading and leave the error for the view.
    pages.pages = {std::nullopt};
    TvQueryGridScreenState grid;
    grid.setLoader(&pages);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.loading(); }));
    EXPECT_EQ(grid.error(), browse::kLoadFailed);
}

} // namespace

#include "search_state_test.moc"
