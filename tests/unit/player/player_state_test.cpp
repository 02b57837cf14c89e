/*
 * Runs the player's state through start-up, playback, retry and leaving, with a fake engine and a
 * fake service at its two ends. A typical test sets the answers, starts the state, waits until it
 * has opened the link, then has the engine load, play or report an error. The order of engine
 * requests, the saved positions, the error text and the wake lock show what the state did. Later
 * tests call the player's helper functions directly, and the last one compares the lines written
 * to the log.
 */
#include "unit/player/player_state_fixture.h"

#include "app/app_services.h"
#include "features/player/player_choices.h"
#include "features/player/player_limits.h"
#include "features/player/tv_player_screen_state.h"
#include "platform/platform_registry.h"
#include "support/fakes/fake_platform.h"
#include "support/log_folder.h"

#include "core/debug/diagnostics_log.h"

#include <QCoroFuture>
#include <QFile>
#include <QFuture>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tessaro::testing {
namespace {

TEST_F(PlayerStateTest, StartUpOpensTheWantedSourceThenResumesAndPlays)
{
    // Quality 1 selects the 720 source. That source has no height, so its label "HD 720p" has to
    // supply the size. The subtitle size arrives as a string and must still become the number 30.
    servePlayset(R"({"quality": 1, "size_subtitle": "30"})");
    serveResume(600000);
    const SubtitleTrack en(QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("https://s.test/en.srt"));
    const SubtitleTrack fa(QStringLiteral("fa"), QStringLiteral("فارسی"), QStringLiteral("https://s.test/fa.srt"));
    makeState(film({source("a", "https://cdn.test/1080.m3u8", 1080, "1080p"), source("b", "https://cdn.test/720.m3u8", std::nullopt, "HD 720p", {en, en, fa})}));
    FakeEnginePlayer *engine = startUntilOpened();
    ASSERT_NE(engine, nullptr);
    // The duration is in seconds. The resume position of 600000 ms is 600 s, which lies inside the
    // 5400 s film and is therefore used.
    engine->loadWith(5400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().requests.contains(QStringLiteral("play")); }, 5000));
    // Comparing the whole list fixes the order as well as the content: the timeout is set before
    // the link is opened, and the seek comes before play, so the film doesn't start at zero and
    // then jump. Of the three tracks, the Persian one alone is added.
    EXPECT_EQ(log().requests, (QStringList{QStringLiteral("network-timeout 20"), QStringLiteral("open https://cdn.test/720.m3u8"),
                                           QStringLiteral("sub-add https://s.test/fa.srt فارسی fa"), QStringLiteral("seek 600.0000"),
                                           QStringLiteral("speed 1"), QStringLiteral("play")}));
    EXPECT_EQ(state->resumeAtMs(), 600000);
    EXPECT_DOUBLE_EQ(state->subtitleFontSize(), 30);
    EXPECT_TRUE(state->errorText().isEmpty());
}

struct StartCase {
    const char *name;
    const char *playsetAction; // respond or fail
    const char *resumeAction;
    bool contentId;
    qint64 quality;
    qint64 resumeAt;
    // Compared as zero or more than zero, not as an exact count.
    std::size_t resumeRequests;
};

class PlayerStartUpTable : public PlayerStateTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PlayerStartUpTable, SettingsAndResumeFallBack)
{
    const StartCase &c = GetParam();
    // A failing rule answers with status 500, so the state receives an error and not silence.
    const auto rule = [this](const char *action, const char *path, const char *body) {
        if (QByteArray(action) == "respond")
            answerJson("GET", path, 200, body);
        else
            answerJson("GET", path, 500, "{}");
    };
    rule(c.playsetAction, kPlayset, R"({"data": {"quality": 2}})");
    rule(c.resumeAction, kResume, R"({"data": {"position": 1000}})");
    // An empty content id stands for a trailer, which has no position to resume.
    makeState(film({}), c.contentId ? QStringLiteral("512") : QString());
    FakeEnginePlayer *engine = startUntilOpened();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(state->playset().quality(), c.quality);
    EXPECT_EQ(state->resumeAtMs(), c.resumeAt);
    EXPECT_EQ(requests("GET", kResume).size() > 0, c.resumeRequests > 0);
}

