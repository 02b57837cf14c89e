/*
 * Drives the player's state through keys, icons, panels and source changes, and checks the
 * requests that reach the in-memory engine as well as what the state then shows. startPlaying()
 * brings a state to the point where a file is loaded and playing, then empties the shared log, so
 * a test can compare the whole request list with what it caused itself. A hold or a refusal is set
 * in that log before the request it should hit. Panel choices go through chooseLabel(), which
 * looks an entry up by its text, and outcomes are read back from the state once the event loop has
 * had a turn.
 */
#include "unit/player/player_state_fixture.h"

#include "core/tv/tv_focusable_state.h"
#include "features/player/player_texts.h"
#include "support/await_task.h"

#include <QSignalSpy>

namespace tessaro::testing {
namespace {

using State = TvPlayerScreenState;

// Expected both when the new player cannot open its file and when a later request fails after the
// new source has taken over.
const QString kChangeFailed = QStringLiteral("تغییر تنظیمات پخش ناموفق بود");

class PlayerControlsTest : public PlayerStateTest {
protected:
    // Opened, loaded and playing at the position.
    FakeEnginePlayer *startPlaying(PlayerStream stream, double at = 0, int hideMs = 3000)
    {
        // The log's openedDuration is still 0 at this point, so the open does not load the file by
        // itself; loadWith() below reports the load by hand.
        servePlayset();
        makeState(std::move(stream), QString());
        // The last limit is the one that differs between tests: the hide timer test passes 60 to
        // avoid waiting three seconds.
        state->setLimits({300, 5, 400, hideMs});
        FakeEnginePlayer *engine = startUntilOpened();
        // An ASSERT cannot be used in a function that returns a value, so a missing player is
        // recorded here and returned as null, and callers stop on that null themselves.
        EXPECT_NE(engine, nullptr);
        if (!engine)
            return nullptr;
        engine->loadWith(5400);
        EXPECT_TRUE(QTest::qWaitFor([&] { return log().requests.contains(QStringLiteral("play")); }, 5000));
        // The fake's play() has already marked it as playing, so this publishes just the position.
        engine->playAt(at);
        // Drops the requests made by opening. Without this, every exact comparison of the request
        // list below would have to include them.
        log().requests.clear();
        // Files opened from here on (by a source change) load at once.
        log().openedDuration = 5400;
        // The pointer does not own the player, which is destroyed with the state, so it must not
        // be used after state.reset().
        return engine;
    }
    // Puts * after each selected entry, so one list comparison checks order, text and selection
    // together: "1x*" is the entry 1x, selected.
    QStringList labels() const
    {
        QStringList list;
        for (const State::PanelEntry &entry : state->desktopPanel())
            list << entry.label + (entry.selected ? QStringLiteral("*") : QString());
        return list;
    }
    // The first entry with the label wins, which matters where a subtitle file and an embedded
    // track share a name. A missing label fails the test but does not stop it, and gives -1.
    int chooseLabel(const QString &label)
    {
        const std::vector<State::PanelEntry> entries = state->desktopPanel();
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (entries[index].label == label) {
                state->choosePanelEntry(static_cast<int>(index));
                return static_cast<int>(index);
            }
        }
        ADD_FAILURE() << label.toStdString();
        return -1;
    }
};

TEST(PlayerControlTexts, TimesSpeedsAndTrackNames)
{
    // Seconds are cut, not rounded: 307.9 is 5 minutes and 7 seconds, and 3599.99 stays at 59:59.
    // Hours appear from 3600 on, without a leading zero, and a negative time reads as zero.
    const std::pair<double, const char *> clocks[] = {{0, "00:00"},      {307.9, "05:07"},     {2530, "42:10"},     {3599.99, "59:59"},
                                                      {3723, "1:02:03"}, {6300, "1:45:00"}, {36000, "10:00:00"}, {-3, "00:00"}};
    for (const auto &[seconds, text] : clocks)
        EXPECT_EQ(player::clockText(seconds), QString::fromLatin1(text)) << seconds;

    struct Speed {
        double rate;
        const char *entry, *badge, *pill;
    };
    // The entry drops the decimals of whole rates, the badge keeps two, and the pill trims to at
    // least one: 2.0 gives 2x, 2.00x and 2.0x. At normal speed the pill shows a word instead of a
    // number.
    const Speed speeds[] = {{0.5, "0.50x", "0.50x", "0.5x"}, {0.75, "0.75x", "0.75x", "0.75x"}, {1.0, "1x", "1.00x", "سرعت"},
                            {1.25, "1.25x", "1.25x", "1.25x"}, {1.5, "1.50x", "1.50x", "1.5x"}, {2.0, "2x", "2.00x", "2.0x"}};
    for (const Speed &speed : speeds) {
        EXPECT_EQ(player::speedEntryText(speed.rate), QString::fromUtf8(speed.entry)) << speed.rate;
        EXPECT_EQ(player::speedBadgeText(speed.rate), QString::fromUtf8(speed.badge)) << speed.rate;
        EXPECT_EQ(player::speedPillText(speed.rate), QString::fromUtf8(speed.pill)) << speed.rate;
    }

    // A title wins once trimmed. A blank one falls back to the language, where case, region and
    // three-letter codes are understood, an unknown code is shown as it is, and a blank language
    // leaves the track's id to tell it apart.
    const std::pair<platform::EngineTrack, const char *> tracks[] = {
        {{"1", "sub", "  Forced  ", "en"}, "Forced"}, {{"2", "sub", "", "FA-ir"}, "فارسی"}, {{"3", "sub", " ", "eng"}, "English"},
        {{"4", "sub", "", "de"}, "de"},               {{"5", "sub", "", " "}, "زیرنویس 5"},
    };
    for (const auto &[track, label] : tracks)
        EXPECT_EQ(player::embeddedSubtitleLabel(track), QString::fromUtf8(label)) << track.id.toStdString();
}

// The four flags after the key describe the state before it is pressed; the fields after them are
// what the press must lead to.
struct KeyCase {
    const char *name;
    int key;
    // When false, the open request is held, so a player exists but has not opened its file.
    bool opened;
    bool locked;
    bool panel;
    bool controlsShown;
    // The expected answer of onKey() to the first press; false leaves the key to others, such as a
    // focused button.
    bool handled;
    // The engine request the key makes, or empty.
    const char *request;
    bool exits;
};

class PlayerKeyTable : public PlayerControlsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PlayerKeyTable, EachKeyInEachState)
{
    const KeyCase &c = GetParam();
    FakeEnginePlayer *engine = nullptr;
    if (c.opened) {
        // Starting at 5 shows both ends of a ten second step: back would be -5 and is floored to
        // 0, forward gives 15.
        engine = startPlaying(film({}), 5);
        ASSERT_NE(engine, nullptr);
    } else {
        servePlayset();
        makeState(film({}), QString());
        // Set before start(), or the open would be answered at once and the state would get past
        // the point this row needs.
        log().hold = QStringLiteral("open");
        state->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !log().held.empty(); }, 5000));
        log().requests.clear();
    }
    // Rows with shown controls rely on them still being up after opening, well within the default
    // 3000 ms.
    if (!c.controlsShown)
        state->hideControls();
    if (c.locked)
        state->lock();
    if (c.panel)
        state->openPanel(State::SpeedPanel);
    // Created after the setup, so it counts exits caused by the key alone.
    QSignalSpy exits(state.get(), &State::exitRequested);

    EXPECT_EQ(state->onKey(c.key, Qt::NoModifier, false), c.handled);
    // Gives the event loop a turn, so anything the key set off has reached the log before it is
    // compared.
    QTest::qWait(0);
    EXPECT_EQ(log().requests.join(u','), QString::fromLatin1(c.request));
    EXPECT_EQ(exits.size(), c.exits ? 1 : 0);
    // Every key of an opened player but the exit keys shows the controls, unless they are locked away.
    if (c.opened && !c.exits) {
        // False in one combination: hidden and locked. Enter then still pauses, but the controls
        // stay away.
        EXPECT_EQ(state->controlsVisible(), c.controlsShown || !c.locked);
    }
    // A repeat never acts.
    if (!c.exits) {
        // The last argument marks a repeat, which is turned down even for keys whose first press
        // was handled.
        EXPECT_FALSE(state->onKey(c.key, Qt::NoModifier, true));
    }
    // Clearing the hold comes first, so that a matching request made once the held one is answered
    // does not wait in its turn.
    log().hold.clear();
    log().releaseHeld();
}

