/*
 * Drives the QML player page through key presses, clicks and simulated engine events, then checks
 * what the page shows and which requests it sends to its engine. A test loads the page with open,
 * or with openPlaying when it needs a film already running. The page gets its engine players from
 * the fake video output, and both sides meet in one shared log: the page's requests are recorded
 * there, and the test reaches the newest player through it to load, play or fail. The log
 * therefore has to be prepared before the page loads and cleared before requests are counted.
 */
#include "qml/player/fake_video_output.h"
#include "qml/tv_qml_fixture.h"

#include "features/player/tv_player_screen_state.h"

#include "fake_server.h"

#include <QImage>
#include <QQmlContext>
#include <QTest>

#include <algorithm>

// The video item's module, registered as the platform does at start.
void qml_register_types_Tessaro_Platform();

namespace tessaro::testing {
namespace {

class PlayerViewTest : public TvQmlFixture {
protected:
    void SetUp() override
    {
        qml_register_types_Tessaro_Platform();
        fake::ServiceOptions options;
        server = std::make_unique<fake::FakeServer>(options);
        QString error;
        // The server has to be running before the next line reads its base URL, and a failed start
        // ends the test here with the reason.
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        services.reset(new TestServices(server->baseUrl()));
        // The registry holds a plain pointer to the fixture's own member, so the page and the
        // tests work on the same log.
        services->registry.videoOutput = &output;
        services->attach(engine);
    }

    // An empty url stands for a stream without a link. The defaults give one link, no alternative
    // sources and no subtitle files.
    void open(QString url = QStringLiteral("https://cdn.test/film.m3u8"), QList<StreamSource> sources = {}, QList<SubtitleTrack> subtitles = {})
    {
        PlayerStream::Fields fields;
        fields.streamUrl = std::move(url);
        fields.title = QStringLiteral("Film");
        fields.sources = std::move(sources);
        fields.subtitles = std::move(subtitles);
        // The page's stream binding looks up testStream by name while it is being created, so the
        // property is set before load.
        engine.rootContext()->setContextProperty(QStringLiteral("testStream"), QVariant::fromValue(PlayerStream(fields)));
        // Right to left, as the application's root lays everything out.
        load("TvPlayerScreen { anchors.fill: parent; stream: testStream; contentId: null\n"
             "  LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true }");
    }

    // Gives null when the property holds no such object. The page must be loaded first, as root is
    // read without a check.
    [[nodiscard]] TvPlayerScreenState *playerState() const { return root->property("playerState").value<TvPlayerScreenState *>(); }

    // Opened, loaded and playing, with the page holding the keys.
    void openPlaying(QList<StreamSource> sources = {}, QList<SubtitleTrack> subtitles = {})
    {
        *output.players.log = FakeEngineLog();
        open(QStringLiteral("https://cdn.test/film.m3u8"), std::move(sources), std::move(subtitles));
        // The log was reset just above, so latest is set only once this page has made its own
        // player. That matters when a test calls openPlaying twice.
        ASSERT_TRUE(QTest::qWaitFor([&] { return log().latest && playerState()->opened(); }, 5000));
        // The length is 600 seconds and the position set below is 30, which the time label shows
        // as 00:30 / 10:00.
        log().latest->loadWith(600);
        ASSERT_TRUE(QTest::qWaitFor([&] { return log().requests.contains(QStringLiteral("play")); }, 5000));
        log().latest->playAt(30);
        // Drops the requests made while starting, such as play, so that a test can compare the
        // whole list with just what its own keys caused.
        log().requests.clear();
    }

    // Walks the visual tree depth first, an item before its children, so rows that share one
    // object name come back in child order. The starting item itself counts if its name matches.
    static QList<QQuickItem *> allNamed(QQuickItem *from, const QString &name)
    {
        QList<QQuickItem *> found;
        if (from->objectName() == name)
            found << from;
        for (QQuickItem *child : from->childItems())
            found << allNamed(child, name);
        return found;
    }

    // Falls back to the class name for an item without an object name, and to an empty string when
    // nothing has the focus, so a failed check still tells where the focus went.
    [[nodiscard]] QString focusedName() const
    {
        QQuickItem *focused = window.activeFocusItem();
        return !focused ? QString() : focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className()) : focused->objectName();
    }

    FakeEngineLog &log() { return *output.players.log; }

