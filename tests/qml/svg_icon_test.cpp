/*
 * Checks icons by what reaches the screen: a small QML scene is loaded into a window, its
 * properties are changed, and the grabbed frame is examined pixel by pixel. One fixture shows a
 * single icon on white for tint, coverage, fit and size; the other shows a row of icons and counts
 * the textures held for the window. A last test needs no window and asks a painter to load each
 * asset path in its list.
 */
#include "core/widgets/tv_icons/svg_icon_painter.h"
#include "core/widgets/tv_icons/svg_icon_textures.h"
#include "tv_qml_fixture.h"

#include <QImage>
#include <QVariantList>
#include <QVariantMap>

namespace {

using tessaro::SvgIconPainter;
using tessaro::SvgIconTextures;
using tessaro::testing::TvQmlFixture;

// One icon on a white window, followed by a box that shows how much room the icon takes.
const QByteArray kIcons = R"(
Item {
    id: scene
    width: 800; height: 600
    property string asset: "assets/tv/ic_player_play.svg"
    property real size: 96
    property color tint: "#ff0000"
    Rectangle { anchors.fill: parent; color: "white" }
    Row {
        SvgIcon { objectName: "icon"; asset: scene.asset; size: scene.size; color: scene.tint }
        Rectangle { objectName: "after"; width: 10; height: 10 }
    }
}
)";

class SvgIconTest : public TvQmlFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load(kIcons));
        // The window is white as well as the rectangle in the scene, so an unpainted pixel reads
        // as pure white.
        window.setColor(Qt::white);
    }

    // Cuts the icon out of a grab of the whole window. The grab is in device pixels while the
    // item's size is in logical ones, so at a ratio of 2 an icon of 96 takes 192 by 192 pixels.
    // The cut starts at 0,0 because the icon is the first child of a Row at the scene's origin.
    QImage grabIcon()
    {
        const QImage shot = window.grabWindow();
        const QQuickItem *icon = item(QStringLiteral("icon"));
        const qreal ratio = shot.devicePixelRatio();
        return shot.copy(QRect(0, 0, icon->width() * ratio, icon->height() * ratio))
            .convertToFormat(QImage::Format_ARGB32);
    }
};

TEST_F(SvgIconTest, EveryPaintedPixelIsTheTintAndTheRestStaysClear)
{
    struct Case {
        const char *asset;
        QRgb tint;
    };
    // A filled drawing and a stroked one (its strokes are black in the file), and the first again in
    // another tint: the drawings are kept for every icon of a file, their tints are not.
    const std::vector<Case> cases{{"assets/tv/ic_player_play.svg", qRgb(255, 0, 0)},
                                  {"assets/icons/ic_bottom_home.svg", qRgb(0, 0, 255)},
                                  {"assets/tv/ic_player_play.svg", qRgb(0, 0, 255)}};
    for (const Case &c : cases) {
        // The same icon item serves every case, so this also covers a change of drawing and tint
        // on a live icon.
        root->setProperty("asset", QString::fromLatin1(c.asset));
        root->setProperty("tint", QColor::fromRgb(c.tint));
        const QImage icon = grabIcon();
        int solid = 0;
        int clear = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QColor pixel = icon.pixelColor(x, y);
                // Over white, a tinted pixel is the tint at some coverage: full in the tint's own
                // channel, the two other channels equal (to rounding).
                const int own = c.tint == qRgb(255, 0, 0) ? pixel.red() : pixel.blue();
                // A half-covered pixel is about (255, 128, 128) under red and (128, 128, 255)
                // under blue: the tint's own channel stays full and the other two fall together. A
                // trace of the file's black strokes would pull the own channel down too.
                const int other = c.tint == qRgb(255, 0, 0) ? pixel.blue() : pixel.red();
                ASSERT_GE(own, 254) << c.asset << " at " << x << "," << y;
                ASSERT_NEAR(pixel.green(), other, 1) << c.asset << " at " << x << "," << y;
                // The comparison adds 1 when it holds. Both sides are opaque values, so only the
                // colour decides.
                solid += pixel.rgb() == c.tint;
                clear += pixel.rgb() == qRgb(255, 255, 255);
            }
        }
        // An empty picture would pass the checks in the loop, since white has a full own channel
        // and two equal others. This count proves that something was drawn.
        EXPECT_GT(solid, 50) << c.asset;
        // More than a quarter must stay white, at 96 by 96 over 2304 of 9216 pixels, so a square
        // filled with the tint fails.
        EXPECT_GT(clear, icon.width() * icon.height() / 4) << c.asset;
    }
}

