/*
 * Runs the BrandedLoading view against a fake video player, so that what the view asks of its clip
 * can be read back as a list of words. A test sets the player's script or the registry, loads a
 * piece of QML, and then compares the recorded calls, the loader's log lines and the visible
 * items. The script must be set before the view asks for its clip, because each controller copies
 * it when it is made. Releasing a controller and deleting it are separate steps, so the tests that
 * follow a clip to its end wait for "destroyed".
 */
#include "core/tv/engine_services.h"
#include "fake_video.h"
#include "platform/platform_registry.h"
#include "qml/tv_qml_fixture.h"
#include "service_fixture.h"

#include <gtest/gtest.h>

#include <cctype>

namespace tessaro::testing {
namespace {

constexpr auto kAsset = "assets/branding/tessaro_3d_loop.mp4";

class BrandedLoadingTest : public TvQmlFixture {
protected:
    void SetUp() override
    {
        // The engine is given a pointer to the registry, not the player itself, so a test can
        // still take the player out before it loads its QML.
        registry.videoPlayer = &player;
        setEnginePlatform(engine, &registry);
    }

    // A loading view (objectName "loading") with these properties, inside an 800 × 600 item.
    void show(const QByteArray &properties)
    {
        load("Item { width: 800; height: 600\n BrandedLoading { objectName: \"loading\"; " + properties + " } }");
    }

    [[nodiscard]] QSizeF videoBox() const
    {
        // A missing box gives an invalid size, whose width is -1, so it cannot pass for the box of
        // width 0 that one size case expects.
        const QQuickItem *box = item(QStringLiteral("brandVideoBox"));
        return box ? box->size() : QSizeF();
    }
    [[nodiscard]] bool shown(const char *name) const
    {
        // A missing item counts as not shown, so a check that something is hidden also passes when
        // the name is misspelt or renamed in the QML. isVisible() is false too when a parent is
        // hidden.
        const QQuickItem *found = item(QString::fromLatin1(name));
        return found && found->isVisible();
    }
    [[nodiscard]] QStringList loaderLines() const { return log.linesWith(QStringLiteral("[loader]")); }

