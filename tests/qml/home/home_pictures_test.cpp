#include "core/widgets/network_image/rounded_network_picture.h"
#include "features/home/shimmer_shape.h"
#include "features/home/shimmer_sweep.h"
#include "qml/tv_qml_fixture.h"

#include <QImage>

#include <cstdlib>

namespace {

using tessaro::RoundedNetworkPicture;
using tessaro::ShimmerShape;
using tessaro::ShimmerSweep;
using tessaro::testing::TvQmlFixture;

bool near(QRgb actual, QRgb expected, int tolerance = 3)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

constexpr QRgb kBase = 0xFF14181C;
constexpr QRgb kHighlight = 0xFF1E242A;

// One shape on black, its band half way: the highlight's line crosses the middle, the rest is the base
// colour, and the rounded corners leave the black showing.
class HomePicturesScene : public TvQmlFixture {};

TEST_F(HomePicturesScene, TheShimmerDrawsTheBandWhereTheGradientPutsIt)
{
    ASSERT_NO_FATAL_FAILURE(load(R"(
Rectangle {
    width: 300; height: 100; color: "black"
    ShimmerShape { objectName: "shape"; width: 300; height: 100; radius: 20; phase: 0.5 }
})"));
    window.setColor(Qt::black);
    const QImage shot = window.grabWindow().scaled(window.size());
    const QLineF band = ShimmerShape::bandLine(QSizeF(300, 100), 0.5);
    ASSERT_NEAR(ShimmerShape::along(band, QPointF(150, 50)), 0.5, 0.01);
    EXPECT_TRUE(near(shot.pixel(150, 50), kHighlight)) << std::hex << shot.pixel(150, 50);
    EXPECT_TRUE(near(shot.pixel(30, 50), kBase)) << std::hex << shot.pixel(30, 50);
    EXPECT_TRUE(near(shot.pixel(280, 50), kBase)) << std::hex << shot.pixel(280, 50);
    EXPECT_TRUE(near(shot.pixel(1, 1), 0xFF000000, 0)) << "the corner is cut round";
    EXPECT_TRUE(near(shot.pixel(298, 98), 0xFF000000, 0));
}

// A row of boxes drawn by one shape: the boxes share its width, the gaps between them and the cut
// corners stay black, and the band runs on across the row as across shapes side by side.
TEST_F(HomePicturesScene, ARowOfBoxesLeavesItsGapsEmpty)
{
    ASSERT_NO_FATAL_FAILURE(load(R"(
Rectangle {
    width: 320; height: 100; color: "black"
    ShimmerShape { width: 320; height: 100; count: 3; spacing: 10; radius: 8; phase: 0.5 }
})"));
    window.setColor(Qt::black);
    const QImage shot = window.grabWindow().scaled(window.size());
    // Boxes of 100 at 0, 110 and 220.
    for (const int gap : {105, 215})
        EXPECT_TRUE(near(shot.pixel(gap, 50), 0xFF000000, 0)) << "gap at " << gap << ": " << std::hex << shot.pixel(gap, 50);
    for (const int inside : {10, 310})
        EXPECT_TRUE(near(shot.pixel(inside, 50), kBase)) << "box at " << inside << ": " << std::hex << shot.pixel(inside, 50);
    EXPECT_TRUE(near(shot.pixel(160, 50), kHighlight)) << "the band's middle, in the middle box: " << std::hex << shot.pixel(160, 50);
    EXPECT_TRUE(near(shot.pixel(111, 1), 0xFF000000, 0)) << "the middle box's corner is cut round";
}

// Placeholders that sweep follow the window's one sweep in step, which runs while any of them shows; a
// shape given its phase keeps it.
TEST_F(HomePicturesScene, SweepingShapesMoveInStepWhileOneShows)
{
    ASSERT_NO_FATAL_FAILURE(load(R"(
Item {
    width: 300; height: 200
    ShimmerShape { objectName: "a"; width: 100; height: 100; sweeping: true }
    ShimmerShape { objectName: "b"; y: 100; width: 100; height: 100; sweeping: true }
    ShimmerShape { objectName: "still"; x: 150; width: 100; height: 100; phase: 0.25 }
})"));
    QQuickItem *a = item(QStringLiteral("a"));
    QQuickItem *b = item(QStringLiteral("b"));
    const auto phaseOf = [](const QQuickItem *shape) { return shape->property("phase").toDouble(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return phaseOf(a) > 0.02; }));
    EXPECT_EQ(phaseOf(a), phaseOf(b));
    EXPECT_EQ(phaseOf(item(QStringLiteral("still"))), 0.25);
    ShimmerSweep *sweep = ShimmerSweep::of(&window);
    EXPECT_TRUE(sweep->running());

    a->setVisible(false);
    EXPECT_TRUE(sweep->running()) << "b still shows";
    b->setVisible(false);
    EXPECT_FALSE(sweep->running()) << "no shape shows";
    b->setVisible(true);
    EXPECT_TRUE(sweep->running());
    b->setParentItem(nullptr);
    EXPECT_FALSE(sweep->running()) << "the shape left the window";
}

TEST(HomePictures, TheOutlineIsTheRoundedBoxWithItsRadiusClamped)
{
    const QList<QPointF> square = ShimmerShape::outline(QSizeF(40, 20), 0);
    EXPECT_EQ(square, (QList<QPointF>{{0, 0}, {40, 0}, {40, 20}, {0, 20}}));
    const QList<QPointF> round = ShimmerShape::outline(QSizeF(40, 20), 50);
    ASSERT_EQ(round.size(), 36);
    for (const QPointF &point : round) {
        EXPECT_GE(point.x(), -1e-9);
        EXPECT_LE(point.x(), 40 + 1e-9);
        EXPECT_GE(point.y(), -1e-9);
        EXPECT_LE(point.y(), 20 + 1e-9);
    }
    EXPECT_NEAR(round.first().x(), 0, 1e-9) << "the radius is half the shorter side";
    EXPECT_NEAR(round.first().y(), 10, 1e-9);
}

// A picture twice as wide as the box: its middle covers the box, the corners stay clear.
TEST(HomePictures, AComposedPictureCoversTheBoxInsideRoundCorners)
{
    QImage picture(4, 2, QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            picture.setPixel(x, y, x < 2 ? 0xFFFF0000 : 0xFF0000FF);
    const QImage composed = RoundedNetworkPicture::compose(picture, QSize(40, 40), 10);
    ASSERT_EQ(composed.size(), QSize(40, 40));
    EXPECT_EQ(qAlpha(composed.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(composed.pixel(38, 38)), 0);
    EXPECT_TRUE(near(composed.pixel(5, 20), 0xFFFF0000, 40)) << std::hex << composed.pixel(5, 20);
    EXPECT_TRUE(near(composed.pixel(34, 20), 0xFF0000FF, 40)) << std::hex << composed.pixel(34, 20);
    EXPECT_TRUE(RoundedNetworkPicture::compose(QImage(), QSize(40, 40), 10).isNull());
    EXPECT_TRUE(RoundedNetworkPicture::compose(picture, QSize(0, 40), 10).isNull());
}

} // namespace