// The Enter rows belong together: with controls shown the key is left to the focused button, with
// hidden unlocked controls it just brings them up, and with hidden locked ones it toggles
// playback. Locking stops neither the media keys nor the exit keys, and an open panel takes the
// arrows away from seeking but does not hold back an exit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerKeyTable,
    ::testing::Values(KeyCase{"EscapeBeforeOpened", Qt::Key_Escape, false, false, false, true, true, "", true},
                      KeyCase{"BackspaceWhileLocked", Qt::Key_Backspace, true, true, false, false, true, "", true},
                      KeyCase{"BackWithAPanel", Qt::Key_Back, true, false, true, true, true, "", true},
                      KeyCase{"ArrowBeforeOpened", Qt::Key_Left, false, false, false, true, false, "", false},
                      KeyCase{"LeftFloorsAtZero", Qt::Key_Left, true, false, false, true, true, "seek 0.0000", false},
                      KeyCase{"RightHasNoCeiling", Qt::Key_Right, true, false, false, true, true, "seek 15.0000", false},
                      KeyCase{"ArrowWithAPanel", Qt::Key_Right, true, false, true, true, false, "", false},
                      KeyCase{"MediaNext", Qt::Key_MediaNext, true, true, false, true, true, "seek 15.0000", false},
                      KeyCase{"AudioRewind", Qt::Key_AudioRewind, true, false, false, false, true, "seek 0.0000", false},
                      KeyCase{"TogglePauses", Qt::Key_MediaTogglePlayPause, true, false, false, true, true, "pause", false},
                      KeyCase{"MediaPlay", Qt::Key_MediaPlay, true, false, false, true, true, "play", false},
                      KeyCase{"MediaStop", Qt::Key_MediaStop, true, false, false, true, true, "pause", false},
                      KeyCase{"EnterWithControlsShown", Qt::Key_Return, true, false, false, true, false, "", false},
                      KeyCase{"EnterOnHiddenControlsOnlyShows", Qt::Key_Return, true, false, false, false, false, "", false},
                      KeyCase{"EnterLockedAndHidden", Qt::Key_Return, true, true, false, false, true, "pause", false},
                      KeyCase{"SelectLockedButShown", Qt::Key_Select, true, true, false, true, false, "", false},
                      KeyCase{"OtherKey", Qt::Key_A, true, false, false, true, false, "", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlayerControlsTest, TheHideTimer)
{
    FakeEnginePlayer *engine = startPlaying(film({}), 20, 60);
    ASSERT_NE(engine, nullptr);
    // Three seconds (here 60 ms) after the last showing the controls go, and the panel with them.
    state->showControls();
    // Opening a panel directly leaves the timer running, whereas opening one with its icon,
    // further down, stops it.
    state->openPanel(State::QualityPanel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->controlsVisible(); }, 2000));
    EXPECT_EQ(state->panel(), State::NoPanel);

    // Pausing keeps them up until something shows them again.
    state->onKey(Qt::Key_MediaTogglePlayPause, 0, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !engine->isPlaying(); }, 2000));
    EXPECT_TRUE(state->controlsVisible());
    EXPECT_FALSE(state->hideTimerRunning());
    // This key has no action of its own, yet it shows the controls, and that starts the timer even
    // while paused.
    state->onKey(Qt::Key_A, 0, false);
    EXPECT_TRUE(state->hideTimerRunning());

    // An icon that leaves a panel open stops the timer; one that closes it starts it again.
    state->pressIcon(State::SubtitleIcon);
    EXPECT_EQ(state->panel(), State::SubtitlePanel);
    EXPECT_FALSE(state->hideTimerRunning());
    // Another icon swaps the panel, so one is still open and the timer stays stopped; the same
    // icon pressed again closes it.
    state->pressIcon(State::SpeedIcon);
    EXPECT_EQ(state->panel(), State::SpeedPanel);
    state->pressIcon(State::SpeedIcon);
    EXPECT_EQ(state->panel(), State::NoPanel);
    EXPECT_TRUE(state->hideTimerRunning());
    // One press on resize must leave the picture filled, and the two fullscreen presses after it
    // must not change that.
    state->pressIcon(State::ResizeIcon);
    state->pressIcon(State::FullscreenIcon);
    state->pressIcon(State::FullscreenIcon);
    EXPECT_TRUE(state->fill());

    // Locked, nothing shows them again once they have gone; the keys still act.
    state->lock();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->controlsVisible(); }, 2000));
    state->showControls();
    EXPECT_FALSE(state->controlsVisible());
    EXPECT_FALSE(state->hideTimerRunning());
    // Removes the earlier pause, so the list compared below holds just what Enter requests.
    // Playback is paused by now, hence "play" where the key table has "pause".
    log().requests.clear();
    EXPECT_TRUE(state->onKey(Qt::Key_Return, 0, false));
    EXPECT_EQ(log().requests, QStringList{QStringLiteral("play")});
}

