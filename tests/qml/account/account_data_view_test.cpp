/*
 * Drives the account data page in a window against a local fake service and checks it through
 * geometry, pixels, focus and key presses as well as through the page's state object. A test gets
 * its own server and stored login from SetUp, pushes one route with open() or openSupport(), then
 * finds items by object name and compares their scene rectangles. Page and C++ assertions look at
 * the same state object, so a test can act on one side and check the other. Loading, saving and
 * dialogs finish in the event loop, so their results are awaited with a time limit.
 */
#include "qml/tv_qml_fixture.h"

#include "account_texts.h"
#include "core/theme/theme_tokens.h"
#include "desktop_account_data_screen_state.h"
#include "fake_server.h"
#include "support/await_task.h"

#include <QClipboard>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>

#include <memory>

namespace tessaro::testing {
namespace {

// The account data page as the first page of a root navigator in a right-to-left window, logged in
// against the sample service.
class AccountDataView : public TvQmlFixture {
protected:
    // The order matters: the server must run before its address can go to the services, and the
    // login is saved before the navigator loads, so the page finds a logged-in user.
    void SetUp() override
    {
        // The shipped font, so kept pictures look as the program does.
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Vazirmatn-Regular.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Vazirmatn-Bold.ttf"));
        // Text that asks for IRANSansX is drawn in Vazirmatn where the first family is not
        // installed.
        QFont::insertSubstitution(QStringLiteral("IRANSansX"), QStringLiteral("Vazirmatn"));
        fake::ServiceOptions options;
        // TESSARO_SOURCE_DIR must be set: when it is empty the path becomes
        // "/tests/fixtures/service/sample", at the root of the file system.
        options.fixturesDir = qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/service/sample");
        server = std::make_unique<fake::FakeServer>(options);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        AppServices::Options rootOptions = TestServices::noImageCache();
        rootOptions.messageBars = {60000, 60000};
        services.reset(new TestServices(server->baseUrl(), rootOptions));
        awaitTask(services->auth.saveSession(QStringLiteral("ap"), QStringLiteral("n"), 42, QStringLiteral("demo")));
        services->attach(engine);
        ASSERT_NO_FATAL_FAILURE(loadRootNavigator(true));
        window.resize(1200, 900);
        window.setColor(QColor::fromRgba(theme::kBackground));
    }
    // Members of this class, such as server, are destroyed before inherited ones. Dropping root
    // here takes the page down while the server still exists.
    void TearDown() override { root.reset(); }