    FakeVideoOutput output;
    std::unique_ptr<fake::FakeServer> server;
};

TEST_F(PlayerViewTest, LoadingThenVideoThenTheErrorView)
{
    // Holding the open request keeps the page in its loading state long enough to be checked. It
    // is set before open, since the request may come as soon as the page loads.
    log().hold = QStringLiteral("open");
    open();
    EXPECT_TRUE(item(QStringLiteral("playerLoading"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("playerVideoLayer"))->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log().held.empty(); }, 5000));
    // The hold is lifted before the kept request is released, so the open made by the retry at the
    // end of this test is not held as well.
    log().hold.clear();
    log().releaseHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("playerVideoLayer"))->isVisible(); }, 5000));
    EXPECT_FALSE(item(QStringLiteral("playerLoading"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("playerError"))->isVisible());

    log().latest->report(QStringLiteral("Failed to open https://cdn.test/film.m3u8"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("playerError"))->isVisible(); }, 5000));
    EXPECT_FALSE(item(QStringLiteral("playerVideoLayer"))->isVisible());
    // The page shows its own sentence for a failed connection, not the engine's raw message
    // reported above.
    EXPECT_EQ(item(QStringLiteral("playerErrorText"))->property("text").toString(),
              QStringLiteral("دسترسی به سرور پخش ممکن نیست. اینترنت یا VPN را بررسی کنید."));
    const std::pair<const char *, const char *> buttons[] = {
        {"playerRetry", "تلاش دوباره"}, {"playerOpenExternally", "باز کردن لینک در مرورگر"}, {"playerBack", "بازگشت"}};
    for (const auto &[name, label] : buttons)
        EXPECT_EQ(item(QString::fromLatin1(name))->property("text").toString(), QString::fromUtf8(label)) << name;

    // Each label stands out from the black page: light on black, or dark on the accent.
    renderFrame();
    const QImage frame = window.grabWindow();
    for (const auto &[name, label] : buttons) {
        const QQuickItem *button = item(QString::fromLatin1(name));
        // Rounds outwards, so a button at a fractional position is covered to its edges. The scene
        // coordinates are then used directly as pixel positions in the grabbed image.
        const QRect area = button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).toAlignedRect();
        // Both start at the opposite extreme, so the first pixel sets them both.
        int lightest = 0;
        int darkest = 255;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                lightest = std::max(lightest, qGray(frame.pixel(x, y)));
                darkest = std::min(darkest, qGray(frame.pixel(x, y)));
            }
        }
        // A label of grey 240 on a face of grey 30 differs by 210 and passes; a label in the
        // colour of its face gives a difference near 0.
        EXPECT_GT(lightest - darkest, 150) << name;
    }

    // Emits the button's signal directly, without a mouse event. The call returns false if the
    // item has no such signal, which fails the test.
    ASSERT_TRUE(QMetaObject::invokeMethod(item(QStringLiteral("playerOpenExternally")), "clicked"));
    EXPECT_EQ(services->urlOpener.opened, QList<QUrl>{QUrl(QStringLiteral("https://cdn.test/film.m3u8"))});
    ASSERT_TRUE(QMetaObject::invokeMethod(item(QStringLiteral("playerRetry")), "clicked"));
    // Retrying makes a second engine player instead of reusing the failed one, so the count goes
    // from 1 to 2, and the check below expects the first to have been released.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().created == 2 && item(QStringLiteral("playerVideoLayer"))->isVisible(); }, 5000));
    EXPECT_EQ(log().released, 1);
}

TEST_F(PlayerViewTest, SubtitleMarkupShowsLiterally)
{
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("playerVideoLayer"))->isVisible(); }, 5000));
    log().latest->showSubtitle(QStringLiteral("  <b>سلام</b> <img src=\"http://127.0.0.1:9/x.png\">  "));
    QQuickItem *subtitle = item(QStringLiteral("playerSubtitle"));
    // Waits for the first line to have children of its own, because the texts are read two levels
    // down: subtitle, line, text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !subtitle->childItems().isEmpty() && subtitle->childItems().first()->childItems().size() > 0; }, 5000));
    QStringList texts;
    for (QQuickItem *line : subtitle->childItems()) {
        for (QQuickItem *child : line->childItems())
            texts << child->property("text").toString();
    }
    // The spaces around the subtitle are trimmed, while the tags stay in the text as ordinary
    // characters.
    EXPECT_TRUE(texts.contains(QStringLiteral("<b>سلام</b> <img src=\"http://127.0.0.1:9/x.png\">"))) << texts.join('|').toStdString();
}

