#include "tv_qml_fixture.h"

#include "core/tv/tv_focus_traversal.h"

#include <cmath>

namespace {

using tessaro::testing::TvQmlFixture;

// A right-to-left grid of eight tiles, three a row, so tile 0 is the top right one and the last row
// holds tiles 6 (right) and 7 (middle). Above the route sits a tile that belongs to the page around it.
const QByteArray kGrid = R"(
Item {
    width: 800; height: 600
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    TvFocusable { objectName: "outside"; x: 300; width: 200; height: 60 }
    Item {
        y: 100; width: 800; height: 500
        TvFocusTraversal.route: true
        Grid {
            anchors.right: parent.right
            columns: 3; spacing: 16
            Repeater {
                model: 8
                TvFocusable {
                    objectName: "tile" + index
                    width: 150; height: 100
                    selectHandler: () => {}
                }
            }
        }
    }
}
)";

struct MoveCase {
    const char *name;
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
};

void PrintTo(const MoveCase &c, std::ostream *out)
{
    *out << c.name;
}

class GridTraversal : public TvQmlFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(GridTraversal, ArrowMovesToGeometricallyNearestTile)
{
    ASSERT_NO_FATAL_FAILURE(load(kGrid));
    const MoveCase &c = GetParam();
    QQuickItem *from = item(QStringLiteral("tile%1").arg(c.from));
    ASSERT_NE(from, nullptr);
    from->forceActiveFocus();
    QTest::keyClick(&window, c.key, c.modifiers);
    EXPECT_EQ(window.activeFocusItem(), item(QStringLiteral("tile%1").arg(c.to)))
        << "focused " << qPrintable(window.activeFocusItem() ? window.activeFocusItem()->objectName() : QString());
}

INSTANTIATE_TEST_SUITE_P(
    RightToLeft, GridTraversal,
    ::testing::Values(MoveCase{"LeftGoesToTheTileOnTheLeft", 0, Qt::Key_Left, {}, 1},
                      MoveCase{"RightGoesBack", 2, Qt::Key_Right, {}, 1},
                      MoveCase{"DownKeepsTheColumn", 1, Qt::Key_Down, {}, 4},
                      MoveCase{"UpKeepsTheColumn", 7, Qt::Key_Up, {}, 4},
                      MoveCase{"DownWithNothingBelowTakesTheNearest", 5, Qt::Key_Down, {}, 7},
                      MoveCase{"RightEdgeStays", 3, Qt::Key_Right, {}, 3},
                      MoveCase{"LeftEdgeStays", 5, Qt::Key_Left, {}, 5},
                      MoveCase{"BottomEdgeStays", 6, Qt::Key_Down, {}, 6},
                      MoveCase{"TopOfTheRouteStays", 1, Qt::Key_Up, {}, 1},
                      MoveCase{"KeypadArrowMoves", 0, Qt::Key_Left, Qt::KeypadModifier, 1},
                      MoveCase{"AltLeftIsNotMovement", 0, Qt::Key_Left, Qt::AltModifier, 0}),
    [](const ::testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });

