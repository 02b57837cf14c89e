// The navigators of the composition root over a StackView: pages by route name, waiting on a page,
// and what happens to a name or arguments that do not fit.
#include "app/navigation/navigator.h"

#include "qml/tv_qml_fixture.h"
#include "unit/api/service_fixture.h"

#include <QCoroTask>

#include <optional>

namespace tessaro::testing {
namespace {

// Names a page route that requires a text argument called title, so the tests can tell pages of
// the same kind apart by their titles.
const QString kTab = QStringLiteral("placeholderTab");

// Builds the one argument kTab and the placeholder dialog are opened with here, for example
// {"title": "first"}.
QVariantMap titled(const char *title)
{
    return {{QStringLiteral("title"), QString::fromLatin1(title)}};
}

// The root navigator over a StackView of its own, as Main.qml hands it over.
class NavigatorTest : public TvQmlFixture {
protected:
    void SetUp() override
    {
        // The services go to the engine before the scene loads, because the StackView's completion
        // handler reads AppServices. Until that handler has run, the navigator has no stack to
        // push on.
        services.reset(new TestServices(QStringLiteral("http://127.0.0.1:9")));
        services->attach(engine);
        // A fatal failure inside load() would only leave load() itself. The macro ends SetUp too,
        // so no test starts on a half-loaded scene.
        ASSERT_NO_FATAL_FAILURE(load(R"(
import QtQuick.Controls
StackView {
    id: stack
    width: 800; height: 600
    Component.onCompleted: AppServices.rootNavigator.stack = stack
}
)"));
    }

    Navigator &navigator() { return *services->root().rootNavigator(); }
    // Needs a page on the stack: the current page is dereferenced unchecked.
    [[nodiscard]] QString currentTitle() { return navigator().currentPage()->property("title").toString(); }

    // Runs the task to its end in the background and keeps what it answered.
    void watch(QCoro::Task<QVariant> task, std::optional<QVariant> &answer)
    {
        // The lambda writes through a reference, so the optional must outlive the wait. An empty
        // optional means still waiting, while one that holds an invalid QVariant means the wait
        // ended without a result. The navigator is the context object: once it is gone, the
        // callback no longer runs.
        QCoro::connect(std::move(task), &navigator(), [&answer](const QVariant &result) { answer = result; });
    }

    LogWatch log;
};

// The root navigator beside a tile of its own, as the shell's rail stands beside its content.
class NavigatorFocusTest : public NavigatorTest {
protected:
    // Replaces the base SetUp instead of calling it, so only one StackView is ever handed to the
    // navigator. The tile fills x 0 to 100 and the stack begins at x 100, which gives the Left key
    // a neighbour outside the stack to run to.
    void SetUp() override
    {
        services.reset(new TestServices(QStringLiteral("http://127.0.0.1:9")));
        services->attach(engine);
        ASSERT_NO_FATAL_FAILURE(load(R"(
import QtQuick.Controls
Item {
    width: 800; height: 600
    TvFocusable { objectName: "outside"; width: 100; height: 100; selectHandler: () => {} }
    StackView {
        id: stack
        x: 100; width: 700; height: 600
        Component.onCompleted: AppServices.rootNavigator.stack = stack
    }
}
)"));
    }

    [[nodiscard]] bool focusIn(const QQuickItem *page) const
    {
        const QQuickItem *focused = window.activeFocusItem();
        // isAncestorOf() does not count the item itself, hence the separate comparison. No page or
        // no focused item gives false.
        return page && focused && (focused == page || page->isAncestorOf(focused));
    }
};

// Follows one stack through base, top and third. Each step tries to take the keys from the page
// that should hold them: by focus from outside, from a covered page, by an arrow key and by a
// dialog.
TEST_F(NavigatorFocusTest, ThePageOnTopHoldsTheKeysAndThePagesBeneathNone)
{
    QQuickItem *base = navigator().push(kTab, titled("base"));
    ASSERT_NE(base, nullptr);
    QQuickItem *baseTile = base->findChild<QQuickItem *>(QStringLiteral("placeholderFocus"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.activeFocusItem() == baseTile; })) << "its autofocus";

    // Pushed while the focus is outside the navigator, as in a rail beside it.
    item(QStringLiteral("outside"))->forceActiveFocus();
    // The next check does not wait: when push() returns, the new page must already have the focus,
    // even though it was on a tile outside the stack.
    QQuickItem *top = navigator().push(kTab, titled("top"));
    EXPECT_TRUE(focusIn(top));
    EXPECT_FALSE(base->isEnabled()) << "a covered page takes no clicks";

    // A tile of the covered page asks for the focus, as a focus return or an autofocus would.
    baseTile->forceActiveFocus();
    // The focus may come back through the event loop, so this one waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusIn(top); }));
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_TRUE(focusIn(top)) << "an arrow key left the page on top";