// The two requests fall back independently: when the settings fail, quality becomes 0 but the
// resume position of 1000 is still used, and the reverse. The trailer stays at 0 even though the
// service would have answered 1000, because it never asks.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerStartUpTable,
                         ::testing::Values(StartCase{"BothAnswer", "respond", "respond", true, 2, 1000, 1},
                                           StartCase{"SettingsFail", "fail", "respond", true, 0, 1000, 1},
                                           StartCase{"ResumeFails", "respond", "fail", true, 2, 0, 1},
                                           StartCase{"Trailer", "respond", "respond", false, 2, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlayerStateTest, NoLinkMakesNoEngine)
{
    servePlayset();
    makeState(film({}, {}, QString()));
    state->start();
    // No engine will open here, so the error text is the event to wait for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->errorText().isEmpty(); }, 5000));
    EXPECT_EQ(state->errorText(), QStringLiteral("لینک پخش موجود نیست"));
    EXPECT_EQ(log().created, 0);
}

TEST_F(PlayerStateTest, AResumeAtOrBeyondTheEndStartsAtZero)
{
    servePlayset();
    // 5400000 ms is exactly the 5400 s duration loaded below, the smallest position that counts as
    // beyond the film.
    serveResume(5400000);
    makeState(film({}));
    FakeEnginePlayer *engine = startUntilOpened();
    engine->loadWith(5400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().requests.contains(QStringLiteral("play")); }, 5000));
    // Joining the requests finds a seek to whatever position, not just one exact text.
    EXPECT_FALSE(log().requests.join(QLatin1Char(',')).contains(QStringLiteral("seek")));
}

TEST_F(PlayerStateTest, ProgressIsSavedOncePerNewTenSecondMark)
{
    servePlayset();
    serveResume(0);
    answerJson("POST", kSave, 200, "{}");
    makeState(film({}));
    FakeEnginePlayer *engine = startUntilOpened();
    engine->loadWith(5400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().requests.contains(QStringLiteral("play")); }, 5000));
    // The mark is the whole number of tens in the position: 9.9 gives 0, 20.5 gives 2. Jumping
    // back from 95 to 30 keeps mark 9, so 30 and 99 save nothing, and the next save comes at 100.
    const std::pair<double, qint64> ticks[] = {{5, 0}, {9.9, 0}, {10, 1}, {15, 1}, {20.5, 2}, {95, 9}, {30, 9}, {99, 9}, {100, 10}, {600, 60}};
    for (const auto &[seconds, bucket] : ticks) {
        engine->playAt(seconds);
        EXPECT_EQ(state->lastSavedBucket(), bucket) << seconds;
    }
    // Marks 1, 2, 9, 10 and 60 are new, which makes five saves out of ten ticks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return saves() == 5; }, 5000)) << saves();
    const Json body = Json::parse(requests("POST", kSave).front().value("body", std::string("{}")));
    // The first save is the tick at 10 s, sent in milliseconds.
    EXPECT_EQ(body.value("position", 0.0), 10000.0) << body.dump();
}

struct LeaveCase {
    const char *name;
    bool opened;
    bool exitFirst;
    bool contentId;
    std::size_t saves;
};

class PlayerLeaveTable : public PlayerStateTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PlayerLeaveTable, SavesOnceOnLeaving)
{
    const LeaveCase &c = GetParam();
    servePlayset();
    serveResume(0);
    answerJson("POST", kSave, 200, "{}");
    // The hold must be in place before start, or the open request would go through.
    if (!c.opened)
        log().hold = QStringLiteral("open");
    makeState(film({}), c.contentId ? QStringLiteral("512") : QString());
    state->start();
    // The two requests are the network timeout and the open. In the held cases the second one is
    // still waiting for its answer at this point.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().requests.size() >= 2; }, 5000));
    // Three seconds is below the first ten-second mark, so playback itself saves nothing and a
    // save counted later must come from leaving.
    if (c.opened)
        log().latest->playAt(3);
    int exits = 0;
    QObject::connect(state.get(), &TvPlayerScreenState::exitRequested, [&] { ++exits; });
    if (c.exitFirst) {
        state->exit();
        EXPECT_EQ(exits, 1);
    }
    // After exit() the destructor runs as a second way of leaving. It must neither save again nor
    // leave an engine unreleased.
    state.reset();
    EXPECT_EQ(log().released, log().created);
    EXPECT_EQ(log().destroyed, log().created);
    QTest::qWait(0);
    // Zero saves can't be waited for, so those cases go straight to the count below.
    if (c.saves) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return saves() == c.saves; }, 5000));
    }
    EXPECT_EQ(saves(), c.saves);
    EXPECT_FALSE(wakeLock.isEnabled());
}

