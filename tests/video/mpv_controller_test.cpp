/*
 * Exercises the short-clip player built on libmpv, from creating a controller to releasing it. The
 * fixture loads the backend, which makes controllers for assets or for file paths; each controller
 * is initialised, then steered, then released. Where a test needs length, position or the end of
 * the clip, engineSide gives access to the MpvController behind the general interface.
 * Parameterised tests run the same steps for different clips, loop modes, bad files and ways of
 * ending early.
 */
#include "video/video_test_support.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using tessaro::platform::MpvController;
using tessaro::platform::VideoController;
using tessaro::platform::VideoError;
using tessaro::platform::VideoPlayerBackend;
using namespace tessaro::videotest;

class MpvControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        player = installed.load();
        ASSERT_NE(player, nullptr);
    }

    // Initialises, sets looping and the volume, and plays: what the brand video's view does.
    static void start(VideoController &controller, bool looping)
    {
        finish(controller.initialize());
        finish(controller.setLooping(looping));
        finish(controller.setVolume(0));
        finish(controller.play());
    }

    InstalledPlayer installed;
    // Borrowed from the loaded installation and not deleted here.
    VideoPlayerBackend *player = nullptr;
};

TEST_F(MpvControllerTest, IsTheMediaEnginesPlayer)
{
    EXPECT_FALSE(installed.registry.videoPlayer->canPlay()) << "the host registers the stand-in";
    EXPECT_TRUE(player->canPlay());
    EXPECT_EQ(player->backendName(), QStringLiteral("libmpv"));
}

// The names of this process's threads the engine's scripts run on ("mpv/lua script …").
QStringList engineScriptThreads()
{
    QStringList names;
    // Linux lists each thread of the process as a folder here, with its name in the file "comm".
    for (const QFileInfo &task : QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(task.filePath() + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly)) {
            const QString name = QString::fromUtf8(comm.readAll()).trimmed();
            // The kernel keeps only 15 characters of a thread name, so "mpv/lua script " is
            // already the full width and the script's own name is lost. Matching the prefix is
            // therefore enough.
            if (name.startsWith(QLatin1String("mpv/lua")))
                names << name;
        }
    }
    return names;
}

// The engine's own scripts (overlays, stream resolvers, console) would start a thread each and hook
// every load; a clip uses none of them.
TEST_F(MpvControllerTest, AStartedClipRunsNoneOfTheEnginesScripts)
{
    const std::unique_ptr<VideoController> controller = player->createForAsset(QStringLiteral("assets/branding/tessaro_3d_loop.mp4"));
    start(*controller, true);
    ASSERT_TRUE(controller->isInitialized());
    // Read while the clip is still running: after the release, script threads could be gone and
    // the check would prove nothing.
    const QStringList threads = engineScriptThreads();
    EXPECT_TRUE(threads.isEmpty()) << threads.join(QStringLiteral(", ")).toStdString();
    finish(controller->release());
}

// The asset flag selects createForAsset for a file named relative to the assets; otherwise the
// file goes to createController as a path.
struct SizeCase {
    const char *name;
    bool asset;
    QString file;
    QSize size;
};

class ClipSizeTest : public MpvControllerTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ClipSizeTest, ReportsThePictureSizeOnceInitialised)
{
    const SizeCase &clip = GetParam();
    const std::unique_ptr<VideoController> controller = clip.asset ? player->createForAsset(clip.file) : player->createController(clip.file);
    EXPECT_FALSE(controller->isInitialized());
    // Before initialisation the size is empty, so a view cannot take it for a real picture size.
    EXPECT_TRUE(controller->size().isEmpty());

    finish(controller->initialize());
    EXPECT_TRUE(controller->isInitialized());
    EXPECT_EQ(controller->size(), clip.size);

    finish(controller->release());
    EXPECT_FALSE(controller->isInitialized());
    // A released controller refuses to play with an error.
    EXPECT_THROW(finish(controller->play()), VideoError);
}

// GoogleTest accepts only letters, digits and underscores in these names, so each case brings its
// own instead of using the file path.
INSTANTIATE_TEST_SUITE_P(Clips, ClipSizeTest,
                         ::testing::Values(SizeCase{"TestClip", false, testClip(), QSize(640, 360)},
                                           SizeCase{"BrandClip", true, QStringLiteral("assets/branding/tessaro_3d_loop.mp4"), QSize(1270, 310)}),
                         [](const auto &info) { return std::string(info.param.name); });

struct LoopCase {
    const char *name;
    bool looping;
};

class LoopingTest : public MpvControllerTest, public ::testing::WithParamInterface<LoopCase> {};

