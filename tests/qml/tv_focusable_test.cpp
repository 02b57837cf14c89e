/*
 * Loads small QML scenes into a window, drives their TvFocusable tiles with key and mouse events,
 * and checks selects, key handling, hover look and focus. The scenes' handlers write what happens
 * into properties of the root item, which the tests read back after sending input. Key tests first
 * give a tile the active focus, because key events sent to the window go to the item that holds
 * it. The tracker tests register a ContentFocusTracker with the engine before loading, then move
 * focus between tiles and ask the tracker to restore it.
 */
#include "core/tv/engine_services.h"
#include "core/tv/content_focus_tracker.h"
#include "tv_qml_fixture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

namespace {

using tessaro::ContentFocusTracker;
using tessaro::testing::TvQmlFixture;

// Two tiles with and without a select action, a counter for every callback and one for keys that
// left the tiles unhandled.
const QByteArray kTiles = R"(
Item {
    id: scene
    width: 800; height: 600
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    property int selects: 0
    property int hookCalls: 0
    property var hookPhases: []
    property int hookAnswer: TvFocusableState.Ignored
    property int passedUp: 0
    property var hovers: []
    Keys.onPressed: (event) => scene.passedUp++

    TvFocusable {
        objectName: "action"
        x: 40; y: 40; width: 200; height: 120
        selectHandler: () => scene.selects++
        keyHandler: (event, node) => {
            scene.hookCalls++
            scene.hookPhases.push(event.phase)
            return scene.hookAnswer
        }
        onHoverChanged: (hovering) => scene.hovers.push(hovering)
    }
    TvFocusable {
        objectName: "plain"
        x: 400; y: 40; width: 200; height: 120
        keyHandler: (event, node) => { scene.hookCalls++; return TvFocusableState.Handled }
    }
}
)";

// Loads kTiles anew for each test, so the counters start at 0 and hookAnswer at Ignored. A fatal
// failure in SetUp makes GoogleTest skip the test body, so the tests here can rely on root and the
// scene.
class TvFocusableTest : public TvQmlFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(load(kTiles)); }

    // A property name that does not exist also reads as 0, so a misspelt name would satisfy an
    // expectation of zero.
    int count(const char *name) const { return root->property(name).toInt(); }

    // Builds the event by hand to control the auto-repeat flag and to send a press or a release
    // alone. sendEvent delivers before it returns, so the counters can be read straight afterwards
    // without waiting.
    void send(QEvent::Type type, int key, bool autoRepeat = false)
    {
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
        QCoreApplication::sendEvent(&window, &event);
    }
};

struct KeyCase {
    const char *name;
    QEvent::Type type;
    int key;
    bool autoRepeat;
    // Expected number of selects after this single event on a fresh scene.
    int selects;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase.
void PrintTo(const KeyCase &c, std::ostream *out)
{
    *out << c.name;
}

class ActivationKeys : public TvFocusableTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ActivationKeys, SelectOnlyWhenGoingDownOrRepeating)
{
    // hookAnswer is still Ignored here, so the hook counts the event and leaves the decision to
    // the tile's own activation.
    const KeyCase &c = GetParam();
    QQuickItem *action = item(QStringLiteral("action"));
    action->forceActiveFocus();
    send(c.type, c.key, c.autoRepeat);
    EXPECT_EQ(count("selects"), c.selects);
    // The hook sees every event first, whatever it is.
    EXPECT_EQ(count("hookCalls"), 1);
}

