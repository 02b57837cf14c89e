#include "video/video_test_support.h"

#include "platform/linux/mpv_engine_player.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tessaro::platform::EnginePlayer;
using tessaro::platform::MpvEnginePlayer;
using tessaro::platform::MpvHandle;
using namespace tessaro::videotest;

constexpr QRgb kBackground = 0xFF808080;

// The film player drawn by the video item of Tessaro.Platform, as the player's view shows it.
class EnginePlayerViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL); }

    void SetUp() override
    {
        ASSERT_NE(installed.load(), nullptr);
        player = installed.registry.videoOutput->enginePlayers().createPlayer();
        engine = qobject_cast<MpvEnginePlayer *>(player->videoSource());
        ASSERT_NE(engine, nullptr);
        window.setColor(QColor::fromRgba(kBackground));
        window.resize(320, 180);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        item = videoItemIn(qml, window);
        ASSERT_NE(item, nullptr);
        item->setProperty("source", QVariant::fromValue(player->videoSource()));
    }

    InstalledPlayer installed;
    std::unique_ptr<EnginePlayer> player;
    MpvEnginePlayer *engine = nullptr;
    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> item;
};

TEST_F(EnginePlayerViewTest, AFrameIsDrawnAndReleaseFreesTheEngine)
{
    QStringList errors;
    player->errorStream.listen([&](const QString &text) { errors << text; });
    finish(player->open(testClip()));
    finish(player->play());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isOneColour(window.grabWindow()); }, 15000)) << "nothing drawn";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    const std::weak_ptr<MpvHandle> instance = engine->handle();
    finish(player->release());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents();
        return isOneColour(window.grabWindow()) && instance.expired();
    }, 5000));
}

// Released while it draws, as a retry or a failed source change does: the file is closed before the
// output changes, since the engine reads a loaded file again when its output changes.
TEST_F(EnginePlayerViewTest, ReleaseWhileDrawingReadsNothingMore)
{
    QTemporaryDir folder;
    const QString film = folder.filePath(QStringLiteral("film.mp4"));
    ASSERT_TRUE(QFile::copy(testClip(), film));
    FileWatch watch(film);
    finish(player->open(film));
    finish(player->play());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isOneColour(window.grabWindow()); }, 15000)) << "nothing drawn";
    ASSERT_TRUE(waitUntilReadAhead(*engine->handle()));
    const FileWatch::Counts playing = watch.take();
    ASSERT_GT(playing.opened, 0);

    // Taken before the release starts: the task runs at once.
    const std::weak_ptr<MpvHandle> instance = engine->handle();
    expectReleaseClosesTheFile(watch, playing, instance, player->release(), "the film");
}

} // namespace
