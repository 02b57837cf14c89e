/*
 * Checks how TV home sizes follow from a window's width and pixel ratio, from C++ and through QML.
 * A table of windows drives one parameterized test, whose expected numbers are shares of the width
 * with lower bounds. Another case passes a width that is not a number, and the last loads a scene
 * through the shared fixture and reads the sizes back from its properties.
 */
#include "core/tv/tv_home_dimens.h"
#include "tv_qml_fixture.h"

#include <cmath>

namespace {

using tessaro::TvHomeDimens;
using tessaro::testing::TvQmlFixture;

struct DimensCase {
    const char *name;
    double width;
    double ratio;
    double logicalWidth;
    double sideInset;
    double posterWidth;
    double posterHeight;
    double landscapeWidth;
    double landscapeHeight;
};

void PrintTo(const DimensCase &c, std::ostream *out)
{
    *out << c.name;
}

class HomeDimens : public ::testing::TestWithParam<DimensCase> {};

TEST_P(HomeDimens, MetricsFollowTheWidthWithPhysicalFloor)
{
    const DimensCase &c = GetParam();
    // The height never counts.
    for (double height : {0.0, 400.0, 5000.0}) {
        const TvHomeDimens dims = TvHomeDimens::from(QSizeF(c.width, height), c.ratio);
        EXPECT_NEAR(dims.width(), c.logicalWidth, 1e-9);
        EXPECT_NEAR(dims.sideInset(), c.sideInset, 1e-9);
        EXPECT_EQ(dims.gap(), 12);
        EXPECT_NEAR(dims.posterWidth(), c.posterWidth, 1e-9);
        EXPECT_NEAR(dims.posterHeight(), c.posterHeight, 1e-9);
        EXPECT_NEAR(dims.landscapeWidth(), c.landscapeWidth, 1e-9);
        EXPECT_NEAR(dims.landscapeHeight(), c.landscapeHeight, 1e-9);
        // Compared exactly, unlike the table's decimals: the hero poster must equal the ordinary
        // one to the last bit.
        EXPECT_EQ(dims.heroPosterWidth(), dims.posterWidth());
        EXPECT_EQ(dims.heroPosterHeight(), dims.posterHeight());
    }
}

// At 1920 the shares show plainly: 0.035 gives 67.2, 0.095 gives 182.4 and 0.2 gives 384, with
// heights 1.5 and 0.56 times the widths. The width floor is 1280 physical pixels, so 600 at ratio
// 2 becomes 1280 / 2 = 640; there 0.095 gives 60.8 and the floor of 130 wins.
INSTANTIATE_TEST_SUITE_P(
    Windows, HomeDimens,
    ::testing::Values(DimensCase{"Full1920AtRatio1", 1920, 1, 1920, 67.2, 182.4, 273.6, 384, 215.04},
                      DimensCase{"Logical1440AtRatio2", 1440, 2, 1440, 50.4, 136.8, 205.2, 288, 161.28},
                      DimensCase{"Narrow1000LiftedToTheFloor", 1000, 1, 1280, 44.8, 130, 195, 256, 143.36},
                      DimensCase{"Logical600AtRatio2AllFloors", 600, 2, 640, 32, 130, 195, 250, 140},
                      DimensCase{"FractionalRatio", 1536, 1.25, 1536, 53.76, 145.92, 218.88, 307.2, 172.032}),
    [](const ::testing::TestParamInfo<DimensCase> &info) { return std::string(info.param.name); });

TEST(HomeDimensEdges, WidthThatIsNotANumberStaysNotANumber)
{
    const TvHomeDimens dims = TvHomeDimens::from(QSizeF(std::nan(""), 900), 2);
    for (double value : {dims.width(), dims.sideInset(), dims.posterWidth(), dims.posterHeight(),
                         dims.landscapeWidth(), dims.landscapeHeight(), dims.heroPosterHeight()})
        EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(dims.gap(), 12);
}

TEST_F(TvQmlFixture, ViewsReachTheFactoryAndKeepTheRecord)
{
    // A fatal failure inside load returns from load alone; the wrapper ends this test too, before
    // a null root is dereferenced.
    ASSERT_NO_FATAL_FAILURE(load(R"(
Item {
    width: 800; height: 600
    property tvHomeDimens dims: TvHomeDimens.from(Qt.size(1440, 10), 2)
    property real poster: dims.posterWidth
    property tvHomeDimens byWidth: TvHomeDimens.fromWidth(1440, 2)
}
)"));
    EXPECT_NEAR(root->property("poster").toDouble(), 136.8, 1e-9);
    EXPECT_NEAR(root->property("dims").value<TvHomeDimens>().landscapeWidth(), 288, 1e-9);
    const auto byWidth = root->property("byWidth").value<TvHomeDimens>();
    EXPECT_NEAR(byWidth.posterWidth(), 136.8, 1e-9);
    EXPECT_NEAR(byWidth.landscapeWidth(), 288, 1e-9);
}

} // namespace
