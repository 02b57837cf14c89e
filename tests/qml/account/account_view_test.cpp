/*
 * Drives the account tab with key presses, mouse clicks and clipboard pastes, and checks both what
 * it shows and what reaches the state object behind it. The fixture starts a fake service, points
 * the test services at its address, attaches them to the QML engine and pushes the tab on a root
 * navigator; the order matters, since later steps use what earlier ones set up. The tests then
 * find items by object name, send input through the window and compare item properties with those
 * of `accountState`.
 */
#include "qml/tv_qml_fixture.h"

#include "fake_server.h"
#include "tv_account_screen_state.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

namespace tessaro::testing {
namespace {

// The account tab as the first page of a root navigator, with the application's back shortcut, in a
// right-to-left window, against the sample service.
class AccountView : public TvQmlFixture {
protected:
    // A fatal failure in here keeps the test body from running, so the tests can use `page`
    // without checking it again.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake::ServiceOptions options;
        // The fixtures are found through the source tree, so TESSARO_SOURCE_DIR must be set;
        // unset, it reads as an empty string and the path would start at `/tests`.
        options.fixturesDir = qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/service/sample");
        server = std::make_unique<fake::FakeServer>(options);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        services.reset(new TestServices(server->baseUrl()));
        services->attach(engine);
        ASSERT_NO_FATAL_FAILURE(loadRootNavigator(true));
        page = services->root().rootNavigator()->push(QStringLiteral("accountTab"), {{QStringLiteral("startInQr"), false}});
        ASSERT_NE(page, nullptr);
        window.resize(1200, 900);
        renderFrame();
    }
    // Drops the loaded scene while `server` still exists: the server is a member of this class and
    // goes later, when the fixture itself is destroyed.
    void TearDown() override { root.reset(); }

    [[nodiscard]] QQuickItem *named(const QString &name) const
    {
        QQuickItem *found = find(window.contentItem(), name);
        // Not a fatal assertion, since those need a function that returns void: a missing name is
        // recorded as a failure and null is returned.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    [[nodiscard]] qreal sceneX(const QString &name) const { return named(name)->mapToScene(QPointF(0, 0)).x(); }
    // The named item holding the keyboard focus (a field's own input counts as its field).
    [[nodiscard]] QString focusedName() const
    {
        for (QQuickItem *item = window.activeFocusItem(); item; item = item->parentItem()) {
            if (!item->objectName().isEmpty() && item->objectName() != QLatin1String("input"))
                return item->objectName();
        }
        return {};
    }
    void press(Qt::Key key) { QTest::keyClick(&window, key); }

    QTemporaryDir dir;
    std::unique_ptr<fake::FakeServer> server;
    QQuickItem *page = nullptr;
};

TEST_F(AccountView, TheSwitchAndTheLinkRowStayLeftToRightUnderMirroring)
{
    EXPECT_EQ(page->property("shownView").toInt(), int(TvAccountScreenState::View::Form));
    EXPECT_LT(sceneX(QStringLiteral("registerModeButton")), sceneX(QStringLiteral("loginModeButton")));
    EXPECT_LT(sceneX(QStringLiteral("easyLoginButton")), sceneX(QStringLiteral("forgotPasswordButton")));
    // The title on the right, the cross on the left.
    EXPECT_LT(sceneX(QStringLiteral("accountCloseButton")), sceneX(QStringLiteral("accountFormTitle")));
    EXPECT_GE(named(QStringLiteral("accountSubmit"))->height(), 48);
}

TEST_F(AccountView, TabMovesInReadingOrderAndEnterPressesTheFocusedButton)
{
    named(QStringLiteral("accountCloseButton"))->forceActiveFocus(Qt::TabFocusReason);
    QStringList order{focusedName()};
    // Seven Tabs after the starting name give the eight names compared below.
    for (int i = 0; i < 7; ++i) {
        press(Qt::Key_Tab);
        order << focusedName();
    }
    // In each pair the button further right comes first: login before registration, the forgotten
    // password before easy login, the reverse of their x order in the test above.
    EXPECT_EQ(order, (QStringList{"accountCloseButton", "loginModeButton", "registerModeButton", "usernameField",
                                  "passwordField", "accountSubmit", "forgotPasswordButton", "easyLoginButton"}));

    // Enter on "عضویت" switches the form; the registration inputs join the chain.
    named(QStringLiteral("registerModeButton"))->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    EXPECT_TRUE(page->property("accountState").value<QObject *>()->property("registerMode").toBool());
    named(QStringLiteral("usernameField"))->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("emailField"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("mobileField"));
}

TEST_F(AccountView, EscapeClosesTheResetDialogBeforeAnythingElse)
{
    auto *state = page->property("accountState").value<QObject *>();
    // The spaces around the address are there to be trimmed: the dialog's e-mail field must show
    // it without them.
    state->setProperty("username", QStringLiteral(" ali@example.com "));
    named(QStringLiteral("forgotPasswordButton"))->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(window.contentItem(), QStringLiteral("resetTitle")) != nullptr; }, 3000));
    renderFrame();
    EXPECT_EQ(named(QStringLiteral("resetTitle"))->property("text").toString(), QStringLiteral("بازیابی رمز عبور"));
    EXPECT_EQ(named(QStringLiteral("resetEmailField"))->property("text").toString(), QStringLiteral("ali@example.com"));
    EXPECT_EQ(named(QStringLiteral("resetCodeField"))->property("maximumLength").toInt(), 5);
    // A dialog must be open at this point, or the Escape below would prove nothing about what
    // closes first.
    EXPECT_EQ(services->root().rootNavigator()->openDialogs().size(), 1);

    press(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return services->root().rootNavigator()->openDialogs().isEmpty(); }, 3000));
    EXPECT_EQ(services->root().rootNavigator()->currentPage(), page) << "the tab itself stays";
    EXPECT_EQ(page->property("shownView").toInt(), int(TvAccountScreenState::View::Form));
}

