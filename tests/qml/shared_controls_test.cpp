/*
 * Loads small QML scenes with the program's shared controls and drives them with synthetic key and
 * mouse events. Each fixture loads one scene in SetUp, so every test starts with fresh items and
 * with counters at zero. The button and face scenes count clicks in properties of their root item,
 * which the tests compare before and after an event; the dialog is judged by the layout of its
 * answers, and the text boxes by focus and content.
 */
#include "tv_qml_fixture.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

using tessaro::testing::TvQmlFixture;

// A clickable key button, one that is only drawn, one for the pointer alone, and a focus button whose
// face sits inside its edge; every click counted, and every key that no button took.
const QByteArray kButtons = R"(
Item {
    id: scene
    width: 800; height: 600
    property int clicks: 0
    property int drawnClicks: 0
    property int presses: 0
    property int pointerClicks: 0
    property int passedUp: 0
    Keys.onPressed: (event) => scene.passedUp++

    KeyButton {
        objectName: "clickable"
        x: 40; y: 40; width: 120; height: 40
        onClicked: scene.clicks++
    }
    KeyButton {
        objectName: "drawn"
        clickable: false
        x: 200; y: 40; width: 120; height: 40
        onClicked: scene.drawnClicks++
    }
    KeyButton {
        objectName: "pointerOnly"
        takesKeys: false
        x: 360; y: 40; width: 120; height: 40
        onClicked: scene.pointerClicks++
    }
    FocusButton {
        objectName: "inset"
        x: 40; y: 200; width: 108; height: 50
        inset: 4
        label: "x"
        onPressed: scene.presses++
    }
}
)";

class SharedControlsTest : public TvQmlFixture {
protected:
    // A fatal failure while loading ends SetUp, and GoogleTest then skips the test body, so tests
    // can rely on root being there.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(load(kButtons)); }

    // A property name that the scene lacks also reads as 0, so a misspelt name can let a check for
    // zero pass.
    int count(const char *name) const { return root->property(name).toInt(); }

    // Sends press and release straight to the window. sendEvent returns only after delivery, so
    // the counters can be read right after the call.
    void key(int code)
    {
        // Space carries its character as a real key press would; the other keys are sent without
        // text, even the letter A.
        const QString text = code == Qt::Key_Space ? QStringLiteral(" ") : QString();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &release);
    }
};

// Each key must end in exactly one of two places: the button's click counter, or the root's
// passedUp, which sees only keys that the button left unaccepted. Hence the expected 1 - clicks:
// Return gives 1 click and 0 passed up, A gives 0 and 1. Focus is set once, so the test also needs
// the keys to leave it where it is.
TEST_F(SharedControlsTest, ActivationKeysClickAndOtherKeysPassUp)
{
    struct Case {
        int key;
        int clicks;
    };
    const Case cases[] = {{Qt::Key_Return, 1}, {Qt::Key_Enter, 1}, {Qt::Key_Space, 1}, {Qt::Key_A, 0}, {Qt::Key_Escape, 0}};
    item(QStringLiteral("clickable"))->forceActiveFocus();
    for (const Case &c : cases) {
        const int before = count("clicks");
        const int passedBefore = count("passedUp");
        key(c.key);
        EXPECT_EQ(count("clicks") - before, c.clicks) << c.key;
        EXPECT_EQ(count("passedUp") - passedBefore, 1 - c.clicks) << c.key;
    }
}

// Focus is forced onto the button although Tab skips it, so that Return really arrives there. The
// single count in passedUp then shows that the key went through the button to the scene, rather
// than being swallowed.
TEST_F(SharedControlsTest, ADrawnButtonTakesNoTabStopClickOrKey)
{
    QQuickItem *drawn = item(QStringLiteral("drawn"));
    EXPECT_FALSE(drawn->activeFocusOnTab());
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(drawn));
    drawn->forceActiveFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(count("drawnClicks"), 0);
    EXPECT_EQ(count("passedUp"), 1);
}

