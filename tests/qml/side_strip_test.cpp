#include "tv_qml_fixture.h"

#include <QWheelEvent>

#include <string>

namespace {

using tessaro::testing::TvQmlFixture;

// A mirrored page that scrolls up and down, holding the two shapes of a strip, each of twelve chips
// 90 wide (the first is named first) and wider than the page, and a row of two chips that fits.
const QByteArray kPage = R"(
Flickable {
    id: page
    objectName: "page"
    anchors.fill: parent
    contentWidth: width
    contentHeight: 2000
    boundsBehavior: Flickable.StopAtBounds
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    component Chip: Rectangle {
        required property int index
        objectName: index === 0 ? "first" : "chip" + index
        width: 90
        height: 40
        color: "grey"
    }

    Column {
        y: 100
        width: page.width
        spacing: 20

        SideRow {
            objectName: "row"
            width: parent.width
            height: 60
            inset: 10
            spacing: 7
            Repeater {
                model: 12
                Chip {}
            }
        }
        SideList {
            objectName: "list"
            width: parent.width
            height: 60
            spacing: 7
            model: 12
            delegate: Chip {}
        }
        SideRow {
            objectName: "short"
            width: parent.width
            height: 60
            Repeater {
                model: 2
                Chip {}
            }
        }
    }
}
)";

class SideStripTest : public TvQmlFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(load(kPage)); }

    [[nodiscard]] static double contentX(const QQuickItem *strip) { return strip->property("contentX").toDouble(); }
    [[nodiscard]] double pageY() const { return root->property("contentY").toDouble(); }
    // The content position that shows the strip's right end.
    [[nodiscard]] static double rightEnd(const QQuickItem *strip)
    {
        return strip->property("originX").toDouble() + strip->property("contentWidth").toDouble() - strip->width();
    }

    // The strip's first chip, on screen whole, against the strip's right end but for the inset.
    void expectFirstWholeAtRight(QQuickItem *strip, double inset)
    {
        QQuickItem *first = find(strip, QStringLiteral("first"));
        ASSERT_NE(first, nullptr);
        const QRectF shown = strip->mapRectToScene(strip->boundingRect());
        const QRectF chip = first->mapRectToScene(first->boundingRect());
        EXPECT_TRUE(shown.contains(chip)) << "the first chip is cut: " << chip.x() << " of " << shown.width();
        EXPECT_NEAR(chip.right(), shown.right() - inset, 0.5);
    }

    // A notch of the wheel over the item's centre, as a mouse sends it: `angle` (0, -120) turned down,
    // (120, 0) to the left.
    void wheel(const QQuickItem *over, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        wheelAt(over->mapToScene(QPointF(over->width() / 2, over->height() / 2)), angle, modifiers);
    }
    void wheelAt(QPointF at, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWheelEvent event(at, window.mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        // The Flickables read the speed of the wheel from the times of its notches: these come as from
        // a wheel turned briskly, whatever the machine's load.
        clock += 16;
        event.setTimestamp(clock);
        QCoreApplication::sendEvent(&window, &event);
    }

    // Waits until the Flickable stands still.
    static void settle(QQuickItem *flickable)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !flickable->property("moving").toBool(); }, 5000));
    }

    ulong clock = 1000;
};

// At every width the first chip shows whole at the right; once the user moved the strip, a new width
// leaves it where it was put, until it is back at its right end or its chips fit, which lie against the
// right.
TEST_F(SideStripTest, AStripRestsAtItsRightEndUntilItIsMoved)
{
    for (const char *name : {"row", "list"}) {
        SCOPED_TRACE(name);
        QQuickItem *strip = item(QString::fromLatin1(name));
        const double inset = strip->property("inset").isValid() ? 10 : 0;
        for (const int width : {700, 380, 900, 500}) {
            SCOPED_TRACE(width);
            window.resize(width, 600);
            ASSERT_TRUE(QTest::qWaitFor([&] { return strip->width() == width; }));
            renderFrame();
            ASSERT_GT(strip->property("contentWidth").toDouble(), width) << "the strip must be wider than the page";
            expectFirstWholeAtRight(strip, inset);
        }

        strip->setProperty("contentX", contentX(strip) - 200);
        window.resize(450, 600);
        renderFrame();
        EXPECT_LT(contentX(strip), rightEnd(strip) - 150) << "the strip went back to its start";
        strip->setProperty("contentX", rightEnd(strip));
        window.resize(400, 600);
        renderFrame();
        expectFirstWholeAtRight(strip, inset);

        strip->setProperty("contentX", strip->property("originX"));
        window.resize(1300, 600);
        renderFrame();
        ASSERT_LT(strip->property("contentWidth").toDouble(), 1300 + 2 * inset) << "the chips must fit";
        expectFirstWholeAtRight(strip, inset);
        window.resize(500, 600);
        renderFrame();
        expectFirstWholeAtRight(strip, inset);
    }
}