// A save needs both an opened film and a content id. With these, leaving by exit or by destruction
// alone gives one save; without either of them there is none.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerLeaveTable,
                         ::testing::Values(LeaveCase{"ExitThenDestroy", true, true, true, 1}, LeaveCase{"DestroyOnly", true, false, true, 1},
                                           LeaveCase{"BeforeOpened", false, false, true, 0}, LeaveCase{"ExitBeforeOpened", false, true, true, 0},
                                           LeaveCase{"Trailer", true, true, false, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlayerStateTest, ClosingInEachWaitLeavesNoEngine)
{
    // These are the two requests start-up waits on before the film counts as opened. Destroying
    // the state during one of them must still release and destroy its engine.
    for (const char *held : {"network-timeout", "open"}) {
        servePlayset();
        makeState(film({}));
        log().hold = QString::fromLatin1(held);
        state->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !log().held.empty(); }, 5000)) << held;
        state.reset();
        // The log runs on through both passes, so the totals are compared with each other and not
        // with a fixed number.
        EXPECT_EQ(log().released, log().created) << held;
        EXPECT_EQ(log().destroyed, log().created) << held;
        log().hold.clear();
        QTest::qWait(0);
    }
}

TEST_F(PlayerStateTest, TheLoadWaitEndsWithoutAFalseTimeOut)
{
    servePlayset();
    makeState(film({}));
    // Opened but never loaded: the state is now waiting for the film to load.
    FakeEnginePlayer *engine = startUntilOpened();
    ASSERT_NE(engine, nullptr);
    // A report during the wait names its cause; the time-out text does not replace it.
    engine->report(QStringLiteral("http: HTTP error 403 Forbidden"));
    const QString refused = QStringLiteral("سرور پخش دسترسی به این لینک را نداد (403). وضعیت ورود و اشتراک را بررسی کنید.");
    EXPECT_EQ(state->errorText(), refused);
    // The engine reports the failed open after the status: the status's text stays.
    engine->report(QStringLiteral("Failed to open https://cdn.test/film.m3u8."));
    EXPECT_EQ(state->errorText(), refused);
    // A retry starts from no report: the earlier status no longer counts.
    state->retry();
    // The second engine shows that the retry starts over with a new one instead of reusing the
    // first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().created == 2 && state->opened() && state->errorText().isEmpty(); }, 5000));
    // The same report that changed nothing after the 403 now sets the text, because no status
    // precedes it.
    log().latest->report(QStringLiteral("Failed to open https://cdn.test/film.m3u8."));
    EXPECT_EQ(state->errorText(), QStringLiteral("دسترسی به سرور پخش ممکن نیست. اینترنت یا VPN را بررسی کنید."));

    // Nothing arrives: the time-out text.
    makeState(film({}));
    startUntilOpened();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->errorText().isEmpty(); }, 5000));
    EXPECT_EQ(state->errorText(), QStringLiteral("پاسخی از سرور پخش دریافت نشد (زمان اتصال تمام شد). اینترنت یا VPN را بررسی کنید."));
}