// The click count has to be 1 after the mouse click and still 1 after Return, which instead turns
// up in passedUp.
TEST_F(SharedControlsTest, APointerOnlyButtonTakesTheClickButNoTabStopOrKey)
{
    QQuickItem *pointerOnly = item(QStringLiteral("pointerOnly"));
    EXPECT_FALSE(pointerOnly->activeFocusOnTab());
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(pointerOnly));
    EXPECT_EQ(count("pointerClicks"), 1);
    pointerOnly->forceActiveFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(count("pointerClicks"), 1);
    EXPECT_EQ(count("passedUp"), 1);
}

// The button starts at (40, 200) and its face is inset by 4, so the click at (42, 202) lands in
// the margin.
TEST_F(SharedControlsTest, TheMarginAroundAnInsetFaceStillTakesTheClick)
{
    QQuickItem *inset = item(QStringLiteral("inset"));
    // Two pixels in from the corner: outside the face, inside the button.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, inset->mapToScene(QPointF(2, 2)).toPoint());
    EXPECT_EQ(count("presses"), 1);
}

// Faces under one PointerFaces, as a long list's cards are: one alone, and a clickable card holding a
// face that is only drawn and a clickable one, in a row that is no face.
const QByteArray kSharedPointer = R"(
Item {
    id: scene
    width: 800; height: 600
    property int firstClicks: 0
    property int cardClicks: 0
    property int nestedClicks: 0
    property int drawnClicks: 0
    Column {
        y: 20
        spacing: 20
        KeyFace { objectName: "first"; width: 120; height: 40; onClicked: scene.firstClicks++ }
        KeyFace {
            objectName: "card"
            width: 400; height: 80
            onClicked: scene.cardClicks++
            Row {
                x: 20; y: 20; spacing: 20
                KeyFace { objectName: "drawn"; clickable: false; width: 120; height: 40; onClicked: scene.drawnClicks++ }
                KeyFace { objectName: "nested"; width: 120; height: 40; onClicked: scene.nestedClicks++ }
            }
        }
    }
    PointerFaces { objectName: "pointer"; anchors.fill: parent }
}
)";

// Both helpers look things up by name: count() reads a counter on the root, hovered() the state of
// one face.
class SharedPointerTest : public TvQmlFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(load(kSharedPointer)); }

    int count(const char *name) const { return root->property(name).toInt(); }
    bool hovered(const char *name) const { return item(QString::fromLatin1(name))->property("hovered").toBool(); }
};

// Visits six points in one scene without a reset, so a face must also lose its hover when the
// pointer moves on. At each point all four faces and all four counters are checked, which catches
// a click that reaches both a nested face and the card around it.
TEST_F(SharedPointerTest, TheInnermostClickableFaceUnderThePointerAloneIsHoveredAndClicked)
{
    struct Case {
        const char *where;
        QPoint at;
        const char *face; // the one hovered and clicked, or none
    };
    QQuickItem *nested = item(QStringLiteral("nested"));
    // The first face is 120 wide, so x 200 lies to its right, and y 20 is the middle of its
    // height, above the card.
    const QPoint outside = item(QStringLiteral("first"))->mapToScene(QPointF(200, 20)).toPoint();
    // The drawn face and the row's gap pass the pointer on to the card they lie in.
    const Case cases[] = {
        {"first", centreOf(item(QStringLiteral("first"))), "first"},
        {"nested", centreOf(nested), "nested"},
        {"drawn", centreOf(item(QStringLiteral("drawn"))), "card"},
        {"the row's gap", nested->mapToScene(QPointF(-10, 20)).toPoint(), "card"},
        {"the card's margin", nested->mapToScene(QPointF(140, 0)).toPoint(), "card"},
        {"no face", outside, nullptr},
    };
    // The two arrays run in parallel: the counter at an index belongs to the face at that index.
    // No case expects "drawn", so its counter must stay unchanged throughout.
    const char *const faces[] = {"first", "card", "nested", "drawn"};
    const char *const clicks[] = {"firstClicks", "cardClicks", "nestedClicks", "drawnClicks"};
    for (const Case &c : cases) {
        int before[4];
        for (int i = 0; i < 4; ++i)
            before[i] = count(clicks[i]);
        // The null test comes first, because building a std::string from a null pointer is
        // undefined; without an expected face, all four must be unhovered. Strings are compared by
        // content, as equal literals need not share an address.
        const auto hoveredRight = [&] {
            return std::all_of(std::begin(faces), std::end(faces),
                               [&](const char *face) { return hovered(face) == (c.face && std::string(c.face) == face); });
        };
        QTest::mouseMove(&window, c.at);
        // Hover may change only after further events have run, so it is polled for up to two
        // seconds before the click.
        EXPECT_TRUE(QTest::qWaitFor(hoveredRight, 2000)) << "the hovered faces with the pointer over " << c.where;
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, c.at);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(count(clicks[i]) - before[i], c.face && std::string(c.face) == faces[i] ? 1 : 0)
                << clicks[i] << " after a click on " << c.where;
    }
}

