// Work that waits for the pictures on the screen: it runs once they have come, faded in and been drawn,
// is not held by a picture outside the window, and a picture that never comes holds it only for the
// patience. Every wait is for an event: a picture's status, frames on the screen, the wait's end.
#include "core/tv/engine_services.h"
#include "core/widgets/network_image/network_image_cache.h"
#include "core/widgets/network_image/rounded_network_picture.h"
#include "core/widgets/network_image/shown_pictures.h"
#include "picture_cache_scene.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

void qml_register_types_Tessaro();

namespace {

using namespace tessaro;
using tessaro::testing::ImageService;
using tessaro::testing::pngOf;

// The patience of the case that waits it out; the others have one that no run of the test reaches, so
// work that runs within the test ran for its pictures.
constexpr int kPatienceMs = 300;
constexpr int kEndlessPatienceMs = 3'600'000;
// Frames on the screen after which a wait that overlooked a fading picture would have run its work: its
// look at the pictures, then the two frames it lets by.
constexpr int kFramesOfAWait = 4;

struct WaitCase {
    const char *name;
    // Script rules of the service for the picture in the window ("near") and the one beyond it ("far").
    const char *rules;
    // The near picture's status when the work runs.
    RoundedNetworkPicture::Status nearAtRun;
    // The work runs only after the patience, which this case alone has short.
    bool afterPatience;
    // The near picture is half faded in when it comes, and whole only when the test makes it so.
    bool fades = false;
    friend void PrintTo(const WaitCase &c, std::ostream *out) { *out << c.name; }
};

// The picture scene, with the cache in the engine for the pictures to find.
class PictureScene : public ::testing::Test, protected tessaro::testing::PictureCacheScene {
protected:
    static void SetUpTestSuite() { qml_register_types_Tessaro(); }

    void SetUp() override
    {
        setEngineService(engine, &cache);
        showScene();
    }

    // Makes `qml` the root, in the window.
    void loadRoot(const char *qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/tests/PictureScene.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
    }

    [[nodiscard]] RoundedNetworkPicture *picture(const char *name) const
    {
        return root->findChild<RoundedNetworkPicture *>(QString::fromLatin1(name));
    }

    std::unique_ptr<QQuickItem> root;
};

class ShownPicturesTest : public PictureScene, public ::testing::WithParamInterface<WaitCase> {
protected:
    void SetUp() override
    {
        service.put(QStringLiteral("near.png"), pngOf({40, 60}));
        service.put(QStringLiteral("far.png"), pngOf({40, 60}));
        service.addRules(GetParam().rules);
        PictureScene::SetUp();
    }

    // Two pictures: one in the window, one beyond its right edge.
    void load()
    {
        ASSERT_NO_FATAL_FAILURE(loadRoot(R"(import QtQuick
import Tessaro
Item {
    width: 1000; height: 300
    RoundedNetworkPicture { objectName: "near"; width: 60; height: 90 }
    RoundedNetworkPicture { objectName: "far"; x: 600; width: 60; height: 90 }
})"));
        near = picture("near");
        far = picture("far");
        near->setUrl(service.urlOf(QStringLiteral("near.png")));
        far->setUrl(service.urlOf(QStringLiteral("far.png")));
    }

    // Lets the window show `count` more frames, and what they set off run.
    void showFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            QSignalSpy shown(&window, &QQuickWindow::frameSwapped);
            window.update();
            ASSERT_TRUE(shown.wait(20000));
            QCoreApplication::processEvents();
        }
    }

    RoundedNetworkPicture *near = nullptr;
    RoundedNetworkPicture *far = nullptr;
};