TEST_F(PlayerControlsTest, TheTvFormsKeysOnButtonsAndInTheList)
{
    FakeEnginePlayer *engine = startPlaying(film({}), 30);
    ASSERT_NE(engine, nullptr);
    state->setWide(false);
    ASSERT_TRUE(state->tvFormShown());
    using F = TvFocusableState;
    // On a button: Enter is the button's, Left and Right seek (repeats swallowed), Up and Down move on.
    EXPECT_EQ(state->controlKey(Qt::Key_Return, 0, F::KeyDown), F::Ignored);
    // The press seeks from 30 to 20. The repeat is also reported as handled but sends nothing,
    // which the single seek in the log confirms.
    EXPECT_EQ(state->controlKey(Qt::Key_Left, 0, F::KeyDown), F::Handled);
    EXPECT_EQ(state->controlKey(Qt::Key_Left, 0, F::KeyRepeat), F::Handled);
    EXPECT_EQ(state->controlKey(Qt::Key_Down, 0, F::KeyDown), F::Ignored);
    QTest::qWait(0);
    EXPECT_EQ(log().requests, QStringList{QStringLiteral("seek 20.0000")});

    // In the list: every key keeps the controls up, Back closes the list but not the player.
    state->openPanel(State::SpeedPanel);
    QSignalSpy exits(state.get(), &State::exitRequested);
    // Right is swallowed so that it does not seek behind the list, while Up and Enter are ignored
    // here and stay free for moving and choosing.
    EXPECT_EQ(state->panelKey(Qt::Key_Right, 0, F::KeyDown), F::Handled);
    EXPECT_EQ(state->panelKey(Qt::Key_Up, 0, F::KeyDown), F::Ignored);
    EXPECT_EQ(state->panelKey(Qt::Key_Return, 0, F::KeyDown), F::Ignored);
    EXPECT_EQ(state->panelKey(Qt::Key_Backspace, 0, F::KeyDown), F::Handled);
    EXPECT_EQ(state->panel(), State::NoPanel);
    state->openPanel(State::SpeedPanel);
    // back() works in two steps, first the panel and then the exit. This differs from onKey() with
    // a back key, which exits even with a panel open.
    state->back();
    EXPECT_EQ(state->panel(), State::NoPanel);
    EXPECT_EQ(exits.size(), 0);
    state->back();
    EXPECT_EQ(exits.size(), 1);
}