    // An open dialog keeps the keys from a page pushed under it until it closes.
    QObject *dialog = navigator().showDialog(QStringLiteral("placeholderDialog"), titled("search"));
    ASSERT_NE(dialog, nullptr);
    // Waits out the opening, so that the item remembered next is the one the open dialog settled
    // on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }));
    const QQuickItem *inDialog = window.activeFocusItem();
    // The push succeeds under the dialog and the stack grows to three pages, but the focused item
    // must be the very same as before.
    QQuickItem *third = navigator().push(kTab, titled("third"));
    EXPECT_EQ(window.activeFocusItem(), inDialog);
    // Closes the dialog and not the page: third is still on the stack and receives the keys.
    navigator().back();
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusIn(third); })) << "the closed dialog left the keys to the page on top";

    // Uncovered, a page takes the keys again.
    navigator().pop();
    navigator().pop();
    EXPECT_TRUE(base->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusIn(base); }));
}

// The depth runs 1, 2, 2 after the replace, 1 after the pop, 1 again after the refused pop, and 1
// after replaceAll.
TEST_F(NavigatorTest, PushReplaceAndPopByRouteName)
{
    QQuickItem *first = navigator().push(kTab, titled("first"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Navigator::holding(first), &navigator()) << "a page knows its navigator";
    ASSERT_NE(navigator().push(kTab, titled("second")), nullptr);
    EXPECT_EQ(navigator().depth(), 2);
    EXPECT_EQ(currentTitle(), QStringLiteral("second"));

    // Third takes the place of second, so the depth stays 2 and the page below is not touched.
    ASSERT_NE(navigator().replace(kTab, titled("third")), nullptr);
    EXPECT_EQ(navigator().depth(), 2);
    EXPECT_EQ(currentTitle(), QStringLiteral("third"));

    navigator().pop();
    EXPECT_EQ(navigator().depth(), 1);
    // Compares pointers and not titles: the page underneath was kept alive, not built anew.
    EXPECT_EQ(navigator().currentPage(), first);
    navigator().pop();
    EXPECT_EQ(navigator().depth(), 1) << "the last page stays";

    // Unlike pop(), this does exchange the last page.
    ASSERT_NE(navigator().replaceAll(kTab, titled("only"), true), nullptr);
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_EQ(currentTitle(), QStringLiteral("only"));
}

// The wait belongs to one particular page, not to whichever page is popped next. The stack goes
// base, picker, above, and only the pop of picker may end it.
TEST_F(NavigatorTest, AWaitEndsWhenItsPageIsPoppedWithTheResult)
{
    navigator().push(kTab, titled("base"));
    std::optional<QVariant> answer;
    watch(navigator().pushAndWait(kTab, titled("picker")), answer);
    // The page is already on the stack when pushAndWait() hands back its task, so it can be read
    // here without running the event loop.
    QQuickItem *picker = navigator().currentPage();

    // A page pushed above the waited one does not end the wait, nor does its pop.
    navigator().push(kTab, titled("above"));
    // This result goes with the page above. Were it delivered to the picker's wait, the optional
    // would hold "not mine" here.
    navigator().pop(QStringLiteral("not mine"));
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(navigator().currentPage(), picker);

    navigator().pop(QStringLiteral("chosen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->toString(), QStringLiteral("chosen"));
}

// Three ways out other than pop(): the whole stack is replaced, the page answers for itself, or
// the page is deleted. The wait must end in all three, or the coroutine behind it would hang, but
// only the page's own answer carries a value.
TEST_F(NavigatorTest, AWaitEndsWhenItsPageGoesAnotherWay)
{
    navigator().push(kTab, titled("base"));
    std::optional<QVariant> replaced;
    watch(navigator().pushAndWait(kTab, titled("replaced")), replaced);
    // Removes base and the waited page together, leaving one page for the next step to push on.
    navigator().replaceAll(kTab, titled("new root"), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return replaced.has_value(); }));
    EXPECT_FALSE(replaced->isValid()) << "no result without a pop";

    std::optional<QVariant> done;
    watch(navigator().pushAndWait(kTab, titled("done")), done);
    // The function returns a plain QObject and creates the attached object if the page has none
    // yet, so C++ gets the same object that QML reaches as Navigator on that page.
    auto *attached = qobject_cast<NavigatorAttached *>(qmlAttachedPropertiesObject<Navigator>(navigator().currentPage()));
    ASSERT_NE(attached, nullptr);
    attached->done(42);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.has_value(); }));
    EXPECT_EQ(done->toInt(), 42);

    // Last: a page deleted under the stack leaves the stack unusable.
    std::optional<QVariant> destroyed;
    watch(navigator().pushAndWait(kTab, titled("destroyed")), destroyed);
    delete navigator().currentPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return destroyed.has_value(); }));
    // The wait has ended, so the optional is filled, but with an invalid QVariant, just as after
    // replaceAll().
    EXPECT_FALSE(destroyed->isValid());
}