TEST_F(PlayerStateTest, ASecondRetryWhileOneRunsIsIgnored)
{
    servePlayset();
    makeState(film({}));
    FakeEnginePlayer *first = startUntilOpened();
    first->report(QStringLiteral("Failed to open https://cdn.test/film.m3u8?token=secret"));
    ASSERT_FALSE(state->errorText().isEmpty());
    // Holding the new engine's first request keeps the first retry unfinished while the second is
    // called.
    log().hold = QStringLiteral("network-timeout");
    state->retry();
    state->retry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().created == 2 && !log().held.empty(); }, 5000));
    // The failed engine is released by the retry itself, without waiting for the new one to open.
    // The error text is cleared just as early.
    EXPECT_EQ(log().released, 1);
    EXPECT_TRUE(state->errorText().isEmpty());
    // The hold is lifted before the waiting request is let go.
    log().hold.clear();
    log().releaseHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->opened(); }, 5000));
    // Still two engines once the retry has finished: the ignored call was not kept for later.
    EXPECT_EQ(log().created, 2);
    state.reset();
    EXPECT_EQ(log().released, 2);
}

// The display stays awake only while playing; a hidden window pauses and nothing resumes it.
TEST_F(PlayerStateTest, TheWakeLockFollowsPlaybackAndAHiddenWindowPauses)
{
    servePlayset();
    // Without a content id there is no resume position and no saving to take into account here.
    makeState(film({}), QString());
    FakeEnginePlayer *engine = startUntilOpened();
    engine->loadWith(60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().requests.contains(QStringLiteral("play")); }, 5000));
    EXPECT_TRUE(wakeLock.isEnabled());
    state->windowHidden();
    EXPECT_EQ(log().requests.last(), QStringLiteral("pause"));
    EXPECT_FALSE(wakeLock.isEnabled());
    // The lock follows what the engine reports, not what was asked of it: playback reported after
    // the pause turns it on again.
    engine->playAt(12);
    EXPECT_TRUE(wakeLock.isEnabled());
    state.reset();
    EXPECT_FALSE(wakeLock.isEnabled());
    // One entry per change: on at play, off when hidden, on at the new tick, off when the state is
    // destroyed.
    EXPECT_EQ(wakeLock.changes, (QList<bool>{true, false, true, false}));
}

TEST_F(PlayerStateTest, TheBrowserGetsOnlyWebLinks)
{
    const std::pair<const char *, bool> cases[] = {{"https://cdn.test/a.m3u8", true}, {"http://cdn.test/a", true}, {"file:///etc/passwd", false},
                                                   {"javascript:alert(1)", false}, {"custom://x", false}};
    // The decision rests on the scheme: http and https are passed on, the rest is dropped without
    // reaching the opener. The state is not started, so opening externally needs no engine.
    for (const auto &[url, opened] : cases) {
        urlOpener.opened.clear();
        makeState(film({}, {}, QString::fromLatin1(url)));
        state->openExternally();
        EXPECT_EQ(urlOpener.opened.size(), opened ? 1 : 0) << url;
    }
}

// A request that answers too late, or never, gives the fallback; both limits run side by side.
TEST(PlayerLimits, ALateOrMissingAnswerGivesTheFallback)
{
    QPromise<int> never;
    never.start();
    QPromise<int> late;
    late.start();
    // The future is taken by value so that it lives in the coroutine's frame. A reference would
    // dangle once the temporary from future() is gone.
    const auto awaitFuture = [](QFuture<int> future) -> QCoro::Task<int> { co_return co_await future; };
    QCoro::Task<int> first = player::valueWithin(awaitFuture(never.future()), 50, -1);
    QCoro::Task<int> second = player::valueWithin(awaitFuture(late.future()), 50, -2);
    QCoro::Task<int> quick = player::valueWithin([]() -> QCoro::Task<int> { co_return 7; }(), 50, -3);
    // The co_return after the throw is never reached, but it makes the lambda a coroutine. Without
    // it the exception would leave the call itself and never reach valueWithin.
    QCoro::Task<int> failing = player::valueWithin([]() -> QCoro::Task<int> {
        throw std::runtime_error("refused");
        co_return 0;
    }(), 50, -4);
    EXPECT_EQ(awaitTask(std::move(first)), -1);
    // The answer 9 comes after the first limit has run out, and the second task must still give
    // its fallback of -2.
    late.addResult(9);
    late.finish();
    EXPECT_EQ(awaitTask(std::move(second)), -2);
    EXPECT_EQ(awaitTask(std::move(quick)), 7);
    // An exception is turned into the fallback as well and does not reach the caller.
    EXPECT_EQ(awaitTask(std::move(failing)), -4);
    never.addResult(0);
    never.finish();
}