    // Opens the page of `route` and waits for its load.
    DesktopAccountDataScreenState *open(const char *route, bool embedded = false)
    {
        page = services->root().rootNavigator()->push(
            QStringLiteral("accountData"),
            {{QStringLiteral("route"), QString::fromLatin1(route)}, {QStringLiteral("embedded"), embedded}});
        // ASSERT macros need a function that returns void, so the failure is recorded with EXPECT
        // and null is returned; callers assert on the result.
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        auto *state = qobject_cast<DesktopAccountDataScreenState *>(page->property("pageState").value<QObject *>());
        EXPECT_NE(state, nullptr);
        // An embedded page is not awaited here; its caller waits for the state that matters to it,
        // as openSupport() does with the panel's.
        if (state && !embedded) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !state->loading(); }, 5000));
        }
        renderFrame();
        return state;
    }
    // The embedded support route with the sample's first ticket shown; its panel's state in `panelState`.
    void openSupport(QObject *&panelState)
    {
        // The panel's state comes back through a parameter because ASSERT needs a void function. A
        // fatal failure leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(open("/account/support", true), nullptr);
        QQuickItem *panel = named(QStringLiteral("desktopSupportPanel"));
        ASSERT_NE(panel, nullptr);
        panelState = panel->property("panelState").value<QObject *>();
        // Both conditions are needed: the id says which ticket is chosen, the flag that its detail
        // is no longer loading.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return panelState->property("selectedId").toString() == QLatin1String("3001") && !panelState->property("loadingDetail").toBool();
        }, 5000));
        renderFrame();
    }
    // A missing item is recorded as a failure and returned as null. Where absence is expected or
    // may be temporary, the tests call find() instead.
    [[nodiscard]] QQuickItem *named(const QString &name, QQuickItem *under = nullptr) const
    {
        QQuickItem *found = find(under ? under : window.contentItem(), name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Scene coordinates let items with different parents be compared. Null gives an empty
    // rectangle, so box(named(...)) fails its comparison without a crash.
    [[nodiscard]] static QRectF box(const QQuickItem *item)
    {
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }
    [[nodiscard]] QString focusedName() const
    {
        return window.activeFocusItem() ? window.activeFocusItem()->objectName() : QString();
    }

    // With ACCOUNT_DATA_SHOTS=DIR the window is kept there as NAME.png.
    void keep(const char *name)
    {
        const QString folder = qEnvironmentVariable("ACCOUNT_DATA_SHOTS");
        if (folder.isEmpty())
            return;
        renderFrame();
        window.grabWindow().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    }

    std::unique_ptr<fake::FakeServer> server;
    QQuickItem *page = nullptr;
};

TEST_F(AccountDataView, ThePanesStayLeftToRightAndThePlaceholderIsDashed)
{
    DesktopAccountDataScreenState *state = open("/account/lists");
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->lists().size(), 2);
    const QRectF pane = box(named(QStringLiteral("accountListPane")));
    const QRectF detail = box(named(QStringLiteral("accountListDetailArea")));
    EXPECT_EQ(pane.width(), 360);
    EXPECT_LT(pane.right(), detail.left());
    EXPECT_EQ(named(QStringLiteral("accountListsPanes"))->height(), 548);
    // The button line runs right to left from the right edge.
    const QRectF make = box(named(QStringLiteral("newListButton")));
    EXPECT_GT(make.left(), box(named(QStringLiteral("archiveSwitchButton"))).right());
    EXPECT_GT(make.right(), detail.right() - 40);

    // No list chosen: the first-list placeholder, outlined in dashes of 5 with gaps of 4.
    QQuickItem *placeholder = named(QStringLiteral("accountDetailPlaceholder"));
    ASSERT_TRUE(placeholder && placeholder->isVisible());
    QQuickItem *outline = named(QStringLiteral("dashedOutline"), placeholder);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->property("radius").toReal(), 20);
    const QImage frame = window.grabWindow();
    const QRectF edge = box(outline);
    // Item positions are in logical units and the grabbed image in device pixels: at a ratio of 2,
    // an edge at 100 lies in pixel row 200.
    const qreal ratio = frame.width() / qreal(window.width());
    const int y = int(edge.top() * ratio);
    // Signed run lengths along the top edge, positive for lit pixels and negative for dark ones:
    // at a ratio of 1 the pattern reads 5, -4, 5, -4.
    QList<int> runs;
    bool lit = false;
    int run = 0;
    // The scan keeps 30 units away from both ends, which clears the rounded corners of radius 20,
    // where the line leaves this pixel row.
    for (int x = int((edge.left() + 30) * ratio); x < int((edge.right() - 30) * ratio); ++x) {
        const bool now = qGray(frame.pixel(x, y)) > 40;
        if (now == lit) {
            ++run;
            continue;
        }
        // When the very first pixel is lit, the state flips with a length of 0, which is not a
        // run.
        if (run > 0)
            runs.append(lit ? run : -run);
        lit = now;
        run = 1;
    }
    // A solid or missing outline never changes brightness along the row, so it leaves no runs at
    // all and stops here.
    ASSERT_GT(runs.size(), 20);
    int dashes = 0;
    // The first run may have begun before the scan did, so its length proves nothing; it is left
    // out together with the last recorded one. The run still open when the loop ends was never
    // appended.
    for (int length : runs.mid(1, runs.size() - 2)) {
        // One unit more than the dash of 5 leaves room for soft edges; at a ratio of 2 the limit
        // is 12 pixels.
        EXPECT_LE(std::abs(length), int(6 * ratio)) << length;
        dashes += length > 0;
    }
    EXPECT_GT(dashes, 10);

    // A chosen list's pane lists its titles.
    state->selectList(QStringLiteral("501"));
    // The choice only starts the loading of the list's detail, so the pane is checked once the
    // detail has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->selectedDetail().has_value(); }, 5000));
    renderFrame();
    EXPECT_TRUE(named(QStringLiteral("accountListDetail"))->isVisible());
    EXPECT_NE(named(QStringLiteral("accountListTitle1")), nullptr);
    keep("list-manager");
}

TEST_F(AccountDataView, TheEmbeddedSupportRouteIsThePanelWithUserBubblesAtTheRight)
{
    QObject *panelState = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSupport(panelState));
    EXPECT_LT(box(named(QStringLiteral("supportTicketList"))).right(), box(named(QStringLiteral("supportConversation"))).left());
    const QRectF user = box(named(QStringLiteral("userBubble")));
    const QRectF support = box(named(QStringLiteral("supportBubble")));
    // Left edges are compared, since bubbles of different widths may overlap across the middle.
    EXPECT_GT(user.left(), support.left());
    EXPECT_LE(user.width(), 420);
    EXPECT_LT(box(named(QStringLiteral("sendReplyButton"))).right(), box(named(QStringLiteral("replyField"))).left());
    keep("support-conversation");
    // No page of its own: the page's own generic layout is not there.
    EXPECT_EQ(find(window.contentItem(), QStringLiteral("accountGenericView")), nullptr);
}

