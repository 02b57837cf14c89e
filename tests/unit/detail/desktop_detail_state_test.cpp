/*
 * Drives the wide detail page's state against scripted HTTP answers, covering votes, the bookmark,
 * play and trailer presses, and comments that load on demand. The fixture wires a page to fake
 * services; a test scripts the answers first, then awaits the coroutine the page returns, and
 * reads back the page's properties, the message bar, the log or the requests the server recorded.
 * Where overlapping presses matter, the first task is held unawaited while a delayed answer keeps
 * it in flight and a second call is made.
 */
#include "unit/playback/playback_service_fixture.h"

#include "qml/player/fake_video_output.h"

#include "desktop_detail_view_state.h"
#include "detail_texts.h"

#include "core/debug/diagnostics_log.h"
#include "support/log_folder.h"
#include "support/test_services.h"

#include <QFile>
#include <QFuture>
#include <QCoroFuture>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tessaro::testing {
namespace {

// These paths serve both to script an answer and to look up recorded requests, so the two uses
// must stay the same string.
const char kRate[] = "/lumora/v1/posts/rate";
const char kToggle[] = "/lumora/v1/watchlist/toggle";
const char kPlay[] = "/site/v1/route/play";

// The log's folder is asked for once per process, so it is set before the first test.
[[maybe_unused]] ::testing::Environment *const kLogFolder = ::testing::AddGlobalTestEnvironment(new LogFolder);

// The defaults give 10 votes at 80% satisfaction, so a page starts with 10 * 80 / 100 = 8 likes
// and the remaining 2 as dislikes. The vote tests rely on exactly these figures.
MediaDetail title(const char *id, bool inWatchlist = false, qint64 voteCount = 10, const char *trailer = "")
{
    MediaItem::Fields item;
    item.id = QString::fromLatin1(id);
    item.title = QStringLiteral("Title");
    item.satisfaction = 80;
    MediaDetail::Fields fields;
    fields.item = MediaItem(std::move(item));
    fields.voteCount = voteCount;
    fields.inWatchlist = inWatchlist;
    fields.trailerUrl = QString::fromLatin1(trailer);
    return MediaDetail(std::move(fields));
}

// Members are destroyed in reverse order of declaration: the page goes first, then the services
// whose root it points to, then the video output that the registry points to. Keep that order when
// adding members.
class WideTitlePage : public PlaybackServiceTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the lines below take its address and
        // repository.
        PlaybackServiceTest::SetUp();
        services = std::make_unique<TestServices>(baseUrl());
        // Registered before a page exists, so that what a press does to the player's engine lands
        // in this fake's log, where a test can count it.
        services->registry.videoOutput = &video;
        page = std::make_unique<DesktopDetailViewState>();
        page->setServices(&services->root());
        page->setRepository(m_repository.get());
        page->setDetail(title("7"));
    }

    // Empty when no bar is on show, which is how the tests prove that nothing was reported.
    [[nodiscard]] QString messageShown() const { return services->root().messageBars()->text(); }

    FakeVideoOutput video;
    std::unique_ptr<TestServices> services;
    std::unique_ptr<DesktopDetailViewState> page;
};

// The first answer names the user's vote. The second leaves it out, so the page has to conclude
// from the total falling from 11 to 10 that pressing Like again took the vote back.
TEST_F(WideTitlePage, VotesMergeTheAnswerAndSendThePreviousType)
{
    EXPECT_EQ(page->likesText(), QStringLiteral("8"));
    EXPECT_EQ(page->dislikesText(), QStringLiteral("2"));
    answerJson("POST", kRate, 200,
               R"({"success": true, "data": {"likes": 9, "dislikes": 2, "total": 11, "percent": 82, "user_vote": "like"}})");
    await(page->voteFor(title_vote::Vote::Like));
    EXPECT_EQ(page->myVote(), title_vote::Vote::Like);
    EXPECT_EQ(page->likesText(), QStringLiteral("9"));
    EXPECT_EQ(page->satisfactionText(), QStringLiteral("82% رضایت براساس (11 رای کاربران)"));

    // Replaces the scripted answer only. The recorded requests survive, which is why two of them
    // are counted below.
    clearScripts();
    answerJson("POST", kRate, 200, R"({"success": true, "data": {"likes": 8, "dislikes": 2, "total": 10, "percent": 80}})");
    await(page->voteFor(title_vote::Vote::Like));
    EXPECT_EQ(page->myVote(), title_vote::Vote::NoVote) << "taken back: no user vote and a smaller total";

    const auto sent = requests("POST", kRate);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["body"], R"({"post_id":"7","type":"like"})");
    // The earlier vote is sent only once one is held: the first body has no previous_type, the
    // second names the like that is being pressed again.
    EXPECT_EQ(sent[1]["body"], R"({"post_id":"7","type":"like","previous_type":"like"})");
}