TEST_F(PlayerControlsTest, PanelEntriesFollowTheStream)
{
    const SubtitleTrack fa(QStringLiteral("fa"), QStringLiteral("فارسی"), QStringLiteral("https://s.test/fa.srt"));
    const SubtitleTrack en(QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("https://s.test/en.srt"));
    // The second source has an empty quality, and the panel must still list it, as an entry with
    // an empty label.
    FakeEnginePlayer *engine = startPlaying(film({source("a", "https://cdn.test/1080.m3u8", 1080, "1080p", {fa, en}),
                                                  source("b", "https://cdn.test/720.m3u8", 720, "")}));
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(state->qualityPill());
    EXPECT_TRUE(state->subtitlePill());
    EXPECT_EQ(state->qualityBadge(), QStringLiteral("1080p"));
    state->openPanel(State::QualityPanel);
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("1080p*"), QString()}));

    // The video track and the one with the id "auto" must not show up among the subtitles. That
    // leaves tracks 3 and 4, the first named by its language and the second by its title.
    engine->setTracks({{"1", "video", "", ""}, {"auto", "sub", "", ""}, {"3", "sub", "", "en"}, {"4", "sub", "فارسی", "fa"}});
    state->openPanel(State::SubtitlePanel);
    // The order is off, the source's files, then the embedded tracks. Names may repeat, so the
    // position tells a file from a track: English is a file at 2 and a track at 3.
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("خاموش"), QStringLiteral("فارسی*"), QStringLiteral("English"), QStringLiteral("English"),
                                     QStringLiteral("فارسی")}));
    chooseLabel(QStringLiteral("English"));
    // The panel closes once the engine has accepted the choice, so waiting for that also waits for
    // the request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->panel() == State::NoPanel; }, 2000));
    EXPECT_EQ(state->externalSubtitle(), en);
    state->openPanel(State::SubtitlePanel);
    // Chosen by index because the label also belongs to the file at 1, which chooseLabel() would
    // find first.
    state->choosePanelEntry(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->panel() == State::NoPanel; }, 2000));
    EXPECT_EQ(state->embeddedSubtitleId(), QStringLiteral("4"));
    // A file and an embedded track exclude each other: choosing one clears the other.
    EXPECT_EQ(state->externalSubtitle(), std::nullopt);
    state->openPanel(State::SubtitlePanel);
    EXPECT_EQ(labels().last(), QStringLiteral("فارسی*"));
    chooseLabel(QStringLiteral("خاموش"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->panel() == State::NoPanel; }, 2000));
    EXPECT_TRUE(state->subtitlesOff());
    // Three choices make exactly three requests. Opening panels sends nothing, and turning
    // subtitles off is the track id "no".
    EXPECT_EQ(log().requests, (QStringList{QStringLiteral("sub-add https://s.test/en.srt English en"), QStringLiteral("sid 4"), QStringLiteral("sid no")}));

    state->openPanel(State::SpeedPanel);
    EXPECT_EQ(labels(), (QStringList{"0.50x", "0.75x", "1x*", "1.25x", "1.50x", "2x"}));
    chooseLabel(QStringLiteral("1.50x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->panel() == State::NoPanel; }, 2000));
    EXPECT_EQ(state->speedBadge(), QStringLiteral("1.50x"));
    EXPECT_EQ(state->speedPill(), QStringLiteral("1.5x"));
    EXPECT_EQ(log().requests.last(), QStringLiteral("speed 1.5"));
}

TEST_F(PlayerControlsTest, ATrailerListsItsOneMadeUpSource)
{
    // No list of sources is given, just an address and a quality. The panel builds its single
    // entry from these and shows it as selected, while the pills stay hidden.
    PlayerStream::Fields fields;
    fields.streamUrl = QStringLiteral("https://cdn.test/trailer.mp4");
    fields.quality = QStringLiteral("تریلر");
    ASSERT_NE(startPlaying(PlayerStream(fields)), nullptr);
    EXPECT_FALSE(state->qualityPill());
    EXPECT_FALSE(state->subtitlePill());
    state->openPanel(State::QualityPanel);
    EXPECT_EQ(labels(), QStringList{QStringLiteral("تریلر*")});
    EXPECT_EQ(state->qualityBadge(), QStringLiteral("تریلر"));
}

TEST_F(PlayerControlsTest, RefusedRequestsChangeNothingVisibleButTheirText)
{
    const SubtitleTrack fa(QStringLiteral("fa"), QStringLiteral("فارسی"), QStringLiteral("https://s.test/missing.srt"));
    ASSERT_NE(startPlaying(film({}, {fa})), nullptr);
    // A subtitle file that fails leaves the panel open with a message.
    log().fail = QStringLiteral("sub-add");
    state->openPanel(State::SubtitlePanel);
    chooseLabel(QStringLiteral("فارسی"));
    // The fake throws its refusal as an exception, and this turn of the event loop lets the state
    // deal with it before the checks.
    QTest::qWait(0);
    EXPECT_EQ(services->messageBars()->text(), QStringLiteral("بارگذاری زیرنویس ناموفق بود"));
    EXPECT_EQ(state->panel(), State::SubtitlePanel);
    // A speed the engine refuses is not shown as the speed.
    log().fail = QStringLiteral("speed");
    // The log holds one refused name at a time, so from here subtitles would work again. The speed
    // panel replaces the subtitle panel that the failure left open.
    state->openPanel(State::SpeedPanel);
    chooseLabel(QStringLiteral("2x"));
    QTest::qWait(0);
    EXPECT_EQ(state->rate(), 1.0);
    EXPECT_EQ(state->panel(), State::SpeedPanel);
}

// Each source change case ends with every player but the one in use released, once.
struct ChangeCase {
    const char *name;
    // When false, the test pauses before the change, and the new player must then get no play
    // request.
    bool playing;
    bool subtitlesOff;
    // A request refused on the new player.
    const char *fail;
    // The whole log from the choice to the end. Both players write to it, so "release" may come
    // from the old one or from the new one.
    QStringList newRequests;
    bool error;
    // Separate from error, because a change can fail after the new player has taken over; it then
    // counts as swapped and shows an error too.
    bool swapped;
};

class PlayerSourceChangeTable : public PlayerControlsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PlayerSourceChangeTable, AnotherSourceOnANewPlayer)
{
    const ChangeCase &c = GetParam();
    // The two Persian files share a language but not a title or address. The new source lists
    // English first, so ending up with fa2 shows that the language was matched and not simply the
    // first file taken.
    const SubtitleTrack fa1(QStringLiteral("fa"), QStringLiteral("فارسی 1080"), QStringLiteral("https://s.test/fa1080.srt"));
    const SubtitleTrack en(QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("https://s.test/en720.srt"));
    const SubtitleTrack fa2(QStringLiteral("fa"), QStringLiteral("فارسی 720"), QStringLiteral("https://s.test/fa720.srt"));
    FakeEnginePlayer *old = startPlaying(
        film({source("a", "https://cdn.test/1080.m3u8", 1080, "1080p", {fa1}), source("b", "https://cdn.test/720.m3u8", 720, "720p", {en, fa2})}), 42);
    ASSERT_NE(old, nullptr);
    state->chooseSpeed(1.25);
    if (c.subtitlesOff) {
        awaitTask(state->turnOffSubtitles());
    }
    if (!c.playing)
        awaitTask(state->togglePlayback());
    // Drops the setup's own speed, subtitle and pause requests.
    log().requests.clear();
    // Set after the setup on purpose: with "speed" refused any earlier, choosing 1.25 above would
    // already have failed.
    log().fail = QString::fromLatin1(c.fail);