// Back is offered in a fixed order: an open dialog first, then a current page that has asked to
// handle it, and only then the stack, which pops.
TEST_F(NavigatorTest, BackGoesToTheNewestDialogThenToAPageThatHandlesIt)
{
    navigator().push(kTab, titled("base"));
    navigator().push(kTab, titled("top"));
    QObject *dialog = navigator().showDialog(QStringLiteral("placeholderDialog"), titled("search"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(navigator().openDialogs(), QList<QObject *>{dialog});

    navigator().back();
    EXPECT_TRUE(navigator().openDialogs().isEmpty()) << "the dialog closed";
    // One back does one thing: the dialog went, both pages stayed.
    EXPECT_EQ(navigator().depth(), 2);

    auto *attached = qobject_cast<NavigatorAttached *>(qmlAttachedPropertiesObject<Navigator>(navigator().currentPage()));
    attached->setHandlesBack(true);
    int asked = 0;
    // The attached object is sender and context at once, so the connection ends with the page.
    QObject::connect(attached, &NavigatorAttached::backRequested, attached, [&asked] { ++asked; });
    navigator().back();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(navigator().depth(), 2) << "the page decides";

    // With the flag off the same call pops again, taking the depth from 2 to 1.
    attached->setHandlesBack(false);
    navigator().back();
    EXPECT_EQ(navigator().depth(), 1);
}

// The dialog counterpart of a waited page: the answer comes through the attached object of the
// dialog itself.
TEST_F(NavigatorTest, AWaitedDialogEndsWithItsResult)
{
    navigator().push(kTab, titled("base"));
    std::optional<QVariant> answer;
    watch(navigator().showDialogAndWait(QStringLiteral("placeholderDialog"), titled("pick")), answer);
    // The dialog is listed as soon as the call returns, before its opening has run, so no wait is
    // needed to find it.
    QList<QObject *> open = navigator().openDialogs();
    ASSERT_EQ(open.size(), 1);
    auto *attached = qobject_cast<NavigatorAttached *>(qmlAttachedPropertiesObject<Navigator>(open.first()));
    attached->done(QStringLiteral("yes"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); })) << "the dialog destroys itself once closed";
    EXPECT_EQ(answer->toString(), QStringLiteral("yes"));
}

// A second click while the dialog fades out, after an answer or a dismissal, is not its answer.
TEST_F(NavigatorTest, ADialogEndsWithItsFirstAnswer)
{
    navigator().push(kTab, titled("base"));
    // Round one answers "first" and then "second", and must yield "first". Round two closes the
    // dialog and then answers "second", and must yield no value, which reads as an empty text.
    for (const bool dismissed : {false, true}) {
        SCOPED_TRACE(dismissed ? "dismissed" : "answered");
        std::optional<QVariant> answer;
        watch(navigator().showDialogAndWait(QStringLiteral("placeholderDialog"), titled("pick")), answer);
        // value(0) gives null for an empty list, so a dialog that did not open fails the assertion
        // below instead of reading past the end.
        QObject *dialog = navigator().openDialogs().value(0);
        ASSERT_NE(dialog, nullptr);
        auto *attached = qobject_cast<NavigatorAttached *>(qmlAttachedPropertiesObject<Navigator>(dialog));
        if (dismissed) {
            // The dialog is known only as a QObject here, so its close method is called by name.
            ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "close"));
        } else {
            attached->done(QStringLiteral("first"));
        }
        // Runs without returning to the event loop, while the closing dialog and its attached
        // object still exist.
        attached->done(QStringLiteral("second"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->toString(), dismissed ? QString() : QStringLiteral("first"));
    }
}

// A refusal has three visible signs: a null result, a stack that keeps its depth of 1, and a line
// in the log that names the reason.
TEST_F(NavigatorTest, WhatDoesNotFitOpensNothingAndIsLogged)
{
    navigator().push(kTab, titled("base"));
    // The name goes into the trace, and logged is the text waited for in the log.
    struct Case {
        const char *name;
        QString route;
        QVariantMap arguments;
        const char *logged;
    };
    const Case cases[] = {
        {"an unknown route", QStringLiteral("nowhere"), {}, "no route nowhere"},
        {"a missing argument", kTab, {}, "needs argument title"},
        {"an unknown argument", kTab, {{QStringLiteral("title"), QStringLiteral("x")}, {QStringLiteral("colour"), 1}},
         "takes no argument colour"},
        {"a number for a text", kTab, {{QStringLiteral("title"), 7}}, "argument title must be a text"},
        {"a dialog pushed as a page", QStringLiteral("exitDialog"), {}, "is a dialog"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(navigator().push(c.route, c.arguments), nullptr);
        EXPECT_EQ(navigator().depth(), 1);
        // On failure the whole log is printed, which shows what was written in place of the
        // expected text.
        EXPECT_TRUE(log.waitForLine(QString::fromLatin1(c.logged))) << log.lines().join(u'\n').toStdString();
    }
    // The reverse mix-up: a page's route must not open as a dialog either.
    EXPECT_EQ(navigator().showDialog(kTab, titled("a page")), nullptr);
    EXPECT_TRUE(navigator().openDialogs().isEmpty());
    EXPECT_TRUE(log.waitForLine(QStringLiteral("is a page")));

    std::optional<QVariant> answer;
    // A refused push leaves no page whose end could finish the wait, so the task has to end by
    // itself, with an invalid value.
    watch(navigator().pushAndWait(QStringLiteral("nowhere"), {}), answer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); })) << "a wait on nothing ends";
    EXPECT_FALSE(answer->isValid());
}

} // namespace
} // namespace tessaro::testing