TEST_F(WideTitlePage, OneVoteAtATimeAndNoneWithoutAnId)
{
    // The 100 ms delay keeps the first vote unanswered while the second is pressed.
    answer("POST", kRate, 200, Json{{"body", Json::parse(R"({"success": true, "data": {"likes": 1, "dislikes": 0, "total": 1, "percent": 100}})")}, {"delay_ms", 100}});
    QCoro::Task<void> first = page->voteFor(title_vote::Vote::Like);
    // The task runs up to its first wait as soon as it is called, so the lock is already visible
    // here without awaiting anything.
    EXPECT_TRUE(page->voting());
    // Returns without sending, since a vote is under way; the single recorded request below is the
    // Like.
    await(page->voteFor(title_vote::Vote::Dislike));
    await(std::move(first));
    EXPECT_FALSE(page->voting());
    EXPECT_EQ(requests("POST", kRate).size(), 1u);

    // A new page whose title has an empty id. The count stays at 1 because its vote never becomes
    // a request.
    page = std::make_unique<DesktopDetailViewState>();
    page->setServices(&services->root());
    page->setRepository(m_repository.get());
    page->setDetail(title(""));
    await(page->voteFor(title_vote::Vote::Like));
    EXPECT_EQ(requests("POST", kRate).size(), 1u);
}

TEST_F(WideTitlePage, VoteFailuresShowTheirTextsAndKeepTheNumbers)
{
    answerJson("POST", kRate, 200, R"({"success": false})");
    await(page->voteFor(title_vote::Vote::Like));
    EXPECT_EQ(messageShown(), title_page::kVoteNotSaved);
    EXPECT_EQ(page->likesText(), QStringLiteral("8"));
    EXPECT_FALSE(page->voting());

    // The old bar is hidden so that the text read next can only come from the second failure.
    services->root().messageBars()->hideCurrent();
    clearScripts();
    // A text stands where a number belongs, so the reply claims success but can't be read. Either
    // failure text is accepted; what matters is that one is shown and the lock is released.
    answerJson("POST", kRate, 200, R"({"success": true, "data": {"likes": "many"}})");
    await(page->voteFor(title_vote::Vote::Like));
    const QString shown = messageShown();
    EXPECT_TRUE(shown == title_page::kVoteFailed || shown == title_page::kVoteNotSaved) << shown.toStdString();
    EXPECT_FALSE(page->voting());
}

TEST_F(WideTitlePage, TheBookmarkTakesTheReportedStateOnOffOn)
{
    // Toggling sends nothing without a session, so one is stored before the page under test is
    // made.
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    page = std::make_unique<DesktopDetailViewState>();
    page->setServices(&services->root());
    page->setRepository(m_repository.get());
    page->setDetail(title("7", true));
    EXPECT_TRUE(page->bookmarked());

    // The page starts bookmarked and each reply reports the opposite of the state held, giving
    // off, on, off.
    const char *replies[] = {R"({"success": true, "data": {"in_watchlist": false}})",
                             R"({"success": true, "data": {"in_watchlist": true}})",
                             R"({"success": true, "data": {"in_watchlist": false}})"};
    const bool expected[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        clearScripts();
        answerJson("POST", kToggle, 200, replies[i]);
        await(page->toggleWatchlist());
        EXPECT_EQ(page->bookmarked(), expected[i]) << "toggle " << i + 1;
    }

    clearScripts();
    // The state is off at this point, so a flip made ahead of the answer and not undone would show
    // up as true.
    answerJson("POST", kToggle, 500, "{}");
    await(page->toggleWatchlist());
    EXPECT_FALSE(page->bookmarked()) << "a failure changes nothing";
    EXPECT_EQ(messageShown(), QString()) << "and shows nothing";
}

// No session is stored here, which alone keeps the request from being sent; the page neither flips
// the bookmark nor asks the server.
TEST_F(WideTitlePage, LoggedOutTheBookmarkStaysAndNothingIsSent)
{
    await(page->toggleWatchlist());
    EXPECT_FALSE(page->bookmarked());
    EXPECT_TRUE(requests("POST", kToggle).empty());
}