    state->openPanel(State::QualityPanel);
    chooseLabel(QStringLiteral("720p"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->changingSource(); }, 2000));
    EXPECT_EQ(log().created, 2);
    // One of the two players is released in each case: the old one after a swap, the new one when
    // its open failed. The next check tells which.
    EXPECT_EQ(log().released, 1);
    EXPECT_EQ(old->released(), c.swapped);
    EXPECT_EQ(state->errorText(), c.error ? kChangeFailed : QString());
    if (c.swapped) {
        EXPECT_EQ(state->currentSource()->id(), QStringLiteral("b"));
        EXPECT_EQ(state->subtitlesOff(), c.subtitlesOff);
        // Off stays off, with the file of the language ready for a later choice.
        EXPECT_EQ(state->externalSubtitle(), fa2);
    } else {
        EXPECT_EQ(state->currentSource()->id(), QStringLiteral("a"));
        // Holds because the one row without a swap starts out playing; the old player must go on
        // undisturbed.
        EXPECT_TRUE(old->isPlaying());
    }
    EXPECT_EQ(log().requests, c.newRequests);
    EXPECT_EQ(state->panel(), State::NoPanel);
    // Closing releases the player still in use. The fake counts a player's release once at most,
    // so 2 means both players were let go.
    state.reset();
    EXPECT_EQ(log().released, 2);
}