TEST_F(AccountView, EachBoxTakesAClickAndShowsWhatIsTypedInIt)
{
    auto *state = qobject_cast<TvAccountScreenState *>(page->property("accountState").value<QObject *>());
    ASSERT_NE(state, nullptr);
    struct Case {
        bool registerMode;
        const char *field;
        const char *property;
        const char *typed;
    };
    // Each box in turn, so a click that leaves the focus in the box before it shows.
    const Case cases[] = {
        {false, "usernameField", "username", "ali.rezaei"}, {false, "passwordField", "password", "Secret99"},
        {true, "usernameField", "username", "sara.k"},      {true, "emailField", "email", "sara@example.com"},
        {true, "mobileField", "mobile", "09120000000"},     {true, "passwordField", "password", "Other77"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.registerMode ? " (registration)" : " (login)"));
        state->chooseRegister(c.registerMode);
        // The frame after the mode change lays the form out, so the click below is aimed at the
        // box's current place.
        renderFrame();
        // Both forms share the inputs: each box starts empty.
        state->setProperty(c.property, QString());
        QQuickItem *field = named(QString::fromLatin1(c.field));
        auto *input = field->property("input").value<QQuickItem *>();
        // The input fills the box but for the icon, so what is typed shows in full.
        EXPECT_GT(input->width(), field->width() - 70);
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(field));
        // Fatal, because without the focus here the keys would go to some other item.
        ASSERT_TRUE(input->hasActiveFocus());
        for (const char *key = c.typed; *key; ++key)
            QTest::keyClick(&window, *key);
        EXPECT_EQ(state->property(c.property).toString(), QString::fromLatin1(c.typed));
        // The text has a real width and still fits the input, so it is neither collapsed nor cut
        // off.
        EXPECT_GT(input->property("contentWidth").toReal(), 40);
        EXPECT_LE(input->property("contentWidth").toReal(), input->width());
    }
}

TEST_F(AccountView, AOneLineBoxDropsThePastedLineBreaks)
{
    auto *state = qobject_cast<TvAccountScreenState *>(page->property("accountState").value<QObject *>());
    ASSERT_NE(state, nullptr);
    // Registration has the e-mail box as well as the two shared with login, so one form serves the
    // three cases.
    state->chooseRegister(true);
    renderFrame();
    struct Case {
        const char *field;
        const char *property;
        QString pasted;
        QString kept;
    };
    // The cases cover a bare line feed, a carriage return with a line feed, and the Unicode line
    // and paragraph separators, in the middle of the text and at its end.
    const Case cases[] = {
        {"emailField", "email", QStringLiteral("sara@\nexample.com\n"), QStringLiteral("sara@example.com")},
        {"usernameField", "username", QStringLiteral("sa\r\nra\u2028"), QStringLiteral("sara")},
        {"passwordField", "password", QStringLiteral("pass\u2029word"), QStringLiteral("password")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        auto *input = named(QString::fromLatin1(c.field))->property("input").value<QQuickItem *>();
        input->forceActiveFocus();
        QGuiApplication::clipboard()->setText(c.pasted);
        ASSERT_TRUE(QMetaObject::invokeMethod(input, "paste"));
        EXPECT_EQ(input->property("text").toString(), c.kept);
        EXPECT_EQ(state->property(c.property).toString(), c.kept);
        // The cursor counts the characters kept, not those pasted: the user name case pastes
        // seven, keeps the four of `sara`, and must leave the cursor at 4.
        EXPECT_EQ(input->property("cursorPosition").toInt(), c.kept.size());
    }
}

} // namespace
} // namespace tessaro::testing