    LogWatch log;
    FakeVideoPlayer player;
    platform::PlatformRegistry registry;
};

struct SizeCase {
    const char *name;
    const char *width; // QML for the view's width; empty: the layout gives none
    int windowWidth;
    double videoWidth;
};

class BrandedLoadingSize : public BrandedLoadingTest, public ::testing::WithParamInterface<SizeCase> {};

// Until the clip reports its own shape, the box has the brand clip's 127:31.
TEST_P(BrandedLoadingSize, FollowsTheSpaceGiven)
{
    const SizeCase &c = GetParam();
    // A failing clip reports no size. With the fake's default of 640 × 360 a box 300 wide would be
    // 168.75 high, not the 73.2 that 127:31 gives.
    player.script.failure = QStringLiteral("no clip here");
    const QByteArray width(c.width);
    // The semicolon goes in only after a width, so an empty one leaves a view that sets nothing
    // but its label.
    ASSERT_NO_FATAL_FAILURE(show(width.isEmpty() ? "label: \"x\"" : width + "; label: \"x\""));
    window.resize(c.windowWidth, 600);
    renderFrame();
    EXPECT_DOUBLE_EQ(videoBox().width(), c.videoWidth);
    EXPECT_NEAR(videoBox().height(), c.videoWidth * 31 / 127, 1e-9);
}

// The expected widths are the space less 48, held between 0 and 300: 348 gives exactly 300, 100
// gives 52, and 40 would be negative and gives 0. Without a width of its own the view goes by the
// window, not by the 800 wide item around it, so a window of 200 gives 152.
INSTANTIATE_TEST_SUITE_P(BrandedLoading, BrandedLoadingSize,
    ::testing::Values(
        SizeCase{"splash box", "width: 420; height: 140", 800, 300},
        SizeCase{"just wide enough", "width: 348", 800, 300},
        SizeCase{"narrow", "width: 100", 800, 52},
        SizeCase{"too narrow for any", "width: 40", 800, 0},
        SizeCase{"no width uses the window", "", 800, 300},
        SizeCase{"no width in a narrow window", "", 200, 152}),
    [](const auto &info) {
        std::string name = info.param.name;
        // GoogleTest takes only letters, digits and underscores in these names, so "splash box"
        // becomes "splash_box". Two cases must not end up with the same name. The cast matters
        // because isalnum() is undefined for a negative char.
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(BrandedLoadingTest, PlaysTheBrandClipMutedInALoopAtItsOwnShape)
{
    ASSERT_NO_FATAL_FAILURE(show("width: 420; height: 300; label: \"در حال دریافت اطلاعات...\""));

    EXPECT_EQ(player.assets, QStringList{QString::fromLatin1(kAsset)});
    // The whole list is compared, so the order counts: looping and silence are set before play,
    // and no sound can slip out at the start.
    EXPECT_EQ(*player.calls, (QStringList{QStringLiteral("initialize"), QStringLiteral("looping on"),
                                          QStringLiteral("volume 0"), QStringLiteral("play")}));
    EXPECT_TRUE(shown("brandVideoFrame"));
    EXPECT_DOUBLE_EQ(videoBox().width(), 300);
    // The fake reports 640 × 360, so the height is 300 × 360 / 640 = 168.75 in place of the 73.2
    // before the clip is known.
    EXPECT_DOUBLE_EQ(videoBox().height(), 300.0 * 360 / 640);
    EXPECT_EQ(loaderLines(), QStringList{QStringLiteral("[loader] video ready 640x360")});
    EXPECT_TRUE(shown("brandedLoadingLabel"));
    EXPECT_EQ(item(QStringLiteral("brandedLoadingLabel"))->property("text").toString(),
              QStringLiteral("در حال دریافت اطلاعات..."));
    EXPECT_TRUE(shown("brandedLoadingSpinner"));
}

TEST_F(BrandedLoadingTest, AFailedClipLeavesAnEmptyBoxWithLabelAndSpinner)
{
    // The text is longer than the log takes: of 250 letters the line keeps 200 and ends in an
    // ellipsis.
    player.script.failure = QString(250, u'e');
    ASSERT_NO_FATAL_FAILURE(show("width: 420; height: 300; label: \"در حال بارگذاری آرشیو...\""));
    renderFrame();

    EXPECT_EQ(loaderLines(), QStringList{QStringLiteral("[loader] video failed: ") + QString(200, u'e') + u'…'});
    // Only the first two calls are compared, because "destroyed" may or may not have followed by
    // now.
    EXPECT_EQ(player.calls->mid(0, 2), (QStringList{QStringLiteral("initialize"), QStringLiteral("release")}));
    EXPECT_TRUE(waitUntil([&] { return player.calls->contains(QStringLiteral("destroyed")); }, 5000));
    EXPECT_FALSE(shown("brandVideoFrame"));
    EXPECT_DOUBLE_EQ(videoBox().width(), 300) << "the empty box keeps its place";
    EXPECT_TRUE(shown("brandedLoadingLabel"));
    EXPECT_TRUE(shown("brandedLoadingSpinner"));
}

TEST_F(BrandedLoadingTest, RemovalWhileTheClipOpensReleasesIt)
{
    player.script.holdInitialize = true;
    ASSERT_NO_FATAL_FAILURE(show("width: 420; label: \"x\""));
    EXPECT_EQ(*player.calls, QStringList{QStringLiteral("initialize")});

    // Deleting the view must release the controller at once, while initialize() is still held. The
    // release opens the fake's gate, initialize() then ends with an error, and the view's start
    // must stop there without reaching play.
    root.reset();
    EXPECT_TRUE(player.calls->contains(QStringLiteral("release")));
    EXPECT_TRUE(waitUntil([&] { return player.calls->contains(QStringLiteral("destroyed")); }, 5000));
    EXPECT_FALSE(player.calls->contains(QStringLiteral("play"))) << "nothing more after the removal";
}

// A loading view kept hidden under a page (the player's, the archive's) must not decode its loop there.
TEST_F(BrandedLoadingTest, AHiddenViewLetsItsClipGoAndStartsAnewWhenShown)
{
    ASSERT_NO_FATAL_FAILURE(show("width: 420; label: \"x\""));
    ASSERT_TRUE(shown("brandVideoFrame"));
    QQuickItem *view = item(QStringLiteral("loading"));

    view->setVisible(false);
    // The first four calls are those of a normal start, up to play. What follows must be the
    // release alone, so the deletion may not happen within setVisible() itself.
    EXPECT_EQ(player.calls->mid(4), QStringList{QStringLiteral("release")});
    EXPECT_TRUE(waitUntil([&] { return player.calls->contains(QStringLiteral("destroyed")); }, 5000));
    renderFrame();
    EXPECT_EQ(player.assets.size(), 1) << "nothing starts while hidden";

    view->setVisible(true);
    ASSERT_TRUE(waitUntil([&] { return shown("brandVideoFrame"); }, 5000));
    // The player notes one asset per controller it makes, so 2 means a new controller and not the
    // old one resumed.
    EXPECT_EQ(player.assets.size(), 2);
    EXPECT_EQ(player.calls->count(QStringLiteral("play")), 2);
}

TEST_F(BrandedLoadingTest, AViewHiddenWhileItsClipOpensNeverPlaysIt)
{
    player.script.holdInitialize = true;
    ASSERT_NO_FATAL_FAILURE(show("width: 420; label: \"x\""));
    ASSERT_EQ(*player.calls, QStringList{QStringLiteral("initialize")});

    // Hiding releases the held controller just as removal does, but here the view lives on and
    // could still act when the opening ends.
    item(QStringLiteral("loading"))->setVisible(false);
    EXPECT_TRUE(waitUntil([&] { return player.calls->contains(QStringLiteral("destroyed")); }, 5000));
    renderFrame();
    EXPECT_FALSE(player.calls->contains(QStringLiteral("play")));
    EXPECT_FALSE(shown("brandVideoFrame"));
}

TEST_F(BrandedLoadingTest, EveryViewPlaysItsOwnController)
{
    ASSERT_NO_FATAL_FAILURE(load("Row { BrandedLoading { width: 300; label: \"a\" }\n"
                                 " BrandedLoading { width: 300; label: \"b\" } }"));
    // Both controllers write to the same list, so the plays of the two views add up there.
    EXPECT_EQ(player.assets.size(), 2);
    EXPECT_EQ(player.calls->count(QStringLiteral("play")), 2);
}

TEST_F(BrandedLoadingTest, TransparentWithoutLabelIsOnlyTheVideo)
{
    ASSERT_NO_FATAL_FAILURE(show("width: 420; height: 140; label: \"\"; transparent: true; showLabel: false"));
    ASSERT_TRUE(waitUntil([&] { return shown("brandVideoFrame"); }, 5000));
    renderFrame();
    EXPECT_FALSE(shown("brandedLoadingBackground"));
    EXPECT_FALSE(shown("brandedLoadingLabel"));
    EXPECT_FALSE(shown("brandedLoadingSpinner"));
    // With the label and spinner gone, the view's own height must shrink to the video box, with no
    // space kept for them.
    EXPECT_DOUBLE_EQ(item(QStringLiteral("loading"))->implicitHeight(), videoBox().height());
}

// The engine starts only once the window shows a frame with the view, never before the first one.
TEST_F(BrandedLoadingTest, TheClipStartsAfterAFrameIsShown)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The scene is built by hand because it must first exist without a window.
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tessaro\nItem { BrandedLoading { width: 420; label: \"x\" } }",
                      QUrl(QStringLiteral("qrc:/tests/Scene.qml")));
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(scene, nullptr) << component.errorString().toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(player.calls->isEmpty()) << "no window, no frame: nothing started";

    // The spy is set up before the window is shown, or the first frame could pass uncounted.
    QSignalSpy shownFrame(&window, &QQuickWindow::frameSwapped);
    // This sets only the visual parent; the scene still belongs to the unique_ptr.
    scene->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(waitUntil([&] { return !player.calls->isEmpty(); }, 5000));
    EXPECT_GE(shownFrame.count(), 1);
    EXPECT_EQ(player.calls->first(), QStringLiteral("initialize"));
    scene->setParentItem(nullptr);
}

TEST_F(BrandedLoadingTest, OpaqueFillsItsSpaceWithBlack)
{
    ASSERT_NO_FATAL_FAILURE(show("anchors.fill: parent; label: \"x\""));
    QQuickItem *background = item(QStringLiteral("brandedLoadingBackground"));
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->isVisible());
    EXPECT_EQ(background->size(), QSizeF(800, 600));
    EXPECT_EQ(background->property("color").value<QColor>(), QColor(Qt::black));
}

TEST_F(BrandedLoadingTest, WithoutAVideoPlayerOnlyTheClipIsMissing)
{
    // The registry stays in place and only its player is null, which the view must report as a
    // failed clip while the rest of it works on.
    registry.videoPlayer = nullptr;
    ASSERT_NO_FATAL_FAILURE(show("width: 420; label: \"x\""));
    EXPECT_EQ(loaderLines(), QStringList{QStringLiteral("[loader] video failed: no video player is installed")});
    EXPECT_FALSE(shown("brandVideoFrame"));
    EXPECT_TRUE(shown("brandedLoadingSpinner"));
}

} // namespace
} // namespace tessaro::testing