TEST_F(SvgIconTest, TranslucentTintKeepsTheDrawingsCoverage)
{
    root->setProperty("tint", QColor(0, 0, 0, 61)); // black at 24 %
    const QImage icon = grabIcon();
    // The middle of the play triangle is fully covered: black at 24 % over white.
    const QColor middle = icon.pixelColor(icon.width() / 2, icon.height() / 2);
    // An alpha of 61 out of 255 leaves 194 of the white's 255. Coverage applied twice, or the
    // tint's alpha ignored, would land elsewhere.
    EXPECT_NEAR(middle.red(), 194, 2);
    EXPECT_EQ(icon.pixelColor(1, 1).rgb(), qRgb(255, 255, 255));
}

TEST_F(SvgIconTest, WideDrawingIsFittedAndCentredInItsSquare)
{
    root->setProperty("asset", QStringLiteral("assets/tv/ic_imdb_logo.svg"));
    root->setProperty("tint", QColor(Qt::black));
    const QImage icon = grabIcon();
    // 2:1, so it fills the width and the middle half of the height.
    auto rowIsClear = [&](int y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (icon.pixelColor(x, y).rgb() != qRgb(255, 255, 255))
                return false;
        }
        return true;
    };
    // With 96 rows a quarter is 24, so the drawing covers rows 24 to 71. Rows 22 and 73 must be
    // clear, and rows 28 and 48 must not be. The small distances keep the softened edges out of
    // the check.
    const int quarter = icon.height() / 4;
    EXPECT_TRUE(rowIsClear(quarter - 2));
    EXPECT_TRUE(rowIsClear(icon.height() - quarter + 1));
    EXPECT_FALSE(rowIsClear(quarter + 4));
    EXPECT_FALSE(rowIsClear(icon.height() / 2));
}

TEST_F(SvgIconTest, HoldsItsSquareLoadedOrNot)
{
    QQuickItem *icon = item(QStringLiteral("icon"));
    QQuickItem *after = item(QStringLiteral("after"));
    struct Case {
        const char *asset;
        double size;
    };
    // A drawing that loads, a path with no file and an empty path. The sizes differ from case to
    // case, so a size left over from the one before would be noticed.
    const std::vector<Case> cases{{"assets/tv/ic_player_play.svg", 96}, {"assets/tv/no_such_icon.svg", 40}, {"", 24}};
    for (const Case &c : cases) {
        root->setProperty("asset", QString::fromLatin1(c.asset));
        root->setProperty("size", c.size);
        ASSERT_NO_FATAL_FAILURE(renderFrame()); // the Row places its children when it is polished
        EXPECT_EQ(icon->width(), c.size) << c.asset;
        EXPECT_EQ(icon->height(), c.size) << c.asset;
        // The Row has no spacing, so the box after the icon starts exactly where the icon's width
        // ends. An icon that shrank to nothing would pull it to 0.
        EXPECT_EQ(after->x(), c.size) << c.asset;
    }
}

// A row of icons, each as its entry of `icons` gives it.
const QByteArray kIconRow = R"(
Item {
    id: scene
    width: 800; height: 600
    property var icons: []
    Row {
        Repeater {
            model: scene.icons
            SvgIcon {
                required property var modelData
                asset: modelData.asset; size: modelData.size; color: modelData.tint
            }
        }
    }
}
)";

class SvgIconSharingTest : public TvQmlFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(load(kIconRow)); }

    // Shows the icons and draws a frame: the scene graph makes and drops their textures as it syncs.
    void show(const QVariantList &icons)
    {
        // A new list makes the Repeater drop its icons and create others. The textures follow only
        // when a frame is drawn, hence the grab after it.
        root->setProperty("icons", icons);
        (void)window.grabWindow();
    }
};