TEST_P(ShownPicturesTest, RunsOnceThePicturesInTheWindowHaveCome)
{
    ASSERT_NO_FATAL_FAILURE(load());
    ASSERT_EQ(near->status(), RoundedNetworkPicture::Loading);
    QElapsedTimer clock;
    clock.start();
    qint64 ranAt = -1;
    int runs = 0;
    RoundedNetworkPicture::Status nearAtRun = RoundedNetworkPicture::Loading;
    const QObjectList before = root->children();
    afterShownPictures(root.get(), [&] {
        ++runs;
        ranAt = clock.elapsed();
        nearAtRun = near->status();
    }, GetParam().afterPatience ? kPatienceMs : kEndlessPatienceMs);
    // The wait lives under the root; the patience goes with it.
    QObject *wait = nullptr;
    for (QObject *child : root->children()) {
        if (!before.contains(child))
            wait = child;
    }
    ASSERT_NE(wait, nullptr);
    QSignalSpy waitGone(wait, &QObject::destroyed);

    if (GetParam().fades) {
        near->setOpacity(0.5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return near->status() == RoundedNetworkPicture::Ready; }, 20000));
        ASSERT_NO_FATAL_FAILURE(showFrames(kFramesOfAWait));
        EXPECT_EQ(runs, 0) << "ran while the picture was fading in";
        near->setOpacity(1);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 20000));
    EXPECT_EQ(nearAtRun, GetParam().nearAtRun);
    // A busy machine only makes the span longer: this bound holds however slow it is.
    if (GetParam().afterPatience) {
        EXPECT_GE(ranAt, kPatienceMs - 50);
    }
    ASSERT_TRUE(waitGone.count() > 0 || waitGone.wait(20000)) << "the wait outlived its work";
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "the work ran again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownPicturesTest,
    ::testing::Values(
        WaitCase{"ASlowPictureInTheWindow", R"({"path": "/media/images/near.png", "action": "delay", "delay_ms": 300})",
                 RoundedNetworkPicture::Ready, false},
        WaitCase{"APictureNeverComingBeyondTheWindow", R"({"path": "/media/images/far.png", "action": "stall"})",
                 RoundedNetworkPicture::Ready, false},
        WaitCase{"AFailedPicture", R"({"path": "/media/images/near.png", "action": "respond", "status": 404, "body_text": "gone", "delay_ms": 100})",
                 RoundedNetworkPicture::Failed, false},
        WaitCase{"APictureNeverComingInTheWindow", R"({"path": "/media/images/near.png", "action": "stall"})",
                 RoundedNetworkPicture::Loading, true},
        WaitCase{"APictureFadingIn", R"({"path": "/media/images/near.png", "action": "delay", "delay_ms": 100})",
                 RoundedNetworkPicture::Ready, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

// A view filled just after the wait began, as a page whose rows its next frame makes: the first look
// finds no picture, and the one made after it holds the work all the same.
TEST_F(PictureScene, APictureMadeAfterTheFirstLookHoldsTheWork)
{
    service.put(QStringLiteral("late.png"), pngOf({40, 60}));
    service.addRules(R"({"path": "/media/images/late.png", "action": "delay", "delay_ms": 300})");
    ASSERT_NO_FATAL_FAILURE(loadRoot("import QtQuick\nItem { width: 300; height: 300 }"));
    int runs = 0;
    RoundedNetworkPicture *late = nullptr;
    RoundedNetworkPicture::Status lateAtRun = RoundedNetworkPicture::Loading;
    afterShownPictures(root.get(), [&] {
        ++runs;
        lateAtRun = late ? late->status() : RoundedNetworkPicture::Loading;
    }, kEndlessPatienceMs);
    QSignalSpy shown(&window, &QQuickWindow::frameSwapped);
    window.update();
    ASSERT_TRUE(shown.wait(20000));
    QCoreApplication::processEvents();

    QQmlComponent made(&engine);
    made.setData("import Tessaro\nRoundedNetworkPicture { width: 60; height: 90 }", QUrl(QStringLiteral("qrc:/tests/Late.qml")));
    late = qobject_cast<RoundedNetworkPicture *>(made.create());
    ASSERT_NE(late, nullptr) << made.errorString().toStdString();
    late->setParent(root.get());
    late->setParentItem(root.get());
    late->setUrl(service.urlOf(QStringLiteral("late.png")));
    ASSERT_EQ(late->status(), RoundedNetworkPicture::Loading);

    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 20000));
    EXPECT_EQ(lateAtRun, RoundedNetworkPicture::Ready) << "ran before the picture made after the first look came";
}

// A picture given a fade: hidden until it comes, then fading in on the window's clock; shown pictures
// are awaited until the fade has ended. One without a fade keeps its opacity throughout.
class PictureFadeTest : public PictureScene {
protected:
    void SetUp() override
    {
        service.put(QStringLiteral("poster.png"), pngOf({40, 60}));
        service.addRules(R"({"path": "/media/images/gone.png", "action": "respond", "status": 404, "body_text": "gone"})");
        ASSERT_NO_FATAL_FAILURE(PictureScene::SetUp());
        ASSERT_NO_FATAL_FAILURE(loadRoot(R"(import QtQuick
import Tessaro
Item {
    width: 300; height: 300
    RoundedNetworkPicture { objectName: "faded"; width: 60; height: 90; fadeDuration: 150 }
    RoundedNetworkPicture { objectName: "plain"; x: 100; width: 60; height: 90 }
})"));
        faded = picture("faded");
        plain = picture("plain");
    }

    RoundedNetworkPicture *faded = nullptr;
    RoundedNetworkPicture *plain = nullptr;
};

TEST_F(PictureFadeTest, HiddenUntilItComesThenFadesInAndTheWaitForItEndsWithTheFade)
{
    QSignalSpy fadingChanged(faded, &RoundedNetworkPicture::fadingChanged);
    faded->setUrl(service.urlOf(QStringLiteral("poster.png")));
    plain->setUrl(service.urlOf(QStringLiteral("poster.png")));
    EXPECT_EQ(faded->opacity(), 0) << "shown before its picture came";
    double opacityAtRun = -1;
    bool fadingAtRun = true;
    afterShownPictures(root.get(), [&] {
        opacityAtRun = faded->opacity();
        fadingAtRun = faded->fading();
    }, kEndlessPatienceMs);

    ASSERT_TRUE(QTest::qWaitFor([&] { return faded->status() == RoundedNetworkPicture::Ready; }, 20000));
    EXPECT_TRUE(faded->fading());
    EXPECT_LT(faded->opacity(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plain->status() == RoundedNetworkPicture::Ready; }, 20000));
    EXPECT_EQ(plain->opacity(), 1) << "a picture without a fade was faded";

    ASSERT_TRUE(QTest::qWaitFor([&] { return opacityAtRun >= 0; }, 20000));
    EXPECT_EQ(opacityAtRun, 1) << "the wait ended before the fade";
    EXPECT_FALSE(fadingAtRun);
    EXPECT_EQ(fadingChanged.count(), 2) << "fading did not start and end once each";

    // Another picture that never comes leaves the item hidden again.
    faded->setUrl(service.urlOf(QStringLiteral("gone.png")));
    EXPECT_EQ(faded->opacity(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return faded->status() == RoundedNetworkPicture::Failed; }, 20000));
    EXPECT_EQ(faded->opacity(), 0);
    EXPECT_FALSE(faded->fading());
}

} // namespace