// Turned down (with Shift too) or to the left, the wheel moves a strip on toward its left end while
// the page stands. The page takes the turn instead where the strip cannot move: up at its right end,
// on at its left end, over a row that fits, and while the page is still moving from a turn before.
TEST_F(SideStripTest, TheWheelMovesAStripWhereItCanMoveAndElseThePage)
{
    struct Turn {
        const char *name;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
    };
    const Turn onward[] = {
        {"down", {0, -120}, Qt::NoModifier},
        {"down with Shift", {0, -120}, Qt::ShiftModifier},
        {"to the left", {120, 0}, Qt::NoModifier},
    };
    window.resize(700, 600);
    renderFrame();
    for (const char *name : {"row", "list"}) {
        QQuickItem *strip = item(QString::fromLatin1(name));
        const double start = contentX(strip);
        root->setProperty("contentY", 50);
        for (const Turn &turn : onward) {
            SCOPED_TRACE(std::string(name) + ", " + turn.name);
            strip->setProperty("contentX", start);
            wheel(strip, turn.angle, turn.modifiers);
            ASSERT_TRUE(QTest::qWaitFor([&] { return contentX(strip) < start - 20; }, 3000)) << "the strip did not move";
            ASSERT_NO_FATAL_FAILURE(settle(strip));
            EXPECT_EQ(pageY(), 50) << "the page moved too";
        }

        SCOPED_TRACE(name);
        strip->setProperty("contentX", start);
        wheel(strip, {0, 120});
        ASSERT_TRUE(QTest::qWaitFor([&] { return pageY() < 50; }, 3000)) << "the page did not take the wheel up";
        ASSERT_NO_FATAL_FAILURE(settle(root.get()));
        EXPECT_EQ(contentX(strip), start);

        const double leftEnd = strip->property("originX").toDouble();
        strip->setProperty("contentX", leftEnd);
        const double pageBefore = pageY();
        wheel(strip, {0, -120});
        ASSERT_TRUE(QTest::qWaitFor([&] { return pageY() > pageBefore; }, 3000)) << "the page did not take the wheel on";
        ASSERT_NO_FATAL_FAILURE(settle(root.get()));
        EXPECT_EQ(contentX(strip), leftEnd);
    }

    root->setProperty("contentY", 0);
    QQuickItem *fits = item(QStringLiteral("short"));
    const double rests = contentX(fits);
    wheel(fits, {0, -120});
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageY() > 0; }, 3000)) << "the page did not take the wheel over the row that fits";
    EXPECT_EQ(contentX(fits), rests);
    ASSERT_NO_FATAL_FAILURE(settle(root.get()));

    // One notch over the page below the strips, the next over a strip while the page still moves.
    QQuickItem *strip = item(QStringLiteral("row"));
    strip->setProperty("contentX", rightEnd(strip));
    const double pageBefore = pageY();
    wheelAt(QPointF(350, 550), {0, -120});
    ASSERT_TRUE(root->property("movingVertically").toBool());
    wheel(strip, {0, -120});
    ASSERT_NO_FATAL_FAILURE(settle(root.get()));
    EXPECT_GT(pageY() - pageBefore, 73) << "the second notch was lost: one alone moves the page 72";
    EXPECT_EQ(contentX(strip), rightEnd(strip)) << "the strip caught the page's wheel";
}

} // namespace
