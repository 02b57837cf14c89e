/*
 * Plays real clips through the media engine in the BrandedLoading view and judges the result by
 * the pixels in the window. The fixture loads the engine into a registry, show() puts the view
 * into an exposed window, and drawnBox() grabs that window until a picture appears in the video
 * box. One test plays the shipped clip; the other puts a ClipPlayer in the registry before show(),
 * so that the view gets a clip of another shape.
 */
#include "core/tv/engine_services.h"
#include "service_fixture.h"
#include "video/video_test_support.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

// Declared at global scope, where the QML module defines it; inside the namespace this would name
// another function and fail to link.
void qml_register_types_Tessaro();

namespace tessaro::testing {
namespace {

using videotest::InstalledPlayer;

// The media engine's player, but every view's clip is the given file.
class ClipPlayer final : public platform::VideoPlayerBackend {
public:
    // The engine is held by reference and must outlive this player.
    ClipPlayer(platform::VideoPlayerBackend &engine, QString clip)
        : m_engine(engine)
        , m_clip(std::move(clip))
    {
    }
    [[nodiscard]] QString backendName() const override { return m_engine.backendName(); }
    [[nodiscard]] bool canPlay() const override { return true; }
    [[nodiscard]] std::unique_ptr<platform::VideoController> createController(const QString &) override
    {
        return m_engine.createController(m_clip);
    }
    [[nodiscard]] std::unique_ptr<platform::VideoController> createForAsset(const QString &) override
    {
        // The asset asked for is ignored and the clip opened as a plain file, so the view needs no
        // change to play it.
        return m_engine.createController(m_clip);
    }

private:
    platform::VideoPlayerBackend &m_engine;
    QString m_clip;
};

// Pixels of the picture where gold (red and green well above blue) is drawn.
int goldPixels(const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // A gold such as (200, 150, 40) counts, while a grey of (200, 200, 200) fails on its
            // blue. The comparison adds 1 or 0.
            count += qRed(pixel) > 120 && qGreen(pixel) > 70 && qBlue(pixel) < 60;
        }
    }
    return count;
}

// Colours of the picture at 4 bits per channel: an empty box has one.
qsizetype colours(const QImage &picture)
{
    QSet<int> found;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // The three channels are packed into one number: (255, 128, 16) becomes 15, 8 and 1,
            // so 0xF81. Shades that differ only in the low 4 bits fall together, which keeps
            // slight noise from counting as a picture.
            found.insert((qRed(pixel) >> 4) << 8 | (qGreen(pixel) >> 4) << 4 | qBlue(pixel) >> 4);
        }
    }
    return found.size();
}

// The loading view with the media engine under a real display.
class BrandedLoadingVideoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Qt wants the graphics API chosen before the first window is made. The window is a member
        // of the fixture, so SetUp() would be too late.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        qml_register_types_Tessaro();
        // The engine refuses a locale whose decimal separator is no full stop.
        std::setlocale(LC_NUMERIC, "C");
    }

    void SetUp() override
    {
        engine = installed.load();
        ASSERT_NE(engine, nullptr);
        installed.registry.videoPlayer = engine;
        setEnginePlatform(qml, &installed.registry);
        window.setColor(Qt::darkGray);
        window.resize(640, 360);
    }

    void show()
    {
        qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&qml);
        component.setData("import QtQuick\nimport Tessaro\n"
                          "BrandedLoading { width: 420; height: 140; label: \"\"; transparent: true; showLabel: false }",
                          QUrl(QStringLiteral("qrc:/tests/Loading.qml")));
        view.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_NE(view, nullptr) << component.errorString().toStdString();
        view->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    [[nodiscard]] QQuickItem *videoBox() const { return view->findChild<QQuickItem *>(QStringLiteral("brandVideoBox")); }

    // The box's part of the window once a picture is drawn into it.
    QImage drawnBox()
    {
        QImage box;
        EXPECT_TRUE(waitUntil([&] {
            // The area is worked out anew at every try, since the box changes its shape once the
            // clip reports its size.
            const QRectF area = videoBox()->mapRectToScene(QRectF(QPointF(0, 0), videoBox()->size()));
            box = window.grabWindow().copy(area.toAlignedRect());
            return colours(box) >= 8;
        }, 20000)) << "no picture drawn in the box";
        return box;
    }

    LogWatch log;
    InstalledPlayer installed;
    platform::VideoPlayerBackend *engine = nullptr;
    QQmlEngine qml;
    QQuickWindow window;
    // Members are destroyed from the last up, so the view goes before its window, the QML engine
    // and the installed player.
    std::unique_ptr<QQuickItem> view;
};

TEST_F(BrandedLoadingVideoTest, PlaysTheShippedBrandClip)
{
    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_TRUE(log.waitForLine(QStringLiteral("[loader] video ready 1270x310"), 20000));
    const QImage box = drawnBox();
    EXPECT_EQ(box.width(), 300);
    // The box is about 74 high, so a fiftieth of it is some 440 pixels.
    EXPECT_GT(goldPixels(box), box.width() * box.height() / 50) << "the gold ribbons";
}

TEST_F(BrandedLoadingVideoTest, TheBoxTakesTheClipsOwnShape)
{
    ClipPlayer clip(*engine, videotest::testClip());
    // This must come before show(), as the view takes its player from the registry.
    installed.registry.videoPlayer = &clip;
    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_TRUE(log.waitForLine(QStringLiteral("[loader] video ready 640x360"), 20000));
    // The box starts about 73 high and ends at 168.75, so 100 tells the two shapes apart.
    ASSERT_TRUE(waitUntil([&] { return videoBox()->height() > 100; }, 5000));
    EXPECT_DOUBLE_EQ(videoBox()->height(), 300.0 * 360 / 640);
    drawnBox();
}

} // namespace
} // namespace tessaro::testing