TEST_F(WideTitlePage, OfQuickBookmarkClicksOnlyTheLatestAnswerCounts)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    // The first click's answer comes last.
    answer("POST", kToggle, 200, Json{{"body", Json::parse(R"({"success": true, "data": {"in_watchlist": true}})")},
                                      {"delay_ms", 300}, {"times", 1}});
    // The rule before this one is limited to a single use, so the second click falls through to
    // this undelayed answer. The replies therefore arrive as false, then true about 300 ms later.
    answer("POST", kToggle, 200, Json{{"body", Json::parse(R"({"success": true, "data": {"in_watchlist": false}})")}});
    QCoro::Task<void> first = page->toggleWatchlist();
    QCoro::Task<void> second = page->toggleWatchlist();
    await(std::move(second));
    // Awaited last so that the late "true" has come in before the check. If it were applied, the
    // bookmark would end up on.
    await(std::move(first));
    EXPECT_FALSE(page->bookmarked());
}

TEST_F(WideTitlePage, PlayingIgnoresASecondPressWhileTheLinkIsFetched)
{
    // The delay holds the link request open during the second press. The empty source list then
    // ends the press without a player.
    answer("GET", kPlay, 200, Json{{"body", Json::parse(R"({"success": true, "data": {"sources": []}})")}, {"delay_ms", 100}});
    QCoro::Task<void> first = page->play(0, 0, false);
    EXPECT_TRUE(page->playing());
    EXPECT_EQ(messageShown(), title_page::kFetchingLink);
    await(page->play(0, 0, false));
    await(std::move(first));
    EXPECT_EQ(requests("GET", kPlay).size(), 1u);
    EXPECT_FALSE(page->playing());
}