TEST_F(AccountDataView, AMessageShowsWhileTheDialogStaysOpenAndEscapeClosesIt)
{
    DesktopAccountDataScreenState *state = open("/account/requests");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->rows().size(), 2);
    state->createItem();
    ASSERT_TRUE(QTest::qWaitFor([&] { return services->root().rootNavigator()->openDialogs().size() == 1; }, 3000));
    renderFrame();
    QQuickItem *send = named(QStringLiteral("itemSend"));
    ASSERT_NE(send, nullptr);
    // The title is still empty, so sending is answered with a message and the dialog must stay
    // open beneath it.
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(send));
    ASSERT_TRUE(QTest::qWaitFor([&] { return services->root().messageBars()->showing(); }, 3000));
    EXPECT_EQ(services->root().messageBars()->text(), account_data::kEnterRequestTitle);
    EXPECT_EQ(services->root().rootNavigator()->openDialogs().size(), 1);

    // Typing in the dialog's title reaches the page's field.
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(named(QStringLiteral("itemTitleField"))));
    for (const char key : {'D', 'u', 'n', 'e'})
        QTest::keyClick(&window, key);
    EXPECT_EQ(state->newItemTitleField()->text(), QStringLiteral("Dune"));
    // The title field has the focus, so Escape has to get past it to the dialog. It must close the
    // dialog alone and leave the page in place.
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return services->root().rootNavigator()->openDialogs().isEmpty(); }, 3000));
    EXPECT_NE(services->root().rootNavigator()->currentPage(), nullptr);
}

TEST_F(AccountDataView, ArrowsMoveAcrossThePlaysetTilesRightToLeft)
{
    DesktopAccountDataScreenState *state = open("/account/playset");
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->playset().has_value());
    QQuickItem *group = named(QStringLiteral("playsetGroup0"));
    // The search starts at the group, so a tile of the same name elsewhere cannot be found by
    // mistake.
    QQuickItem *first = named(QStringLiteral("playset-0"), group);
    QQuickItem *second = named(QStringLiteral("playset-1"), group);
    ASSERT_TRUE(first && second);
    EXPECT_GT(box(first).left(), box(second).left());
    first->forceActiveFocus();
    // Tile 0 lies rightmost, so Left moves forward to tile 1.
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_TRUE(second->hasActiveFocus());
    QTest::keyClick(&window, Qt::Key_Return);
    // Checked before the save is awaited, so the choice shows at once, and again afterwards, so
    // the finished save has not put the old value back.
    EXPECT_EQ(state->playset()->quality(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->savingPlayset(); }, 5000));
    EXPECT_EQ(state->playset()->quality(), 1);
}