// Makes one entry of the list; the keys are the ones the delegate reads from modelData.
QVariantMap icon(const char *asset, double size, const char *tint)
{
    return {{QStringLiteral("asset"), QString::fromLatin1(asset)},
            {QStringLiteral("size"), size},
            {QStringLiteral("tint"), QColor(QString::fromLatin1(tint))}};
}

TEST_F(SvgIconSharingTest, IconsOfOneDrawingSizeAndColourShareATextureThatGoesWithThem)
{
    const char *play = "assets/tv/ic_player_play.svg";
    struct Case {
        const char *what;
        QVariantList icons;
        int textures;
    };
    // The expected number is that of the different combinations of drawing, size and colour. In
    // the colour case two of the three icons are red and share, which leaves 2; a drawing that
    // fails to load holds none.
    const std::vector<Case> cases{
        {"three alike", {icon(play, 24, "red"), icon(play, 24, "red"), icon(play, 24, "red")}, 1},
        {"another drawing", {icon(play, 24, "red"), icon("assets/tv/ic_home.svg", 24, "red")}, 2},
        {"another size", {icon(play, 24, "red"), icon(play, 32, "red")}, 2},
        {"another colour", {icon(play, 24, "red"), icon(play, 24, "blue"), icon(play, 24, "red")}, 2},
        {"a drawing that does not load", {icon("assets/tv/no_such_icon.svg", 24, "red")}, 0},
    };
    for (const Case &c : cases) {
        show(c.icons);
        EXPECT_EQ(SvgIconTextures::held(&window), c.textures) << c.what;
        // Emptying the row checks the release and also lets the next case start from 0.
        show({});
        EXPECT_EQ(SvgIconTextures::held(&window), 0) << c.what << ": released with the last icon";
    }
}

TEST(SvgIconAssets, EveryAssetPathResolvesToALoadableResource)
{
    const char *assets[] = {
        "assets/icons/ic_account_easy_login.svg", "assets/icons/ic_artists_group.svg",
        "assets/icons/ic_bottom_archive.svg", "assets/icons/ic_bottom_download.svg",
        "assets/icons/ic_bottom_home.svg", "assets/icons/ic_panel_buy_subscription.svg",
        "assets/icons/ic_panel_edit_profile.svg", "assets/icons/ic_panel_lists.svg",
        "assets/icons/ic_panel_notification.svg", "assets/icons/ic_panel_playset.svg",
        "assets/icons/ic_panel_purchase_history.svg", "assets/icons/ic_panel_requests.svg",
        "assets/icons/ic_panel_support.svg", "assets/icons/ic_player_back_10.svg",
        "assets/icons/ic_player_fullscreen.svg", "assets/icons/ic_player_pause.svg",
        "assets/icons/ic_player_play.svg", "assets/icons/ic_player_quality.svg",
        "assets/icons/ic_player_resize_max.svg", "assets/icons/ic_player_resize_min.svg",
        "assets/icons/ic_player_forward_10.svg", "assets/icons/ic_player_speed.svg",
        "assets/icons/ic_player_subtitles.svg", "assets/icons/ic_sidebar_user.svg",
        "assets/tv/ic_account.svg", "assets/tv/ic_categories.svg", "assets/tv/ic_episode_unseen.svg",
        "assets/tv/ic_history.svg", "assets/tv/ic_home.svg", "assets/tv/ic_imdb_logo.svg",
        "assets/tv/ic_player_play.svg", "assets/tv/ic_purchase.svg", "assets/tv/ic_warning.svg",
        "assets/tv/ic_watchlist_off.svg", "assets/tv/ic_watchlist_on.svg",
    };
    for (const char *asset : assets) {
        // A fresh painter for each path, so a drawing loaded before cannot make a missing one look
        // loaded.
        SvgIconPainter painter;
        painter.setAsset(QString::fromLatin1(asset));
        EXPECT_TRUE(painter.loaded()) << asset;
    }
    // Qt's file classes open resources as ":/..." and not as a qrc URL, so the painter has to turn
    // one form into the other.
    EXPECT_EQ(SvgIconPainter::resourcePath(QStringLiteral("qrc:/assets/tv/ic_home.svg")),
              QStringLiteral(":/assets/tv/ic_home.svg"));
}

} // namespace