// The repeat cases come without an earlier press and still expect one select: a repeat activates
// by itself and needs no remembered key state. The names become part of the test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, ActivationKeys,
    ::testing::Values(KeyCase{"ReturnDown", QEvent::KeyPress, Qt::Key_Return, false, 1},
                      KeyCase{"ReturnRepeat", QEvent::KeyPress, Qt::Key_Return, true, 1},
                      KeyCase{"ReturnUp", QEvent::KeyRelease, Qt::Key_Return, false, 0},
                      KeyCase{"KeypadEnterDown", QEvent::KeyPress, Qt::Key_Enter, false, 1},
                      KeyCase{"SelectDown", QEvent::KeyPress, Qt::Key_Select, false, 1},
                      KeyCase{"SpaceDown", QEvent::KeyPress, Qt::Key_Space, false, 1},
                      KeyCase{"SpaceRepeat", QEvent::KeyPress, Qt::Key_Space, true, 1},
                      KeyCase{"SpaceUp", QEvent::KeyRelease, Qt::Key_Space, false, 0},
                      KeyCase{"LetterDown", QEvent::KeyPress, Qt::Key_A, false, 0},
                      KeyCase{"EscapeDown", QEvent::KeyPress, Qt::Key_Escape, false, 0}),
    [](const ::testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

// Eight events go in, but the hook records five phases: the press, three repeated presses and the
// final release. The repeated releases are not reported, otherwise KeyUp would show up in the
// middle of the hold. Selects come from the first press and the three repeats, 1 + 3 = 4. The
// passedUp counter hangs on Keys.onPressed, so it would show an escaped press but not a release.
TEST_F(TvFocusableTest, HoldingEnterSelectsOnDownAndEveryRepeatButNotOnRelease)
{
    item(QStringLiteral("action"))->forceActiveFocus();
    send(QEvent::KeyPress, Qt::Key_Return);
    // X11 pairs every repeated press with a repeated release: neither ends the key.
    for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, Qt::Key_Return, true);
        send(QEvent::KeyPress, Qt::Key_Return, true);
    }
    send(QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(count("selects"), 4);
    EXPECT_EQ(root->property("hookPhases").toList(),
              (QVariantList{0, 1, 1, 1, 2})); // KeyDown, KeyRepeat × 3, KeyUp
    // Handled keys stop at the tile; the release was not handled and went on.
    EXPECT_EQ(count("passedUp"), 0);
}

TEST_F(TvFocusableTest, HookAnswerDecidesWhetherActivationRuns)
{
    struct Case {
        int answer;
        int selects;
        int passedUp;
    };
    // With answer 0 the tile activates and consumes the key, giving one select and nothing passed
    // up. Answers 1 and 2 both stop the select, and the key still does not reach the scene.
    const std::vector<Case> cases{{0, 1, 0}, {1, 0, 0}, {2, 0, 0}}; // Ignored, Handled, SkipRemainingHandlers
    item(QStringLiteral("action"))->forceActiveFocus();
    for (const Case &c : cases) {
        // The cases share one scene, so both counters go back to 0 before the next answer is
        // tried.
        root->setProperty("selects", 0);
        root->setProperty("passedUp", 0);
        root->setProperty("hookAnswer", c.answer);
        send(QEvent::KeyPress, Qt::Key_Return);
        EXPECT_EQ(count("selects"), c.selects) << "answer " << c.answer;
        EXPECT_EQ(count("passedUp"), c.passedUp) << "answer " << c.answer;
    }
    // An ignored key that is no activation key goes on to the enclosing handlers.
    root->setProperty("hookAnswer", 0);
    // passedUp is still 0 from the last case, so the 1 expected below comes from this key alone.
    send(QEvent::KeyPress, Qt::Key_A);
    EXPECT_EQ(count("passedUp"), 1);
}

// The plain tile has a keyHandler that would count the call and return Handled, but no
// selectHandler. hookCalls staying at 0 and both keys reaching the scene show that the missing
// action switches the hook off too. The tile still takes the active look when it has focus.
TEST_F(TvFocusableTest, WithoutActionNoKeysNoHookAndNoFocusOnClick)
{
    QQuickItem *plain = item(QStringLiteral("plain"));
    QQuickItem *action = item(QStringLiteral("action"));
    action->forceActiveFocus();
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(plain));
    EXPECT_TRUE(action->hasActiveFocus());

    // It can still hold focus (arrow keys bring it there); keys then pass it by untouched.
    plain->forceActiveFocus();
    send(QEvent::KeyPress, Qt::Key_Return);
    send(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(count("hookCalls"), 0);
    EXPECT_EQ(count("selects"), 0);
    EXPECT_EQ(count("passedUp"), 2);
    EXPECT_TRUE(plain->property("active").toBool());
}

// Press and release are sent separately so the state between them can be checked: focus moves on
// the press, the select waits for the release.
TEST_F(TvFocusableTest, PressFocusesAndCompletedClickSelects)
{
    QQuickItem *action = item(QStringLiteral("action"));
    item(QStringLiteral("plain"))->forceActiveFocus();
    const QPoint centre = centreOf(action);
    QTest::mousePress(&window, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(action->hasActiveFocus());
    EXPECT_EQ(count("selects"), 0);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centre);
    EXPECT_EQ(count("selects"), 1);
}