TEST_F(TvQmlFixture, RouteRootMovesFocusForItemsThatAreNoTiles)
{
    ASSERT_NO_FATAL_FAILURE(load(R"(
Item {
    width: 800; height: 600
    Item {
        objectName: "route"
        anchors.fill: parent
        TvFocusTraversal.route: true
        Rectangle { objectName: "field"; x: 300; width: 200; height: 40; activeFocusOnTab: true }
        TvFocusable { objectName: "below"; x: 300; y: 200; width: 200; height: 100 }
        TvFocusable { objectName: "left"; x: 0; y: 200; width: 200; height: 100 }
    }
}
)"));
    item(QStringLiteral("field"))->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(window.activeFocusItem(), item(QStringLiteral("below")));

    // A route that holds the focus itself is entered from the side the key comes from.
    item(QStringLiteral("route"))->forceActiveFocus();
    ASSERT_EQ(window.activeFocusItem(), item(QStringLiteral("route")));
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(window.activeFocusItem(), item(QStringLiteral("left")));
}

// An arrow that finds no tile further inside a route is told to the route, which may hand the focus on
// to a route beside it; one that moves is not.
TEST_F(TvQmlFixture, ARouteTellsOfAnArrowAtItsEdge)
{
    ASSERT_NO_FATAL_FAILURE(load(kGrid));
    QQuickItem *route = tessaro::TvFocusTraversal::routeOf(item(QStringLiteral("tile0")));
    auto *traversal = route ? route->findChild<tessaro::TvFocusTraversal *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    ASSERT_NE(traversal, nullptr);
    QSignalSpy edge(traversal, &tessaro::TvFocusTraversal::edgeReached);
    const struct {
        const char *from;
        Qt::Key key;
        bool atEdge;
    } cases[] = {{"tile0", Qt::Key_Left, false}, {"tile5", Qt::Key_Left, true}, {"tile3", Qt::Key_Right, true},
                 {"tile1", Qt::Key_Up, true},    {"tile1", Qt::Key_Down, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        edge.clear();
        item(QString::fromLatin1(c.from))->forceActiveFocus();
        QTest::keyClick(&window, c.key);
        ASSERT_EQ(edge.count(), c.atEdge ? 1 : 0);
        if (c.atEdge) {
            EXPECT_EQ(edge.first().first().toInt(), int(c.key));
        }
    }
}

bool near(double a, double b)
{
    return std::abs(a - b) < 0.5;
}

// Waits until the item's scene position settles at the expected one.
::testing::AssertionResult settlesAt(const QQuickItem *target, QPointF expected)
{
    const bool settled = QTest::qWaitFor([&] {
        const QPointF at = target->mapToScene(QPointF(0, 0));
        return near(at.x(), expected.x()) && near(at.y(), expected.y());
    });
    if (settled)
        return ::testing::AssertionSuccess();
    const QPointF at = target->mapToScene(QPointF(0, 0));
    return ::testing::AssertionFailure() << "at " << at.x() << ", " << at.y() << " instead of " << expected.x()
                                         << ", " << expected.y();
}

// 40 rows of 100 px, 10 px apart, in a 600 px list: content 4390 px, so contentY runs 0..3790.
const QByteArray kLongList = R"(
ListView {
    objectName: "list"
    width: 800; height: 600
    spacing: 10
    cacheBuffer: 10000
    model: 40
    delegate: TvFocusable {
        objectName: "row" + index
        width: 800; height: 100
        ensureVisible: true
        alignment: 0.35
        selectHandler: () => {}
    }
}
)";

TEST_F(TvQmlFixture, EnsureVisibleScrollsALongListToTheAlignment)
{
    struct Case {
        int row;
        double sceneY;
    };
    // (600 - 100) × 0.35 = 175 from the top, unless the list's bounds stop it.
    const std::vector<Case> cases{{20, 175}, {39, 600 - 100}, {1, 110}, {12, 175}};
    ASSERT_NO_FATAL_FAILURE(load(kLongList));
    for (const Case &c : cases) {
        QQuickItem *row = item(QStringLiteral("row%1").arg(c.row));
        ASSERT_NE(row, nullptr);
        row->forceActiveFocus();
        EXPECT_TRUE(settlesAt(row, QPointF(0, c.sceneY))) << "row " << c.row;
    }
    // Arrow movement brings the next row in the same way.
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_TRUE(settlesAt(item(QStringLiteral("row13")), QPointF(0, 175)));
}

// A vertical page of right-to-left horizontal rows: each row 200 px high, 20 px apart; tiles 150 px
// wide, 10 px apart, 20 a row.
const QByteArray kRows = R"(
Flickable {
    id: page
    objectName: "page"
    width: 800; height: 600
    contentWidth: width; contentHeight: column.height
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    property real tileAlignment: 0.5
    Column {
        id: column
        width: page.width
        spacing: 20
        Repeater {
            model: 6
            ListView {
                id: row
                property int rowIndex: index
                width: page.width; height: 200
                orientation: ListView.Horizontal
                spacing: 10
                cacheBuffer: 10000
                model: 20
                delegate: TvFocusable {
                    objectName: "tile" + row.rowIndex + "_" + index
                    width: 150; height: 200
                    ensureVisible: true
                    alignment: page.tileAlignment
                }
            }
        }
    }
}
)";

TEST_F(TvQmlFixture, EnsureVisibleScrollsEveryEnclosingList)
{
    struct Case {
        const char *tile;
        double alignment;
        QPointF scene;
    };
    const std::vector<Case> cases{
        // Centred in both: x (800 - 150) / 2, y (600 - 200) / 2.
        {"tile3_12", 0.5, {325, 200}},
        // The start of a right-to-left row is its right edge; the page's start is its top.
        {"tile2_9", 0.0, {650, 0}},
        // The last row cannot leave the bottom of the page, the last tile not the left end of its row.
        {"tile5_19", 0.5, {0, 400}},
    };
    ASSERT_NO_FATAL_FAILURE(load(kRows));
    for (const Case &c : cases) {
        root->setProperty("tileAlignment", c.alignment);
        QQuickItem *tile = item(QString::fromLatin1(c.tile));
        ASSERT_NE(tile, nullptr);
        tile->forceActiveFocus();
        EXPECT_TRUE(settlesAt(tile, c.scene)) << c.tile;
    }
}

} // namespace
