/*
 * Checks the subscription gauge and badge on their own, then the dashboard and the purchase page
 * against a fake service. The gauge tests render a small scene, grab the window and sample pixels
 * at points worked out with the painter's own geometry functions. The dashboard tests save a
 * session before the navigator loads, record the paths the server receives, and open the account
 * tab logged in. Request counts are read after `settle()`, so that a request still under way is
 * not missed, and page counts come from a walk of the window's item tree.
 */
#include "qml/tv_qml_fixture.h"

#include "fake_server.h"
#include "discount_dialog_state.h"
#include "gauge_painter.h"
#include "desktop_account_data_screen_state.h"
#include "support/await_task.h"
#include "support/service_settle.h"
#include "tv_account_screen_state.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace tessaro::testing {
namespace {

// The two colours expected along the arc: accent where progress is drawn, track where it is not.
// Their red channels, 245 and 26, lie so far apart that no pixel is near both at the default
// tolerance of 40.
constexpr QRgb kAccent = 0xFFF5AD11;
constexpr QRgb kTrack = 0xFF1A2533;

// Colour distance per channel, for antialiased and blended pixels.
bool near(QRgb a, QRgb b, int tolerance = 40)
{
    // The three channels must each be within the tolerance, so a large error in one is not evened
    // out by the others. Alpha is not compared.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// --- the gauge and the badge on their own ---

class GaugeView : public TvQmlFixture {
protected:
    void SetUp() override
    {
        // The gauge sits at the origin, so points in the painter's coordinates serve directly as
        // pixel positions in the grabbed window. Mirroring is on for the whole tree: a drawing
        // flipped with the layout would miss the points sampled for values away from the middle.
        ASSERT_NO_FATAL_FAILURE(load(R"(
Rectangle {
    width: 400
    height: 300
    color: "black"
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    SubscriptionGauge { objectName: "gauge"; x: 0; y: 0 }
}
)"));
    }
    QImage drawn(double percent)
    {
        // The value goes in through the QML property, unclamped, so the label and the drawing both
        // get it the way a page would set it.
        item(QStringLiteral("gauge"))->setProperty("percent", percent);
        renderFrame();
        renderFrame();
        return window.grabWindow();
    }
    // Rounds to the nearest whole pixel, since `QImage::pixel` takes integer positions.
    static QPoint at(QPointF point) { return QPoint(int(std::lround(point.x())), int(std::lround(point.y()))); }
    // A point on the middle of the stroke at `fraction` of the sweep.
    static QPoint onArc(double fraction)
    {
        // The angle is in radians, as `std::cos` and `std::sin` expect. Fraction 0 is the start of
        // the arc and 1 its end.
        const double angle = GaugePainter::kStartAngle + fraction * GaugePainter::kSweep;
        // 250 is the size given to the geometry functions throughout these tests; the half-way
        // test expects the knob at x 125, the middle of it.
        const QPointF centre = GaugePainter::arcCentre(250);
        const double r = GaugePainter::arcRadius(250);
        return at(QPointF(centre.x() + std::cos(angle) * r, centre.y() + std::sin(angle) * r));
    }
};

// One value and what must be seen for it. `percent` is the raw input, `knobAt` the fraction of the
// sweep after clamping, and `text` the label, which is not clamped: 150 puts the knob at 1.0 but
// still reads "150%", and -5 puts it at 0.0 and reads "-5%".
struct GaugeCase {
    const char *name;
    double percent;
    double knobAt;
    const char *text;
    // Whether the accent colour has reached the point a tenth of the way along.
    bool progress;
};

class GaugeValues : public GaugeView, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeValues, OnlyTheDrawingIsClamped)
{
    const GaugeCase &c = GetParam();
    const QImage image = drawn(c.percent);
    EXPECT_EQ(item(QStringLiteral("gaugePercent"))->property("text").toString(), QString::fromUtf8(c.text));
    // The knob is sampled at its centre, away from its blended edge.
    const QPoint knob = at(GaugePainter::knobCentre(250, c.knobAt));
    EXPECT_TRUE(near(image.pixel(knob), 0xFFFFFFFF)) << "knob at " << knob.x() << "," << knob.y();
    // A tenth of the way along the track, clear of the knob unless the value is near it.
    const QPoint early = onArc(0.1);
    // Compares two booleans, so the accent must be there when progress is expected and must be
    // absent when it is not. At 50 the filled part runs to 0.5 and covers 0.1; at 0 and -5 nothing
    // is filled.
    EXPECT_EQ(near(image.pixel(early), kAccent), c.progress) << std::hex << image.pixel(early);
    if (!c.progress) {
        // The tolerance is tighter here because the track is itself dark: it differs from the
        // black ground by just 26 in red and 37 in green, which the default of 40 would let pass
        // in those channels.
        EXPECT_TRUE(near(image.pixel(early), kTrack, 12));
    }
}

// Both ends, the middle and a value beyond each end. The case name becomes the test's suffix, so
// it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Percents, GaugeValues,
                         ::testing::Values(GaugeCase{"Zero", 0, 0.0, "0%", false}, GaugeCase{"Half", 50, 0.5, "50%", true},
                                           GaugeCase{"Full", 100, 1.0, "100%", true},
                                           GaugeCase{"AboveRange", 150, 1.0, "150%", true},
                                           GaugeCase{"BelowRange", -5, 0.0, "-5%", false}),
                         [](const ::testing::TestParamInfo<GaugeCase> &info) { return std::string(info.param.name); });

TEST_F(GaugeView, HalfPutsTheKnobStraightAboveTheCentreAndTheEndsHangBelowTheBox)
{
    const QPointF top = GaugePainter::knobCentre(250, 0.5);
    EXPECT_NEAR(top.x(), 125.0, 1e-9);
    EXPECT_NEAR(top.y(), 10.0, 1e-9);
    const QPointF end = GaugePainter::knobCentre(250, 1.0);
    // The knob's centre at the end lies 27.5 pixels below the box's lower edge, so this holds only
    // if the item paints outside its own bounds.
    EXPECT_NEAR(end.y(), 167.5, 1e-9);
    // Drawn, not cut at the box's 140 pixels.
    const QImage image = drawn(100);
    EXPECT_TRUE(near(image.pixel(at(end)), 0xFFFFFFFF));
    // With the value at 100 the accent must also cover the very start of the arc, the other end
    // that hangs down.
    EXPECT_TRUE(near(image.pixel(onArc(0.0).x(), onArc(0.0).y()), kAccent));
}

TEST_F(GaugeView, RepaintsOnlyForANewValue)
{
    auto *painter = qobject_cast<GaugePainter *>(item(QStringLiteral("gaugePainter")));
    ASSERT_NE(painter, nullptr);
    // Sets the baseline: the counter is read after 40 has been drawn, so the repaints of loading
    // and of this first value are left out.
    drawn(40);
    const int before = painter->repaintRequests();
    drawn(40);
    EXPECT_EQ(painter->repaintRequests(), before);
    drawn(200);
    drawn(300); // clamps to the same drawing value
    // 200 and 300 both clamp to the full arc, so the first asks for one repaint and the second for
    // none.
    EXPECT_EQ(painter->repaintRequests(), before + 1);
    // Set on the painter directly, past the QML property. NaN compares unequal even to itself, so
    // both calls count as a change: one repaint from above plus two makes three.
    painter->setValue(std::nan(""));
    painter->setValue(std::nan(""));
    EXPECT_EQ(painter->repaintRequests(), before + 3) << "a value that is not a number always differs";
}

TEST_F(GaugeView, TheBadgeColourFollowsTheFlagNotTheLabel)
{
    ASSERT_NO_FATAL_FAILURE(load(R"(
Column {
    SubscriptionStatusBadge { objectName: "on"; active: true }
    SubscriptionStatusBadge { objectName: "off"; active: false }
    SubscriptionStatusBadge { objectName: "offLabelled"; active: false; label: "فعال" }
}
)"));
    // What a badge must show: the three colours follow `active`, while the caption follows the
    // label where one is given. The third case has the colours of "off" with the caption "فعال",
    // so a badge that judged by its text would fail.
    struct Expect {
        const char *name;
        QRgb text;
        QRgb fill;
        QRgb border;
        const char *caption;
    };
    const Expect cases[] = {{"on", 0xFF4CAF50, 0xFF122820, 0xFF1B5E20, "اشتراک شما فعال است"},
                            {"off", 0xFFE53935, 0xFF1C1215, 0xFF4C1C24, "اشتراک شما غیرفعال است"},
                            {"offLabelled", 0xFFE53935, 0xFF1C1215, 0xFF4C1C24, "فعال"}};
    for (const Expect &c : cases) {
        QQuickItem *badge = item(QString::fromLatin1(c.name));
        ASSERT_NE(badge, nullptr);
        // Searched for under its own badge, because the caption has the same object name in all
        // three.
        QQuickItem *caption = find(badge, QStringLiteral("subscriptionStatusText"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->property("text").toString(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(caption->property("color").value<QColor>().rgba(), c.text) << c.name;
        EXPECT_EQ(badge->property("color").value<QColor>().rgba(), c.fill) << c.name;
        // `border` is a grouped property, an object of its own, so its colour is read through that
        // object.
        EXPECT_EQ(badge->property("border").value<QObject *>()->property("color").value<QColor>().rgba(), c.border);
    }
}

// --- the dashboard and the purchase page against the sample service ---

class DashboardView : public TvQmlFixture {
protected:
    void SetUp() override
    {
        fake::ServiceOptions options;
        options.fixturesDir = qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/service/sample");
        server = std::make_unique<fake::FakeServer>(options);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        // Connected before the services are created, so that even their first request is recorded
        // in `asked`.
        QObject::connect(server.get(), &fake::FakeServer::received, server.get(),
                         [this](const QString &, const QString &path) { asked.append(path); });
        services.reset(new TestServices(server->baseUrl()));
        services->attach(engine);
        // Saving the session is a task; it is awaited so that the navigator and the pages pushed
        // on it start with the session in place.
        awaitTask(services->auth.saveSession(QStringLiteral("ap"), QStringLiteral("n"), 42, QStringLiteral("demo")));
        ASSERT_NO_FATAL_FAILURE(loadRootNavigator(false));
        window.resize(1200, 900);
    }
    // The scene goes first, while `server` is still alive to answer whatever its pages have under
    // way.
    void TearDown() override { root.reset(); }

    // The account tab, logged in; `tab` is the dashboard tab it holds before its dashboard is made.
    QQuickItem *openDashboard(dashboard_tab::Tab tab = dashboard_tab::Tab::Overview)
    {
        QQuickItem *page = services->root().rootNavigator()->push(QStringLiteral("accountTab"),
                                                                  {{QStringLiteral("loggedIn"), true}});
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        // The tab is set before the wait for the dashboard view, so that a dashboard made in the
        // meantime starts on it instead of being switched to it afterwards.
        if (auto *state = qobject_cast<TvAccountScreenState *>(page->property("accountState").value<QObject *>()))
            state->setDashboardTab(tab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->property("shownView").toInt() == int(TvAccountScreenState::View::Dashboard); }, 5000));
        renderFrame();
        return page;
    }
    // How often the service was asked for `path` (under the API root), the hedged attempts each counted.
    [[nodiscard]] qsizetype askedFor(const char *path) const
    {
        // Matches the whole path, so a request for a longer path below this one is not counted.
        return asked.count(QStringLiteral("/wp-json") + QLatin1String(path));
    }
    // Every request begun so far has reached the service and its answer is read.
    void settle() { settleRequests(*server, services->api); }
    // A click by mouse in the middle of the named item, which must lie inside the window.
    void click(const QString &name)
    {
        // A failed assertion ends this helper but not the test that called it; the checks after
        // the call still run.
        QQuickItem *target = named(name);
        ASSERT_NE(target, nullptr);
        // A click is sent to a window position, so an item scrolled or laid out beyond the edge
        // could not receive it.
        ASSERT_TRUE(QRectF(0, 0, window.width(), window.height()).contains(sceneRect(name))) << name.toStdString();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(target));
    }
    // Whether the named item is made and visible within a few seconds.
    bool comesInSight(const QString &name)
    {
        // Looks the item up afresh on each poll, since it may not exist yet or may be replaced
        // meanwhile. `find` is used because `named` would record a failure for every poll before
        // the item is made; a timeout returns false and leaves the verdict to the caller.
        return QTest::qWaitFor([&] {
            QQuickItem *found = find(window.contentItem(), name);
            return found && found->isVisible();
        }, 5000);
    }
    // The data pages in the window's item tree.
    [[nodiscard]] QList<QQuickItem *> dataPages() const
    {
        // Walks the tree with an explicit stack and collects each match, where `named` gives a
        // single item and would hide a second page. Hidden pages count too, as visibility is not
        // looked at.
        QList<QQuickItem *> pages;
        QList<QQuickItem *> next{window.contentItem()};
        while (!next.isEmpty()) {
            QQuickItem *item = next.takeLast();
            if (item->objectName() == QLatin1String("desktopAccountDataScreen"))
                pages.append(item);
            next += item->childItems();
        }
        return pages;
    }
    [[nodiscard]] QQuickItem *named(const QString &name) const
    {
        QQuickItem *found = find(window.contentItem(), name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    [[nodiscard]] QRectF sceneRect(const QString &name) const
    {
        QQuickItem *target = named(name);
        // A missing item gives an empty rectangle, on top of the failure `named` has already
        // recorded.
        return target ? target->mapRectToScene(QRectF(0, 0, target->width(), target->height())) : QRectF();
    }
    [[nodiscard]] QString focusedName() const
    {
        for (QQuickItem *item = window.activeFocusItem(); item; item = item->parentItem()) {
            if (!item->objectName().isEmpty())
                return item->objectName();
        }
        return {};
    }

    std::unique_ptr<fake::FakeServer> server;
    // Request paths in order of arrival, from the start of the set-up; counts are either compared
    // with an earlier count or taken as totals for the test.
    QStringList asked;
};

TEST_F(DashboardView, PanelsAndMenuFollowTheWidthLeftToTheOverview)
{
    openDashboard();
    // 1200 less the side margins leaves 1152: side by side, the subscription panel on the right.
    const QRectF subscription = sceneRect(QStringLiteral("dashboardSubscriptionPanel"));
    const QRectF tickets = sceneRect(QStringLiteral("dashboardTicketsPanel"));
    // Equal tops mean one row; the larger left edge puts the subscription panel on the right.
    EXPECT_EQ(subscription.top(), tickets.top());
    EXPECT_GT(subscription.left(), tickets.left());
    EXPECT_EQ(named(QStringLiteral("dashboardMenuGrid"))->property("columns").toInt(), 3);

    // 807 leaves 759: stacked, two columns.
    window.resize(807, 900);
    renderFrame();
    const QRectF narrowSubscription = sceneRect(QStringLiteral("dashboardSubscriptionPanel"));
    const QRectF narrowTickets = sceneRect(QStringLiteral("dashboardTicketsPanel"));
    // Equal left edges and no vertical overlap: the subscription panel is now above the tickets.
    EXPECT_EQ(narrowSubscription.left(), narrowTickets.left());
    EXPECT_LT(narrowSubscription.bottom(), narrowTickets.top());
    EXPECT_EQ(named(QStringLiteral("dashboardMenuGrid"))->property("columns").toInt(), 2);
    // One pixel more leaves 760 after the 48 of margins, and the third column is back: the change
    // lies between 759 and 760.
    window.resize(808, 900);
    renderFrame();
    EXPECT_EQ(named(QStringLiteral("dashboardMenuGrid"))->property("columns").toInt(), 3);
}

TEST_F(DashboardView, TheStripStartsAtItsRightEndAndEveryTabSwitchBuildsAFreshPage)
{
    openDashboard();
    const QRectF strip = sceneRect(QStringLiteral("dashboardTabStrip"));
    const QRectF overview = sceneRect(QStringLiteral("dashboardTab_overview"));
    const QRectF support = sceneRect(QStringLiteral("dashboardTab_support"));
    // Right edges are compared with a pixel of slack, since the layout may place items at
    // fractional positions.
    EXPECT_NEAR(overview.right(), strip.right(), 1.0);
    EXPECT_LT(support.right(), overview.left());
    // The profile bar runs left to right: the avatar at the left.
    EXPECT_LT(sceneRect(QStringLiteral("dashboardAvatar")).left(), sceneRect(QStringLiteral("dashboardName")).left());
    EXPECT_EQ(named(QStringLiteral("dashboardName"))->property("text").toString(), QStringLiteral("demo@example.com"));

    QQuickItem *support_tab = named(QStringLiteral("dashboardTab_support"));
    support_tab->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    renderFrame();
    // A QPointer turns null when the page is destroyed, which is how the end of the test can tell
    // that the old page is really gone.
    QPointer<QQuickItem> first = named(QStringLiteral("desktopAccountDataScreen"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->property("route").toString(), QStringLiteral("/account/support"));
    EXPECT_EQ(first->property("title").toString(), QStringLiteral("تیکت‌های شما"));
    EXPECT_TRUE(first->property("embedded").toBool());
    // The arrows walk the strip: the next tab to the left is "transactions", then "lists".
    support_tab->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(focusedName(), QStringLiteral("dashboardTab_transactions"));
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(focusedName(), QStringLiteral("dashboardTab_lists"));
    // The arrows have moved the focus to "lists"; Space then presses that button and brings up its
    // page.
    QTest::keyClick(&window, Qt::Key_Space);
    renderFrame();
    QQuickItem *second = named(QStringLiteral("desktopAccountDataScreen"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->property("route").toString(), QStringLiteral("/account/lists"));
    // Waited for, because the old page may be deleted only once the event loop runs again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000)) << "the page of the last tab is gone";
}

// --- one page and one read per tab visit ---

struct TabVisit {
    // `button` drives the visits made by clicking, `tab` the dashboard that starts out on the tab,
    // and `path` is the request counted in both.
    const char *name;
    dashboard_tab::Tab tab;
    const char *button; // the strip's button
    const char *path;   // what the tab's page reads (the embedded support route: its panel)
};

class DashboardTabVisits : public DashboardView, public ::testing::WithParamInterface<TabVisit> {};

TEST_P(DashboardTabVisits, EachVisitMakesOnePageThatReadsOnce)
{
    const TabVisit &c = GetParam();
    openDashboard();
    settle();
    // Counted after the dashboard has settled, so its own reads are part of the baseline; the
    // ticket list is read there even without a visit to the support tab.
    const qsizetype before = askedFor(c.path);
    const QString button = QString::fromLatin1(c.button);
    // Two visits, with the count rising by exactly one each time: a second visit must read again,
    // and neither may read twice.
    for (int visit = 1; visit <= 2; ++visit) {
        click(button);
        settle();
        renderFrame();
        EXPECT_EQ(askedFor(c.path), before + visit) << "visit " << visit;
        EXPECT_EQ(dataPages().size(), 1) << "visit " << visit;
        click(QStringLiteral("dashboardTab_overview"));
        renderFrame();
        // The old page must be gone before the next round, or the page count of the second visit
        // would include it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dataPages().isEmpty(); }, 2000)) << "the overview holds no page";
    }
}

TEST_P(DashboardTabVisits, ADashboardMadeOnTheTabReadsOnce)
{
    // The tab outlives a logout: the next dashboard starts on it.
    const TabVisit &c = GetParam();
    openDashboard(c.tab);
    settle();
    renderFrame();
    // A total, not a difference. On the support tab the dashboard's own ticket read and the page's
    // read ask for the same path and make two; the other paths are asked for once.
    EXPECT_EQ(askedFor(c.path), c.tab == dashboard_tab::Tab::Support ? 2 : 1) << "the account's own ticket read aside";
    EXPECT_EQ(dataPages().size(), 1);
}

// The overview is left out because it holds no data page.
INSTANTIATE_TEST_SUITE_P(
    Tabs, DashboardTabVisits,
    ::testing::Values(TabVisit{"Payments", dashboard_tab::Tab::Transactions, "dashboardTab_transactions", "/lumora/v1/account/transactions"},
                      TabVisit{"Tickets", dashboard_tab::Tab::Support, "dashboardTab_support", "/lumora/v1/support/tickets"},
                      TabVisit{"Lists", dashboard_tab::Tab::Lists, "dashboardTab_lists", "/lumora/v1/account/lists"},
                      TabVisit{"Requests", dashboard_tab::Tab::Requests, "dashboardTab_requests", "/lumora/v1/account/requests"},
                      TabVisit{"Edit", dashboard_tab::Tab::Edit, "dashboardTab_edit", "/lumora/v1/account/profile"}),
    [](const ::testing::TestParamInfo<TabVisit> &info) { return std::string(info.param.name); });

TEST_F(DashboardView, AFailedPaymentsReadShowsTheRetryButtonAndAClickReadsAgain)
{
    const char *const payments = "/lumora/v1/account/transactions";
    // Both attempts of the hedged read fail: the first with a server error, its replacement, sent at once, too.
    server->scripts().add(fake::Json{{"path", std::string("/wp-json") + payments},
                                     {"action", "respond"},
                                     {"status", 500},
                                     {"body", {{"code", "busy"}}},
                                     {"times", 2}});
    // The script answers two requests and is then used up, so a third gets the sample service's
    // normal answer.
    openDashboard();
    settle();
    click(QStringLiteral("dashboardTab_transactions"));
    ASSERT_TRUE(comesInSight(QStringLiteral("accountDataRetry")));
    settle();
    renderFrame();
    EXPECT_EQ(askedFor(payments), 2) << "one read: its first attempt and the one that replaced it";
    // Uses `find`, since null is the expected result here and `named` would report it as a
    // failure.
    EXPECT_EQ(find(window.contentItem(), QStringLiteral("accountDataRow0")), nullptr) << "no rows under the failure";

    click(QStringLiteral("accountDataRetry"));
    ASSERT_TRUE(comesInSight(QStringLiteral("accountDataRow0")));
    settle();
    // Two failed attempts plus a single new one: the retry was answered, so no replacement was
    // needed.
    EXPECT_EQ(askedFor(payments), 3) << "the click read once more";
    // The button stays in the item tree and is merely hidden, so it can still be looked up by
    // name.
    EXPECT_FALSE(named(QStringLiteral("accountDataRetry"))->isVisible());
    EXPECT_EQ(dataPages().size(), 1);
}

TEST_F(DashboardView, TheTicketsPanelsViewAllSelectsTheSupportTab)
{
    openDashboard();
    named(QStringLiteral("dashboardViewAllTickets"))->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    renderFrame();
    QQuickItem *page = named(QStringLiteral("desktopAccountDataScreen"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->property("route").toString(), QStringLiteral("/account/support"));
    // The link must move the strip's selection along with the page, just as pressing the tab
    // itself would.
    EXPECT_TRUE(named(QStringLiteral("dashboardTab_support"))->property("selected").toBool());
    EXPECT_FALSE(named(QStringLiteral("dashboardTab_overview"))->property("selected").toBool());
}

TEST_F(DashboardView, ThePaymentViewFocusesBackAndBackShowsThePlans)
{
    QQuickItem *page = services->root().rootNavigator()->push(QStringLiteral("purchase"));
    ASSERT_NE(page, nullptr);
    QObject *state = page->property("purchaseState").value<QObject *>();
    ASSERT_NE(state, nullptr);
    // The plans come from the service, and the first plan card is needed below, so loading has to
    // end with a list that is not empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->property("loading").toBool(); }, 5000));
    ASSERT_FALSE(state->property("plans").toList().isEmpty());
    renderFrame();
    named(QStringLiteral("planCard_0"))->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->property("discountDialog").value<QObject *>() != nullptr; }, 3000));
    auto *dialog = qobject_cast<DiscountDialogState *>(state->property("discountDialog").value<QObject *>());
    ASSERT_NE(dialog, nullptr);
    // Called on the dialog's state directly, without pressing a button in it. The payment view
    // comes up later, hence the wait on `paying`.
    dialog->proceed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->property("paying").toBool(); }, 5000));
    renderFrame();
    renderFrame();
    // The focus must already be on the back button, because the Return below goes to whatever
    // holds it.
    EXPECT_EQ(focusedName(), QStringLiteral("paymentBack"));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(page->property("paying").toBool());
    // Leaving the payment view must also leave no polling running behind the plans.
    EXPECT_FALSE(state->property("polling").toBool());
}

} // namespace
} // namespace tessaro::testing