// The expected order is open, subtitle, seek, speed, play, and then the release. Restoring
// everything before play keeps the new player from starting at the wrong place or speed. A refused
// request is still logged, so "speed 1.25" appears in the last row, and the play that would follow
// does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerSourceChangeTable,
    ::testing::Values(
        ChangeCase{"KeepsPositionSpeedAndLanguage", true, false, "",
                   {"open https://cdn.test/720.m3u8", "sub-add https://s.test/fa720.srt فارسی 720 fa", "seek 42.0000", "speed 1.25", "play", "release"},
                   false, true},
        ChangeCase{"OffStaysOffPausedStaysPaused", false, true, "", {"open https://cdn.test/720.m3u8", "sid no", "seek 42.0000", "speed 1.25", "release"}, false, true},
        ChangeCase{"AFailedOpenKeepsTheOldPlayer", true, false, "open", {"open https://cdn.test/720.m3u8", "release"}, true, false},
        ChangeCase{"AFailureAfterTheSwapReleasesTheOldOne", true, false, "speed",
                   {"open https://cdn.test/720.m3u8", "sub-add https://s.test/fa720.srt فارسی 720 fa", "seek 42.0000", "speed 1.25", "release"}, true,
                   true}),
    [](const auto &info) { return std::string(info.param.name); });

