#include "video/video_test_support.h"

#include "platform/linux/shader_compiler_warm_up.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tessaro::platform::MpvController;
using tessaro::platform::MpvHandle;
using tessaro::platform::VideoController;
using tessaro::platform::VideoPlayerBackend;
using namespace tessaro::videotest;

constexpr QRgb kBackground = 0xFF808080;

// Distinct colours along the row at a fraction of the picture's height, at 4 bits per channel.
// The test picture has a few plain bars in its upper part and a rainbow band near its bottom.
qsizetype coloursInRow(const QImage &picture, double fraction)
{
    const int y = static_cast<int>(picture.height() * fraction);
    QSet<int> colours;
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        colours.insert((qRed(pixel) >> 4) << 8 | (qGreen(pixel) >> 4) << 4 | qBlue(pixel) >> 4);
    }
    return colours.size();
}

void expectUprightTestPicture(const QImage &picture)
{
    ASSERT_FALSE(picture.isNull());
    const qsizetype top = coloursInRow(picture, 0.2);
    const qsizetype bottom = coloursInRow(picture, 0.8);
    EXPECT_GT(bottom, 3 * top) << "colours at 20 % of the height: " << top << ", at 80 %: " << bottom;
}

class VideoItemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL); }

    void SetUp() override
    {
        VideoPlayerBackend *player = installed.load();
        ASSERT_NE(player, nullptr);
        controller = player->createController(testClip());
        engine = engineSide(*controller);
        ASSERT_NE(engine, nullptr);
        // As the brand video's view does: the item comes once the clip plays.
        finish(controller->initialize());
        finish(controller->setLooping(true));
        finish(controller->setVolume(0));
        finish(controller->play());
        QObject::connect(engine, &MpvController::failed, engine, [this](const QString &error) { failures << error; });

        window.setColor(QColor::fromRgba(kBackground));
        window.resize(320, 180);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void TearDown() override { EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString(); }

    // A video item made from QML, filling the window and drawing the controller.
    std::unique_ptr<QQuickItem> showItem() { return showItem(*controller); }

    std::unique_ptr<QQuickItem> showItem(VideoController &drawn)
    {
        std::unique_ptr<QQuickItem> item = videoItemIn(qml, window);
        if (item)
            item->setProperty("source", QVariant::fromValue(drawn.videoSource()));
        return item;
    }

    // The window's picture once the item draws the playing clip. The first picture comes a little
    // after the item: the engine sets its output up then.
    QImage drawnPicture() { return drawnPicture(engine); }

    QImage drawnPicture(MpvController *drawn)
    {
        QImage picture;
        EXPECT_TRUE(waitUntil(drawn, [&] {
            picture = window.grabWindow();
            return !isOneColour(picture);
        })) << "nothing drawn";
        return picture;
    }

    InstalledPlayer installed;
    std::unique_ptr<VideoController> controller;
    MpvController *engine = nullptr;
    QStringList failures;
    QQmlEngine qml;
    QQuickWindow window;
};

TEST_F(VideoItemTest, DrawsTheClipUpright)
{
    const std::unique_ptr<QQuickItem> item = showItem();
    ASSERT_NE(item, nullptr);
    expectUprightTestPicture(drawnPicture());
}

// Every new view of a clip makes a new item; the clip goes on in it.
TEST_F(VideoItemTest, AnotherItemTakesOverWhenTheFirstGoes)
{
    std::unique_ptr<QQuickItem> first = showItem();
    ASSERT_NE(first, nullptr);
    expectUprightTestPicture(drawnPicture());

    first.reset();
    const std::unique_ptr<QQuickItem> second = showItem();
    ASSERT_NE(second, nullptr);
    expectUprightTestPicture(drawnPicture());
    EXPECT_FALSE(engine->isEndReached());
}

TEST_F(VideoItemTest, ReleasingTheControllerEmptiesTheItemAndFreesTheEngine)
{
    const std::unique_ptr<QQuickItem> item = showItem();
    ASSERT_NE(item, nullptr);
    expectUprightTestPicture(drawnPicture());

    const std::weak_ptr<MpvHandle> instance = engine->handle();
    finish(controller->release());
    EXPECT_TRUE(isOneColour(window.grabWindow(), kBackground));
    // The renderer hands the engine back to the GUI thread to be destroyed there.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(instance.expired());
}

// The engine reads a loaded file again when its output changes: releasing closes the file first, so
// nothing of it is read once the release has returned.
TEST_F(VideoItemTest, ReleaseClosesTheClipBeforeItsOutputChanges)
{
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("brand.mp4"));
    ASSERT_TRUE(QFile::copy(testClip(), clip));
    FileWatch watch(clip);
    const std::unique_ptr<VideoController> brand = installed.registry.videoOutput->videoPlayer().createController(clip);
    MpvController *brandEngine = engineSide(*brand);
    ASSERT_NE(brandEngine, nullptr);
    finish(brand->initialize());
    finish(brand->setVolume(0));
    finish(brand->play());
    window.setColor(Qt::black);
    const std::unique_ptr<QQuickItem> item = showItem(*brand);
    ASSERT_NE(item, nullptr);
    drawnPicture(brandEngine);
    ASSERT_TRUE(waitUntilReadAhead(*brandEngine->handle()));
    const FileWatch::Counts playing = watch.take();
    ASSERT_GT(playing.opened, 0);

    // Taken before the release starts: the task runs at once.
    const std::weak_ptr<MpvHandle> instance = brandEngine->handle();
    expectReleaseClosesTheFile(watch, playing, instance, brand->release(), "the clip");
}

// The warm-up only helps when its program builds: a shader the driver rejects sets little of the
// compiler up. Built in a context made as the scene graph makes its own.
TEST(ShaderCompilerWarmUp, ItsProgramLinksInADefaultContext)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    ASSERT_TRUE(context.create());
    ASSERT_TRUE(context.makeCurrent(&surface));
    EXPECT_TRUE(tessaro::platform::buildWarmUpProgram(context));
    context.doneCurrent();
}

} // namespace