TEST(PlayerErrorTexts, ReportsBecomeTheirTexts)
{
    // A known status decides the text wherever it stands, as in "got 503 from upstream". An
    // unknown one such as 418 doesn't end the search: with "connection reset" beside it the
    // connection text is chosen, alone it gives the general text. Persian digits are not read as a
    // status.
    const std::pair<const char *, const char *> cases[] = {
        {"HTTP error 403 Forbidden", "سرور پخش دسترسی به این لینک را نداد (403). وضعیت ورود و اشتراک را بررسی کنید."},
        {"server returned status 401", "سرور پخش دسترسی به این لینک را نداد (401). وضعیت ورود و اشتراک را بررسی کنید."},
        {"http error 404 not found", "فایل ویدئو روی سرور پخش پیدا نشد (404)."},
        {"HTTP error 429", "تعداد درخواست به سرور پخش زیاد است (429)؛ کمی بعد تلاش کنید."},
        {"got 503 from upstream", "سرور پخش موقتاً پاسخگو نیست (503)."},
        {"status 418", "خطا در بارگذاری ویدئو"},
        {"status 418 connection reset", "دسترسی به سرور پخش ممکن نیست. اینترنت یا VPN را بررسی کنید."},
        {"Connection timed out", "زمان اتصال به سرور پخش تمام شد. اینترنت یا VPN را بررسی کنید."},
        {"Failed to open https://h/x", "دسترسی به سرور پخش ممکن نیست. اینترنت یا VPN را بررسی کنید."},
        {"Failed to recognize file format.", "فرمت فایل پخش شناخته نشد."},
        {"status ۴۰۳", "خطا در بارگذاری ویدئو"},
        {"something odd", "خطا در بارگذاری ویدئو"},
    };
    for (const auto &[report, text] : cases)
        EXPECT_EQ(player::describePlayerError(QString::fromUtf8(report)), QString::fromUtf8(text)) << report;
}

TEST(PlayerChoices, SourceSubtitlesAndLogValues)
{
    const PlayerStream stream = film({source("a", "u1", std::nullopt, "SD"), source("b", "u2", std::nullopt, "x480p"), source("c", "u3", 720, "", {}, true)});
    // Quality 5 matches 480, found in the label "x480p" because that source has no height.
    EXPECT_EQ(player::preferredSource(stream, 5).id(), QStringLiteral("b"));
    EXPECT_EQ(player::preferredSource(stream, 1).id(), QStringLiteral("c"));
    EXPECT_EQ(player::preferredSource(stream, 0).id(), QStringLiteral("c")); // none of 1080: the default one
    // A film without sources still yields one, built from its own link.
    EXPECT_EQ(player::preferredSource(film({}), 0).streamUrl(), QStringLiteral("https://cdn.test/film.m3u8"));
    const SubtitleTrack empty(QStringLiteral("fa"), QStringLiteral("x"), QString());
    const SubtitleTrack en(QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("e"));
    const SubtitleTrack fa(QStringLiteral("FA-ir"), QStringLiteral("Persian"), QStringLiteral("f"));
    // The track without a link and the repeated one are dropped; the others keep their order.
    EXPECT_EQ(player::subtitlesFor(film({}, {empty, en, en, fa}), std::nullopt), (QList<SubtitleTrack>{en, fa}));
    // The language "FA-ir" counts as Persian despite its capitals and region, and wins although it
    // comes second.
    EXPECT_EQ(player::preferredSubtitle({en, fa}), fa);
    EXPECT_EQ(player::preferredSubtitle({en}), en);
    EXPECT_EQ(player::preferredSubtitle({}), std::nullopt);
    EXPECT_EQ(player::durationText(120), QStringLiteral("0:02:00.000000"));
    // 3725.5 s is one hour, two minutes and 5.5 seconds; the fraction is written with six digits.
    EXPECT_EQ(player::durationText(3725.5), QStringLiteral("1:02:05.500000"));
    const QString masked = player::maskUrls(QStringLiteral("Failed to open https://cdn.test/a/b.m3u8?token=secret."));
    EXPECT_FALSE(masked.contains(QStringLiteral("secret"))) << masked.toStdString();
    EXPECT_TRUE(masked.startsWith(QStringLiteral("Failed to open https://cdn.test/"))) << masked.toStdString();
}