TEST_F(TvFocusableTest, HoverShowsActiveLookWithoutMovingFocus)
{
    QQuickItem *action = item(QStringLiteral("action"));
    QQuickItem *plain = item(QStringLiteral("plain"));
    plain->forceActiveFocus();
    // The first move only brings the pointer into the window.
    QTest::mouseMove(&window, QPoint(5, 5));
    QTest::mouseMove(&window, centreOf(action));
    // Hover may be updated after the mouse move returns, so this runs the event loop until the
    // look changes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return action->property("active").toBool(); }));
    EXPECT_TRUE(plain->hasActiveFocus());
    EXPECT_FALSE(action->hasActiveFocus());

    // Focus and hover both hold: losing one keeps the look until the other ends.
    action->forceActiveFocus();
    // The pointer still rests on the action tile, so hover alone has to keep it active here.
    plain->forceActiveFocus();
    EXPECT_TRUE(action->property("active").toBool());
    action->forceActiveFocus();
    QTest::mouseMove(&window, QPoint(780, 580));
    // Waits on the hover list because active cannot signal the end of the hover: focus keeps it
    // true. Two entries mean one enter and one leave.
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->property("hovers").toList().size() == 2; }));
    EXPECT_TRUE(action->property("active").toBool());
    plain->forceActiveFocus();
    EXPECT_FALSE(action->property("active").toBool());
    // Exactly one true and one false: the focus changes in between must not be reported as hover
    // changes.
    EXPECT_EQ(root->property("hovers").toList(), (QVariantList{true, false}));
}

// The tile spans x 40 to 240 and y 40 to 160, so a release at (300, 300) is off it. The press has
// already moved focus by then, and that stays even though no select follows.
TEST_F(TvFocusableTest, NoSelectForAReleaseOffTheTileOrAPressHeldPastTheLongPress)
{
    QQuickItem *action = item(QStringLiteral("action"));
    const QPoint centre = centreOf(action);
    QTest::mousePress(&window, Qt::LeftButton, {}, centre);
    QTest::mouseMove(&window, QPoint(300, 300));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_TRUE(action->hasActiveFocus());
    EXPECT_EQ(count("selects"), 0);

    const int longPress = QGuiApplication::styleHints()->mousePressAndHoldInterval();
    QTest::mousePress(&window, Qt::LeftButton, {}, centre);
    // The last argument delays the release. With an interval of 800 ms, for example, it comes
    // after 900 ms and no longer counts as a click. Reading the interval from the style hints
    // keeps the test in step with the platform.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centre, longPress + 100);
    EXPECT_EQ(count("selects"), 0);

    // A quick second click is a click too.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, centre);
    // A double click contains two complete clicks, so the count goes from 0 to 2; the right click
    // after it must leave it there.
    EXPECT_EQ(count("selects"), 2);
    QTest::mouseClick(&window, Qt::RightButton, {}, centre);
    EXPECT_EQ(count("selects"), 2);
}

// A tile inside a panel that reacts to the pointer over it, as the rail does.
const QByteArray kHoverLayers = R"(
Item {
    width: 800; height: 600
    Item {
        objectName: "panel"
        x: 100; y: 100; width: 400; height: 300
        HoverHandler { id: panelHover }
        property alias hovered: panelHover.hovered
        TvFocusable {
            objectName: "tile"
            x: 50; y: 50; width: 200; height: 100
            selectHandler: () => {}
        }
    }
}
)";

// In scene coordinates the panel covers (100, 100) to (500, 400) and the tile (150, 150) to (350,
// 250). The point (120, 120) is therefore in the panel alone, and (700, 500) is outside both. The
// tile is never given focus, so its active look follows the pointer.
TEST_F(TvQmlFixture, HoverOverATileStillReachesWhatHoldsIt)
{
    ASSERT_NO_FATAL_FAILURE(load(kHoverLayers));
    QQuickItem *tile = item(QStringLiteral("tile"));
    QQuickItem *panel = item(QStringLiteral("panel"));
    QTest::mouseMove(&window, QPoint(5, 5));
    QTest::mouseMove(&window, centreOf(tile));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile->property("active").toBool(); }));
    EXPECT_TRUE(panel->property("hovered").toBool());

    // Out of the tile, still over the panel.
    QTest::mouseMove(&window, QPoint(120, 120));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tile->property("active").toBool(); }));
    EXPECT_TRUE(panel->property("hovered").toBool());
    QTest::mouseMove(&window, QPoint(700, 500));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->property("hovered").toBool(); }));
}