// Only the press is sent, without a release, so the click has to come from the press itself.
TEST_F(SharedPointerTest, AFaceStillClicksByKeysWithoutHandlersOfItsOwn)
{
    QQuickItem *nested = item(QStringLiteral("nested"));
    EXPECT_TRUE(nested->activeFocusOnTab());
    nested->forceActiveFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    EXPECT_EQ(count("nestedClicks"), 1);
}

// A question dialog of three answers; the middle one can go, and the card can narrow.
const QByteArray kQuestion = R"(
Item {
    width: 800; height: 600
    property alias dialog: dialog
    QuestionDialog {
        id: dialog
        objectName: "question"
        card.width: 400
        message: "?"
        actionsName: "answers"
        FocusButton { objectName: "first"; label: "first"; minimumWidth: 100 }
        FocusButton { objectName: "middle"; label: "middle"; minimumWidth: 100 }
        FocusButton { objectName: "last"; label: "last"; minimumWidth: 100 }
    }
}
)";

// Opens the dialog for every test and keeps a plain pointer to it; the loaded scene owns the
// object.
class QuestionDialogTest : public TvQmlFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load(kQuestion));
        dialog = root->property("dialog").value<QObject *>();
        ASSERT_NE(dialog, nullptr);
        // open() is called by name through the meta-object, which returns false if the dialog has
        // no such method.
        ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "open"));
        // The answers may not be in the window right after opening, and the tests use inOverlay()
        // without a null check, so SetUp waits for them.
        ASSERT_TRUE(QTest::qWaitFor([&] { return inOverlay("answers") != nullptr; }));
    }

    // Searches from the window's content item instead of root, because the items of an open popup
    // hang in the window's overlay.
    QQuickItem *inOverlay(const char *name) const { return find(window.contentItem(), QString::fromLatin1(name)); }

    QObject *dialog = nullptr;
};

// The card loses 24 px on each side: 400 leaves 352, enough for three answers (316); 300 leaves
// 252, too little for three but enough for two (208); 240 leaves 192, too little even for two.
// When a row does not fit, the expected count drops straight to 1, so three answers at 300 go to
// one column, not two.
TEST_F(QuestionDialogTest, AnswersShareOneRowWhileTheyFitAndStackOtherwise)
{
    struct Case {
        qreal cardWidth;
        bool middleShown;
        int columns;
    };
    // Inside the card's 24 px edges: three answers need 316 px, two 208 px.
    const Case cases[] = {{400, true, 3}, {400, false, 2}, {300, true, 1}, {300, false, 2}, {240, false, 1}};
    for (const Case &c : cases) {
        // The cases share one open dialog, so each sets both the width and the middle answer's
        // visibility, and the layout has to change in both directions.
        dialog->property("card").value<QObject *>()->setProperty("width", c.cardWidth);
        inOverlay("middle")->setVisible(c.middleShown);
        QQuickItem *answers = inOverlay("answers");
        EXPECT_EQ(answers->property("columns").toInt(), c.columns) << c.cardWidth << ' ' << c.middleShown;
        const bool oneRow = c.columns > 1;
        // Positions are assigned when the layout is polished, so a polish is requested and a frame
        // rendered before the y values are read.
        answers->polish();
        QCoreApplication::processEvents();
        renderFrame();
        // The first and last answers are compared because the middle one may be hidden; equal y
        // values mean one row.
        EXPECT_EQ(inOverlay("first")->y() == inOverlay("last")->y(), oneRow) << c.cardWidth << ' ' << c.middleShown;
    }
}

} // namespace