// From half a second before the end: a looping clip starts again, another stays on its last picture.
TEST_P(LoopingTest, EndOfTheClip)
{
    const bool looping = GetParam().looping;
    const std::unique_ptr<VideoController> controller = player->createController(testClip());
    MpvController *engine = engineSide(*controller);
    ASSERT_NE(engine, nullptr);
    start(*controller, looping);
    // The end is computed from the length, so that has to be known before the seek.
    ASSERT_TRUE(waitUntil(engine, [engine] { return engine->duration() > 0; }));
    const double end = engine->duration();

    bool nearEnd = false;
    bool startedAgain = false;
    QObject::connect(engine, &MpvController::positionChanged, engine, [&](double seconds) {
        // With a length of 5.0 the clip counts as near its end from 4.0 on, and the seek goes to
        // 4.5. A later position below 1.0 then means a new round. Positions below 1.0 from before
        // the seek do not count, because nearEnd is not yet set.
        nearEnd = nearEnd || seconds >= end - 1.0;
        startedAgain = startedAgain || (nearEnd && seconds < 1.0);
    });
    finish(engine->seek(end - 0.5));
    // Waits for either outcome, so a clip that behaves like the other mode is caught by the
    // comparisons below rather than by the timeout.
    EXPECT_TRUE(waitUntil(engine, [&] { return startedAgain || (engine->isEndReached() && engine->isPaused()); }));

    EXPECT_TRUE(nearEnd);
    EXPECT_EQ(startedAgain, looping);
    EXPECT_EQ(engine->isEndReached(), !looping);
    // Only a clip that stopped has a fixed position to check; a looping one has moved on.
    if (!looping) {
        EXPECT_GE(engine->position(), end - 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LoopingTest, ::testing::Values(LoopCase{"Looping", true}, LoopCase{"Once", false}),
                         [](const auto &info) { return std::string(info.param.name); });

struct BadFileCase {
    const char *name;
    QString file;
};

class BadFileTest : public MpvControllerTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, InitialiseFailsWithTheEnginesTextWithoutThePath)
{
    const QString file = GetParam().file;
    const std::unique_ptr<VideoController> controller = player->createController(file);
    try {
        finish(controller->initialize());
        // Reached only when initialising did not throw. It records the failure and lets the test
        // go on to the state check.
        ADD_FAILURE() << "initialised " << file.toStdString();
    } catch (const VideoError &error) {
        const QString text = QString::fromStdString(error.what());
        EXPECT_TRUE(text.startsWith(QStringLiteral("cannot play the video: "))) << error.what();
        // The message may be shown to a user, so for "/nonexistent/brand.mp4" it must not contain
        // "brand.mp4".
        EXPECT_FALSE(text.contains(QFileInfo(file).fileName())) << error.what();
    }
    EXPECT_FALSE(controller->isInitialized());
}

// One path that does not exist and one text file that can be read but not played, so both opening
// and recognising a file can fail.
INSTANTIATE_TEST_SUITE_P(Files, BadFileTest,
                         ::testing::Values(BadFileCase{"Missing", QStringLiteral("/nonexistent/brand.mp4")},
                                           BadFileCase{"NotAVideo", qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/assets/branding/README.md")}),
                         [](const auto &info) { return std::string(info.param.name); });

// Chooses between destroying the controller and releasing it while it is kept.
struct EarlyEndCase {
    const char *name;
    bool destroy;
};

class EndWhileInitialisingTest : public MpvControllerTest, public ::testing::WithParamInterface<EarlyEndCase> {};

// The view goes while the clip is still opening: the pending initialise ends with an error.
TEST_P(EndWhileInitialisingTest, EndsThePendingInitialise)
{
    std::unique_ptr<VideoController> controller = player->createForAsset(QStringLiteral("assets/branding/tessaro_3d_loop.mp4"));
    // The task runs at once up to its first wait and is kept here, so it is still pending when the
    // controller ends.
    QCoro::Task<void> initializing = controller->initialize();
    if (GetParam().destroy) {
        // The task outlives its controller in this case and must still come to an end.
        controller.reset();
    } else {
        finish(controller->release());
        EXPECT_FALSE(controller->isInitialized());
        // Commands fail after the release, yet a second release completes without an error.
        EXPECT_THROW(finish(controller->setVolume(0)), VideoError);
        finish(controller->release());
    }
    // Checked after both ways of ending: the caller gets an error and does not wait forever.
    EXPECT_THROW(finish(std::move(initializing)), VideoError);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndWhileInitialisingTest,
                         ::testing::Values(EarlyEndCase{"Release", false}, EarlyEndCase{"Destroy", true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