// The log's folder is asked for once per process, so it is set before the first test.
[[maybe_unused]] ::testing::Environment *const kLogFolder = ::testing::AddGlobalTestEnvironment(new LogFolder);

// The "player" lines written so far, without their time stamps.
QStringList playerLogLines()
{
    QStringList lines;
    for (const QString &line : writtenLog().split(u'\n')) {
        // The tag is ten characters long with its two blanks, hence the 10 skipped below. Lines
        // without the tag are left out.
        const qsizetype tag = line.indexOf(QStringLiteral(" [player] "));
        if (tag >= 0)
            lines << line.mid(tag + 10);
    }
    return lines;
}

TEST_F(PlayerStateTest, TheFourLogLines)
{
    // The log is shared by the whole process, so lines from earlier tests are counted here and
    // skipped later.
    const qsizetype before = playerLogLines().size();
    servePlayset(R"({"quality": 1})");
    serveResume(600000);
    // The second source is the one opened. Its link carries a user name, password, port and token,
    // none of which may appear in the log.
    makeState(film({source("a", "https://cdn.test/1080/film.m3u8?token=secret", 1080, "1080p"),
                    source("b", "https://user:pw@cdn.test:8443/720/film.m3u8?token=secret", 720, "720p")}));
    FakeEnginePlayer *engine = startUntilOpened();
    ASSERT_NE(engine, nullptr);
    engine->loadWith(5400.25);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().requests.contains(QStringLiteral("play")); }, 5000));
    // The link comes first and the filler after it, so the cut falls in the filler and the masked
    // address stays visible.
    engine->report(QStringLiteral("Failed to open https://cdn.test/720/film.m3u8?token=secret.\n") + QString(400, u'x'));

    // A wait that ends with nothing loaded logs the null error, or the text a report gave.
    makeState(film({}));
    // The service's answers stay in force, which is why the later states also log quality 1 and
    // the 600000 resume position.
    startUntilOpened();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->errorText().isEmpty(); }, 5000));
    makeState(film({}));
    engine = startUntilOpened();
    engine->report(QStringLiteral("tcp: Connection refused"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return playerLogLines().size() >= before + 10; }, 5000));

    const QStringList lines = playerLogLines().mid(before);
    // The address masked, the line break a blank, the report cut to 300 characters.
    const QString start = QStringLiteral("Failed to open https://cdn.test/…/film.m3u8 ");
    // The limit applies after masking: the start takes 44 characters, so 256 of the 400 x remain,
    // and the closing ellipsis comes on top of the 300.
    const QString clipped = QStringLiteral("mpv error: ") + start + QString(300 - start.size(), u'x') + QStringLiteral("…");
    const QStringList expected = {
        QStringLiteral("prepared quality=1 resumeAt=600000"),
        QStringLiteral("open https://cdn.test/…/film.m3u8 sources=2 resumeAt=600000"),
        QStringLiteral("loaded duration=1:30:00.250000"),
        clipped,
        QStringLiteral("prepared quality=1 resumeAt=600000"),
        QStringLiteral("open https://cdn.test/…/film.m3u8 sources=0 resumeAt=600000"),
        QStringLiteral("load timeout/error: null"),
        QStringLiteral("prepared quality=1 resumeAt=600000"),
        QStringLiteral("open https://cdn.test/…/film.m3u8 sources=0 resumeAt=600000"),
        QStringLiteral("mpv error: tcp: Connection refused"),
        QStringLiteral("load timeout/error: دسترسی به سرور پخش ممکن نیست. اینترنت یا VPN را بررسی کنید."),
    };
    // Comparing inside EXPECT_TRUE and printing the joined lines shows the log as readable text
    // when it differs.
    EXPECT_TRUE(lines == expected) << lines.join(u'\n').toStdString();
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("secret")));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("pw@")));
}

} // namespace
} // namespace tessaro::testing