const QByteArray kTracked = R"(
Item {
    width: 800; height: 600
    TvFocusable { objectName: "first"; width: 100; height: 100; trackContent: true }
    TvFocusable { objectName: "second"; x: 200; width: 100; height: 100; trackContent: true }
    TvFocusable { objectName: "untracked"; x: 400; width: 100; height: 100 }
}
)";

TEST_F(TvQmlFixture, TrackerKeepsLastTrackedTileAndForgetsDestroyedOne)
{
    ContentFocusTracker tracker;
    // Done before the load so that the tracker is in place by the time the tiles exist. The
    // tracker remains a local object of the test.
    tessaro::setEngineService(engine, &tracker);
    ASSERT_NO_FATAL_FAILURE(load(kTracked));
    QQuickItem *first = item(QStringLiteral("first"));
    QQuickItem *second = item(QStringLiteral("second"));
    QQuickItem *untracked = item(QStringLiteral("untracked"));

    first->forceActiveFocus();
    second->forceActiveFocus();
    untracked->forceActiveFocus();
    // Focus went first, second, untracked. The untracked tile neither replaces nor clears the
    // remembered one, so second is still the last node.
    EXPECT_EQ(tracker.lastNode(), second);
    tracker.restore();
    EXPECT_TRUE(second->hasActiveFocus());

    untracked->forceActiveFocus();
    // Deleted directly, so the tile is gone before the next line. The tracker must then report
    // null, and restore must leave focus where it is.
    delete second;
    EXPECT_EQ(tracker.lastNode(), nullptr);
    tracker.restore();
    EXPECT_TRUE(untracked->hasActiveFocus());
}

// Tries one obstacle at a time: hidden, disabled, then taken out of the window. Each is undone
// before the next, so a refusal has a single cause. In all three cases focus must stay on the
// untracked tile.
TEST_F(TvQmlFixture, TrackerRestoresOnlyATileThatCanTakeFocus)
{
    ContentFocusTracker tracker;
    tessaro::setEngineService(engine, &tracker);
    ASSERT_NO_FATAL_FAILURE(load(kTracked));
    QQuickItem *first = item(QStringLiteral("first"));
    QQuickItem *untracked = item(QStringLiteral("untracked"));
    first->forceActiveFocus();
    untracked->forceActiveFocus();

    first->setVisible(false);
    tracker.restore();
    EXPECT_TRUE(untracked->hasActiveFocus());
    first->setVisible(true);
    first->setEnabled(false);
    tracker.restore();
    EXPECT_TRUE(untracked->hasActiveFocus());
    first->setEnabled(true);
    first->setParentItem(nullptr); // out of the window, still alive
    tracker.restore();
    EXPECT_TRUE(untracked->hasActiveFocus());
}

// The hidden tile is not invisible by its own property but through its parent, so this covers
// inherited visibility. The late tile comes from a Loader that starts inactive, so it can appear
// after another tile already has focus.
TEST_F(TvQmlFixture, AutofocusAfterFirstFrameOnlyWhereFocusCanGo)
{
    ASSERT_NO_FATAL_FAILURE(load(R"(
Item {
    width: 800; height: 600
    TvFocusable { objectName: "other"; width: 100; height: 100 }
    Item { visible: false; TvFocusable { objectName: "hidden"; width: 100; height: 100; autofocus: true } }
    Loader {
        objectName: "loader"
        active: false
        sourceComponent: TvFocusable { objectName: "late"; width: 100; height: 100; autofocus: true }
    }
}
)"));
    QQuickItem *other = item(QStringLiteral("other"));
    other->forceActiveFocus();
    // Autofocus acts after a frame, so one has to be rendered before unchanged focus says anything
    // about the hidden tile.
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    EXPECT_TRUE(other->hasActiveFocus());

    item(QStringLiteral("loader"))->setProperty("active", true);
    QQuickItem *late = item(QStringLiteral("late"));
    ASSERT_NE(late, nullptr);
    // Not at once: only after the frame.
    EXPECT_TRUE(other->hasActiveFocus());
    // Waiting lets the next frame come, after which the new tile takes focus away from the other
    // one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return late->hasActiveFocus(); }));
}

} // namespace