TEST_F(PlayerViewTest, NoLinkShowsItsTextWithoutAnEngine)
{
    open(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("playerError"))->isVisible(); }, 5000));
    EXPECT_EQ(item(QStringLiteral("playerErrorText"))->property("text").toString(), QStringLiteral("لینک پخش موجود نیست"));
    // The missing link is noticed before any engine player is made.
    EXPECT_EQ(log().created, 0);
}

StreamSource namedSource(const char *id, const char *label)
{
    return StreamSource(StreamSource::Fields{QString::fromLatin1(id), QStringLiteral("https://cdn.test/") + QString::fromLatin1(id), QString::fromUtf8(label),
                                             std::nullopt, false, {}});
}

// The TV form (the test window is narrow): the back button has the focus on each showing, the first
// Enter on hidden controls only shows them, Left and Right seek from a button, Up and Down move on.
TEST_F(PlayerViewTest, TheTvFormsFocusAndArrows)
{
    openPlaying();
    QQuickItem *tv = item(QStringLiteral("playerTvControls"));
    ASSERT_TRUE(tv->isVisible());
    EXPECT_FALSE(item(QStringLiteral("playerWideControls"))->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedName() == QStringLiteral("playerTvBack"); }, 2000)) << focusedName().toStdString();

    QTest::keyClick(&window, Qt::Key_Left);
    // One press goes back 10 seconds from the position of 30 that openPlaying set, and the focus
    // stays on the button.
    EXPECT_EQ(log().requests, QStringList{QStringLiteral("seek 20.0000")});
    EXPECT_EQ(focusedName(), QStringLiteral("playerTvBack"));
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_NE(focusedName(), QStringLiteral("playerTvBack"));
    // Which control comes next is left open; it only has to belong to the TV form.
    EXPECT_TRUE(focusedName().startsWith(QStringLiteral("playerTv"))) << focusedName().toStdString();

    playerState()->hideControls();
    EXPECT_FALSE(tv->isVisible());
    // With the controls hidden, the focus goes to the item that listens for keys, so the next
    // Enter still arrives.
    EXPECT_EQ(focusedName(), QStringLiteral("playerKeys"));
    // Created before the first Enter so that it sees both presses: the first must not leave the
    // player, the second must.
    QSignalSpy exits(playerState(), &TvPlayerScreenState::exitRequested);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(tv->isVisible());
    EXPECT_EQ(focusedName(), QStringLiteral("playerTvBack"));
    EXPECT_EQ(exits.size(), 0);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(exits.size(), 1);
}

TEST_F(PlayerViewTest, TheTvPillsAndTheirList)
{
    // One source: no quality pill; no file and no track: no subtitle pill.
    openPlaying({namedSource("a", "1080p")});
    EXPECT_FALSE(item(QStringLiteral("playerTvQuality"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("playerTvSubtitle"))->isVisible());
    EXPECT_EQ(item(QStringLiteral("playerTvSpeed"))->property("label").toString(), QStringLiteral("سرعت"));
    EXPECT_EQ(item(QStringLiteral("playerTvTime"))->property("text").toString(), QStringLiteral("00:30 / 10:00"));

    const SubtitleTrack fa(QStringLiteral("fa"), QStringLiteral("فارسی"), QStringLiteral("https://s.test/fa.srt"));
    // Loads the page a second time with another stream, so the speed pill is looked up only after
    // this call.
    openPlaying({namedSource("a", "1080p"), namedSource("b", "720p")}, {fa});
    EXPECT_TRUE(item(QStringLiteral("playerTvQuality"))->isVisible());
    EXPECT_TRUE(item(QStringLiteral("playerTvSubtitle"))->isVisible());

    // The speed list opens on the selected speed; Down and Enter choose the next one.
    QQuickItem *speedPill = item(QStringLiteral("playerTvSpeed"));
    speedPill->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    // Waits for the focus as well as the panel, because the keys that follow go to whichever item
    // is focused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("playerTvPanel"))->isVisible() && focusedName() == QStringLiteral("playerTvPanelRow"); }, 2000));
    EXPECT_EQ(window.activeFocusItem()->property("modelData").toMap().value(QStringLiteral("label")).toString(), QStringLiteral("1x"));
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(window.activeFocusItem()->property("modelData").toMap().value(QStringLiteral("label")).toString(), QStringLiteral("1.25x"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item(QStringLiteral("playerTvPanel"))->isVisible(); }, 2000));
    // The log was empty after openPlaying, so this also shows that opening the list and moving in
    // it send nothing to the engine.
    EXPECT_EQ(log().requests, QStringList{QStringLiteral("speed 1.25")});
    EXPECT_EQ(speedPill->property("label").toString(), QStringLiteral("1.25x"));
    // The focus returns to the pill, and the Enter further down relies on that to open the list
    // again.
    EXPECT_EQ(window.activeFocusItem(), speedPill);

    // Backspace in the list closes it and leaves the player open.
    QSignalSpy exits(playerState(), &TvPlayerScreenState::exitRequested);
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedName() == QStringLiteral("playerTvPanelRow"); }, 2000));
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_FALSE(item(QStringLiteral("playerTvPanel"))->isVisible());
    EXPECT_EQ(exits.size(), 0);
}