TEST_F(AccountDataView, TenThousandPaymentsMakeFewRowsAndTheArrowsWalkThemIntoView)
{
    fake::Json rows = fake::Json::array();
    for (int i = 0; i < 10000; ++i)
        rows.push_back({{"id", 20000 + i}, {"order_label", "اشتراک " + std::to_string(i)}, {"amount", 1000 + i},
                        {"date", "1404/09/20"}, {"status_label", "پرداخت موفق"}});
    // The scripted answer must be in place before open(), because the page requests its payments
    // while it loads.
    server->scripts().add(fake::Json{{"path", "/wp-json/lumora/v1/account/transactions"}, {"action", "respond"},
                                     {"status", 200}, {"body", {{"success", true}, {"data", rows}}}});
    DesktopAccountDataScreenState *state = open("/account/transactions");
    ASSERT_NE(state, nullptr);
    QQuickItem *list = named(QStringLiteral("accountDataRows"));
    ASSERT_NE(list, nullptr);
    auto *view = list->property("list").value<QQuickItem *>();
    EXPECT_EQ(view->property("count").toInt(), 10000);
    // Counts the row items that exist at this moment, visible or not, by their object names; the
    // model's count says nothing about that.
    const auto made = [&] {
        int count = 0;
        for (QQuickItem *child : view->property("contentItem").value<QQuickItem *>()->childItems())
            count += child->objectName().startsWith(QStringLiteral("accountDataRow"));
        return count;
    };
    EXPECT_LT(made(), 40);

    QQuickItem *flick = named(QStringLiteral("accountPageFlick"));
    // Measured against the page's scrolling area with half a unit of slack for fractional
    // positions: in an area 600 high, a bottom edge at 600.4 still counts as inside.
    const auto onScreen = [&](QQuickItem *row) {
        const QRectF rect = row->mapRectToItem(flick, row->boundingRect());
        return rect.top() >= -0.5 && rect.bottom() <= flick->height() + 0.5;
    };
    named(QStringLiteral("accountDataRow0"))->forceActiveFocus();
    for (int row = 1; row <= 30; ++row) {
        QTest::keyClick(&window, Qt::Key_Down);
        renderFrame();
        // Focus must have moved by the next frame, while the scrolling that follows it is given
        // time below.
        ASSERT_EQ(focusedName(), QStringLiteral("accountDataRow%1").arg(row));
        QQuickItem *focused = window.activeFocusItem();
        ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(focused); }, 3000)) << "the page scrolled to row " << row;
    }
    EXPECT_GT(flick->property("contentY").toDouble(), 0);
    // Still bounded after thirty steps: walking down must not pile up row items.
    EXPECT_LT(made(), 40);

    // The end of the page holds the last payment, under the ones before it.
    // The view learns the true length as it makes the last rows: the end is sought until it holds.
    QQuickItem *last = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Worked out afresh on each try, as contentHeight may have changed since the last:
            // 5000 high in an area of 800 puts contentY at 4200.
            flick->setProperty("contentY", flick->property("contentHeight").toDouble() - flick->height());
            renderFrame();
            // Uses find(), since named() would record a failure for each try made before the row
            // exists.
            last = find(window.contentItem(), QStringLiteral("accountDataRow9999"));
            return last && onScreen(last);
        },
        5000));
    QQuickItem *before = named(QStringLiteral("accountDataRow9998"));
    // Neighbouring rows lie 10 apart, which also shows that the last rows neither overlap nor
    // leave a hole.
    EXPECT_NEAR(box(before).bottom() + 10, box(last).top(), 0.5);
}

TEST_F(AccountDataView, AReplyOfTwoLinesIsTypedAndSentByKeysAlone)
{
    QObject *panelState = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSupport(panelState));
    auto *reply = panelState->property("replyField").value<AccountTextField *>();
    ASSERT_NE(reply, nullptr);
    // The named field is a wrapper; the keys must go to the text input inside it.
    find(named(QStringLiteral("replyField")), QStringLiteral("inputArea"))->forceActiveFocus();
    for (const int key : {int(Qt::Key_A), int(Qt::Key_Return), int(Qt::Key_B)})
        QTest::keyClick(&window, Qt::Key(key));
    EXPECT_EQ(reply->text(), QStringLiteral("a\nb")) << "the line break stays";
    // In the page's order the box comes before its send button, though the button lies at its left.
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(focusedName(), QStringLiteral("sendReplyButton"));
    // Return on the button sends, whereas in the box it made a line break.
    QTest::keyClick(&window, Qt::Key_Return);
    // An empty box alone does not end the wait; the sending flag must have dropped too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->text().isEmpty() && !panelState->property("sending").toBool(); }, 5000))
        << "the reply was not sent";
}

TEST_F(AccountDataView, TheProfileFormsOneLineBoxesDropPastedLineBreaks)
{
    DesktopAccountDataScreenState *state = open("/account/edit");
    ASSERT_NE(state, nullptr);
    struct Case {
        const char *field;
        AccountTextField *source;
    };
    // Pairs each box on the page with the C++ field behind it.
    const Case cases[] = {{"displayNameField", state->displayNameField()}, {"emailField", state->emailField()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        QQuickItem *input = find(named(QString::fromLatin1(c.field)), QStringLiteral("input"));
        ASSERT_NE(input, nullptr);
        input->forceActiveFocus();
        // With everything selected, the paste replaces the profile's present value and the result
        // is the pasted text alone.
        ASSERT_TRUE(QMetaObject::invokeMethod(input, "selectAll"));
        QGuiApplication::clipboard()->setText(QStringLiteral("Sara\n Karimi\r\n"));
        ASSERT_TRUE(QMetaObject::invokeMethod(input, "paste"));
        // Breaks are removed, not turned into blanks: the one space is the one that followed the
        // first break, and the closing "\r\n" leaves nothing behind.
        EXPECT_EQ(c.source->text(), QStringLiteral("Sara Karimi"));
        // The box itself is checked too, so what the user sees and what the page holds cannot
        // differ.
        EXPECT_EQ(input->property("text").toString(), QStringLiteral("Sara Karimi"));
    }
}

} // namespace
} // namespace tessaro::testing