// The player's engine is made while the link is fetched and let go when no player took it: none
// stays made once the press is over, whatever its end.
TEST_F(WideTitlePage, APressMakesThePlayersEngineWhileTheLinkIsFetchedAndLetsItGo)
{
    // Each case is one way a press can end; pageCloses destroys the page while its request is
    // still open.
    struct Case {
        const char *name;
        int status;
        const char *body;
        bool pageCloses;
    };
    const Case cases[] = {
        {"a refusal", 403, R"({"success": false, "code": "no_access", "message": "x"})", false},
        {"an empty link", 200, R"({"success": true, "data": {"stream": ""}})", false},
        {"a link no player took", 200, R"({"success": true, "data": {"stream": "https://cdn.test/v/a.m3u8"}})", false},
        {"the page closing meanwhile", 200, R"({"success": true, "data": {"stream": "https://cdn.test/v/a.m3u8"}})", true},
    };
    // Refers to the log object itself. The loop assigns a new value into it, so the counters
    // restart while the reference stays valid.
    FakeEngineLog &engines = *video.players.log;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        engines = FakeEngineLog();
        page = std::make_unique<DesktopDetailViewState>();
        page->setServices(&services->root());
        page->setRepository(m_repository.get());
        page->setDetail(title("7"));
        answer("GET", kPlay, c.status, Json{{"body", Json::parse(c.body)}, {"delay_ms", 50}});
        QCoro::Task<void> pressed = page->play(0, 0, false);
        // This counts engines held ready at the moment, not a running total: it is 1 during the
        // fetch and must be back to 0 afterwards, with droppedPrepared recording the release.
        EXPECT_EQ(engines.prepared, 1) << "made before the link came";
        // The coroutine is suspended when its page is destroyed. Awaiting it afterwards checks
        // that it still finishes and lets the engine go without the page.
        if (c.pageCloses)
            page.reset();
        await(std::move(pressed));
        EXPECT_EQ(engines.prepared, 0);
        EXPECT_EQ(engines.droppedPrepared, 1);
        // No engine was handed to a player, not even in the cases where a usable link arrived.
        EXPECT_EQ(engines.created, 0);
    }
}

TEST_F(WideTitlePage, PlayFailuresShowTheirTextsAndLogThem)
{
    struct Case {
        const char *name;
        int status;
        const char *body;
        QString shown;
        QString logged;
    };
    // A refusal passes the server's message on unchanged and logs its code and status. A reply
    // that merely lacks a stream has no error status, so the log prints null with nothing after
    // the colon, and the bar shows a text of the app's own.
    const Case cases[] = {
        {"a refusal", 403, R"({"success": false, "code": "no_access", "message": "دسترسی ندارید"})",
         QStringLiteral("دسترسی ندارید"), QStringLiteral("failed no_access 403: دسترسی ندارید")},
        {"nothing to play", 200, R"({"success": true, "data": {"sources": "x"}})",
         QStringLiteral("لینک پخش برای این مورد ثبت نشده است."), QStringLiteral("failed no_stream null: ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        services->root().messageBars()->hideCurrent();
        answerJson("GET", kPlay, c.status, c.body);
        await(page->play(2, 3, false));
        EXPECT_FALSE(page->playing());
        EXPECT_EQ(messageShown(), c.shown) << "the exception's text unchanged";
        EXPECT_TRUE(writtenLog().contains(c.logged)) << writtenLog().toStdString();
    }
    // The recorded requests cover both cases, so the first entry belongs to the refusal. Its query
    // carries the season and episode given to play().
    const auto sent = requests("GET", kPlay);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0]["raw_query"], "post_id=7&season=2&episode=3");
}

TEST_F(WideTitlePage, AnEmptyLinkShowsItsText)
{
    answerJson("GET", kPlay, 200, R"({"success": true, "data": {"stream": ""}})");
    await(page->play(0, 0, false));
    EXPECT_FALSE(page->playing());
    EXPECT_FALSE(messageShown().isEmpty());
    EXPECT_NE(messageShown(), title_page::kFetchingLink) << "the progress bar ended";
    EXPECT_EQ(requests("GET", kPlay)[0]["raw_query"], "post_id=7") << "a film sends no season or episode";
}

TEST_F(WideTitlePage, ABrowserTrailerOpensOnceAndHoldsTheLock)
{
    page->setDetail(title("7", false, 10, "https://video.example.com/watch?v=1"));
    // After a trailer opens in the browser, playing() stays true for this long. It is cut to 50 ms
    // so the test can wait for the release.
    page->setTrailerLockMs(50);
    await(page->play(0, 0, true));
    ASSERT_EQ(services->urlOpener.opened.size(), 1);
    EXPECT_EQ(services->urlOpener.opened[0].host(), QStringLiteral("video.example.com"));
    EXPECT_TRUE(page->playing()) << "locked for a while";
    await(page->play(0, 0, true));
    EXPECT_EQ(services->urlOpener.opened.size(), 1) << "a second press within the lock does nothing";
    // A spy sees only later signals, so it has to be attached while the lock still runs.
    QSignalSpy unlocked(page.get(), &DesktopDetailViewState::playingChanged);
    ASSERT_TRUE(unlocked.wait(3000));
    EXPECT_FALSE(page->playing());
    // One line for two presses: the press that met the lock wrote nothing.
    EXPECT_TRUE(writtenLog().count(QStringLiteral("[trailer] open in browser https://video.example.com/")) == 1)
        << writtenLog().toStdString();
    EXPECT_TRUE(requests("GET", kPlay).empty());
}

TEST_F(WideTitlePage, ATrailerThatIsNoWebAddressReachesNeitherBrowserNorPlayer)
{
    // None of these schemes is http or https. Such an address must not open anything, nor leave
    // the page locked.
    for (const char *address : {"file:///etc/passwd", "smb://host/share/x.mp4", "javascript:alert(1)"}) {
        SCOPED_TRACE(address);
        services->root().messageBars()->hideCurrent();
        page->setDetail(title("7", false, 10, address));
        await(page->play(0, 0, true));
        EXPECT_TRUE(services->urlOpener.opened.isEmpty());
        EXPECT_FALSE(page->playing());
    }
}

TEST_F(WideTitlePage, TheCommentsLoadWhenTheirTabIsFirstOpened)
{
    answerJson("GET", "/lumora/v1/comments", 200, R"({"data": {"items": [], "total": 0, "page": 1, "total_pages": 1}})");
    // The comments are tab 4; opening another tab must not fetch them.
    page->selectTab(1);
    EXPECT_TRUE(requests("GET", "/lumora/v1/comments").empty());
    page->selectTab(4);
    EXPECT_EQ(page->selectedTab(), 4);
    // selectTab() returns no task to await, so the event loop is run until the comments are held.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->commentsHeld(); }));
    // Leaving the tab and coming back uses the comments already held, so the request count stays
    // at 1.
    page->selectTab(0);
    page->selectTab(4);
    EXPECT_EQ(requests("GET", "/lumora/v1/comments").size(), 1u);
}

} // namespace
} // namespace tessaro::testing