// What may end a change early, and where: a second choice, the page closing, a retry.
TEST_F(PlayerControlsTest, AChangeEndedEarlyLeavesOnePlayerAndNoDoubleRelease)
{
    const PlayerStream stream = film({source("a", "https://cdn.test/1080.m3u8", 1080, "1080p"), source("b", "https://cdn.test/720.m3u8", 720, "720p"),
                                      source("c", "https://cdn.test/480.m3u8", 480, "480p")});
    // The state goes first, so that its players count their end on the old log. The log is then
    // overwritten in place, which puts counts, hold and openedDuration back to their defaults
    // while everyone keeps the same object.
    const auto fresh = [this] {
        state.reset();
        QTest::qWait(0);
        *players.log = FakeEngineLog();
    };
    // Two stopping points: "open" halts the new player at its first request, "seek" once its file
    // is open and the position is being carried over.
    for (const char *held : {"open", "seek"}) {
        SCOPED_TRACE(held);
        // Two quick choices: the second is ignored.
        ASSERT_NE(startPlaying(stream), nullptr);
        // Set after startPlaying(), whose own open would otherwise be held and never get to play.
        log().hold = QString::fromLatin1(held);
        state->openPanel(State::QualityPanel);
        chooseLabel(QStringLiteral("720p"));
        chooseLabel(QStringLiteral("480p"));
        // The second choice must leave no trace: one request waiting, and no third player made for
        // 480p.
        ASSERT_EQ(log().held.size(), 1u);
        EXPECT_EQ(log().created, 2);
        log().hold.clear();
        log().releaseHeld();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !state->changingSource(); }, 2000));
        EXPECT_EQ(state->currentSource()->id(), QStringLiteral("b"));
        EXPECT_EQ(log().released, 1);

        // Closed in the middle: both players go at once.
        fresh();
        ASSERT_NE(startPlaying(stream), nullptr);
        log().hold = QString::fromLatin1(held);
        state->openPanel(State::QualityPanel);
        chooseLabel(QStringLiteral("720p"));
        ASSERT_EQ(log().held.size(), 1u);
        state.reset();
        // Checked without a turn of the event loop, so both releases must happen during the reset
        // itself.
        EXPECT_EQ(log().released, 2);
        EXPECT_EQ(log().destroyed, 2);
        log().hold.clear();
        // Releasing the player also answered its held request. Whatever was waiting on it may now
        // go on, with both players gone, and must not release anything again.
        QTest::qWait(0);
        EXPECT_EQ(log().released, 2);

        // A retry in the middle ends the change and starts afresh on a third player.
        fresh();
        ASSERT_NE(startPlaying(stream), nullptr);
        log().hold = QString::fromLatin1(held);
        state->openPanel(State::QualityPanel);
        chooseLabel(QStringLiteral("720p"));
        ASSERT_EQ(log().held.size(), 1u);
        // The hold has to go before the retry, or the third player's own request would be held as
        // well.
        log().hold.clear();
        state->retry();
        // No loadWith() is needed for the third player: openedDuration, set by startPlaying(),
        // makes its file load on opening.
        ASSERT_TRUE(QTest::qWaitFor([&] { return log().created == 3 && state->opened(); }, 5000));
        QTest::qWait(0);
        // The old player and the half-prepared one are both gone, which leaves the third as the
        // one in use.
        EXPECT_EQ(log().released, 2);
        EXPECT_FALSE(state->changingSource());
        EXPECT_TRUE(state->errorText().isEmpty());
        EXPECT_FALSE(log().latest->released());
        state.reset();
        EXPECT_EQ(log().released, 3);
        // The next round needs a fresh log, since its counts of created and released players start
        // from zero again.
        fresh();
    }
}

} // namespace
} // namespace tessaro::testing