// A one-line field with its icon, a box of several lines and another field, in the mirrored layout of
// the program.
const QByteArray kTextBoxes = R"(
Item {
    width: 800; height: 600
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    Column {
        x: 40; y: 40; width: 400; spacing: 12
        AccountField { objectName: "before"; width: parent.width; icon: "assets/icons/ic_key.svg" }
        LinesBox { objectName: "lines"; width: parent.width; height: 100 }
        AccountField { objectName: "after"; width: parent.width; icon: "assets/icons/ic_key.svg"; secret: true }
    }
}
)";

class TextBoxesTest : public TvQmlFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(load(kTextBoxes)); }

    // Searches inside the named field, since more than one field in the scene holds an item called
    // "input".
    QQuickItem *input(const char *field) { return find(item(QString::fromLatin1(field)), QStringLiteral("input")); }
    QString text(const char *box) { return item(QString::fromLatin1(box))->property("text").toString(); }
    // Sends one key click per character to the window, so the text goes to whichever item has the
    // focus.
    void type(const char *keys)
    {
        for (; *keys; ++keys)
            QTest::keyClick(&window, *keys);
    }
};

// Walks the focus through the column: lines to "after", back to lines, on to "before", and back to
// lines. Mirroring the layout must not change this order. The text is compared again at the end,
// since a Tab could move the focus and still leave a character behind.
TEST_F(TextBoxesTest, EnterAddsALineAndTabAndShiftTabLeaveTheBoxInThePageOrder)
{
    QQuickItem *lines = item(QStringLiteral("lines"));
    lines->forceActiveFocus();
    type("a");
    QTest::keyClick(&window, Qt::Key_Return);
    type("b");
    EXPECT_EQ(text("lines"), QStringLiteral("a\nb"));

    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(input("after")->hasActiveFocus()) << "Tab stayed in the box";
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(lines->hasActiveFocus()) << "Shift+Tab from the next field comes back";
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(input("before")->hasActiveFocus()) << "Shift+Tab stayed in the box";
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(lines->hasActiveFocus());
    EXPECT_EQ(text("lines"), QStringLiteral("a\nb")) << "no tab was typed";
}

TEST_F(TextBoxesTest, AClickAnywhereInAFieldsFrameTypesIntoIt)
{
    QQuickItem *field = item(QStringLiteral("after"));
    QQuickItem *icon = nullptr;
    for (QQuickItem *child : field->childItems()) {
        // Matches the start of the class name, as QML types get a generated suffix, and looks only
        // at the field's direct children.
        if (QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("SvgIcon")))
            icon = child;
    }
    // Has to be fatal, because the cases below dereference the icon.
    ASSERT_NE(icon, nullptr);
    struct Case {
        const char *where;
        QPointF at;
    };
    const qreal middle = field->height() / 2;
    // Points are in the field's own coordinates. The icon's position is asked of the item itself,
    // so the test does not depend on the side where the mirrored layout puts it.
    const Case cases[] = {
        {"10 px inside the left edge", {10, middle}},
        {"4 px inside the right edge", {field->width() - 4, middle}},
        {"on the icon", icon->mapToItem(field, QPointF(icon->width() / 2, icon->height() / 2))},
        {"4 px below the top, in the middle", {field->width() / 2, 4}},
        {"4 px above the bottom, at the left", {20, field->height() - 4}},
    };
    QString typed;
    for (const Case &c : cases) {
        // Moves the focus out of the field before each click; if a click fails to bring it back,
        // the 7 lands in the box of several lines and the last check finds it there.
        item(QStringLiteral("lines"))->forceActiveFocus();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, field->mapToScene(c.at).toPoint());
        type("7");
        // Grows with every case whether or not the click worked, so the expected lengths run from
        // 1 to 5, and one missed click makes the later cases fail as well.
        typed += u'7';
        EXPECT_EQ(text("after").size(), typed.size()) << c.where;
    }
    EXPECT_EQ(text("lines"), QString());
}