// The wide form: icons and the slider never take the focus, so the keys stay with the player.
TEST_F(PlayerViewTest, TheWideFormsIconsAndSheet)
{
    openPlaying({namedSource("a", "1080p"), namedSource("b", "720p")});
    // The form follows the window's size: the fixture's window is narrow and shows the TV form,
    // and this width brings up the wide one.
    window.resize(1280, 800);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("playerWideControls"))->isVisible(); }, 2000));
    EXPECT_FALSE(item(QStringLiteral("playerTvControls"))->isVisible());
    QQuickItem *badge = find(item(QStringLiteral("playerIconSpeed")), QStringLiteral("playerBadge"));
    ASSERT_NE(badge, nullptr);
    // The badge writes two decimals, unlike the TV list, where the same speed reads 1x.
    EXPECT_EQ(badge->childItems().first()->property("text").toString(), QStringLiteral("1.00x"));

    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(item(QStringLiteral("playerIconQuality"))));
    ASSERT_TRUE(item(QStringLiteral("playerPanel"))->isVisible());
    EXPECT_EQ(focusedName(), QStringLiteral("playerKeys"));
    QStringList rows;
    for (QQuickItem *row : allNamed(item(QStringLiteral("playerPanelSheet")), QStringLiteral("playerPanelRow")))
        rows << row->property("modelData").toMap().value(QStringLiteral("label")).toString();
    // The rows keep the order in which the sources were given.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1080p"), QStringLiteral("720p")}));
    // A tap on the dark layer closes the sheet.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(640, 100));
    EXPECT_FALSE(item(QStringLiteral("playerPanel"))->isVisible());

    QQuickItem *slider = item(QStringLiteral("playerWideSlider"));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(slider));
    EXPECT_EQ(focusedName(), QStringLiteral("playerKeys"));
    // A click on the slider can itself ask for a seek, so the log is emptied to count the key's
    // request alone.
    log().requests.clear();
    QTest::keyClick(&window, Qt::Key_Right);
    // Asserted, not merely expected, because first() below needs a list that is not empty.
    ASSERT_EQ(log().requests.size(), 1);
    EXPECT_TRUE(log().requests.first().startsWith(QStringLiteral("seek "))) << log().requests.first().toStdString();
}

// The TV form in the test window for the screenshots: only when scripts/screenshots names a folder.
TEST_F(PlayerViewTest, TheTvFormsPicture)
{
    const QString folder = qEnvironmentVariable("TESSARO_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SHOT_DIR not set";
    const SubtitleTrack fa(QStringLiteral("fa"), QStringLiteral("فارسی"), QStringLiteral("https://s.test/fa.srt"));
    openPlaying({namedSource("a", "1080p"), namedSource("b", "720p")}, {fa});
    // Waits for the focus to settle, so the picture shows the back button focused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedName() == QStringLiteral("playerTvBack"); }, 2000));
    renderFrame();
    // Saving returns false when the folder does not exist or cannot be written, and the test then
    // fails.
    ASSERT_TRUE(window.grabWindow().save(folder + QStringLiteral("/player-tv.png")));
}

} // namespace
} // namespace tessaro::testing
