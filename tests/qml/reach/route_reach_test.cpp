// Every route of the table opened offscreen with the sample catalogue, as a user gets to it, in the
// host's main window and in its smallest one: each visible control has a size, lies inside the window
// and takes a press at its centre; each clickable face hovers under the pointer and a click runs its
// clicked(); each text box takes clicks near its ends and on its icon, and one of several lines hands
// Tab on.
#include "control_reach.h"
#include "face_click_reach.h"
#include "focus_walk_reach.h"
#include "tile_click_reach.h"
#include "text_box_reach.h"

#include "qml/player/fake_video_output.h"
#include "qml/tv_qml_fixture.h"

#include "app/navigation/route_table.h"
#include "core/models/app_update_info.h"
#include "core/models/catalog/media_item.h"
#include "core/models/playback/player_stream.h"
#include "core/theme/theme_tokens.h"
#include "features/account/dashboard_tab.h"
#include "features/charts/faq_result.h"
#include "features/charts/pending_result.h"
#include "features/shell/update_dialog_state.h"

#include "fake_server.h"

#include <QColor>
#include <QCoroTask>
#include <QFont>
#include <QFontDatabase>
#include <QPointer>
#include <QQmlContext>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The video item's module, registered as the platform does at start.
void qml_register_types_Tessaro_Platform();

namespace tessaro::testing {
namespace {

class RouteReach;

// The host's main window, as it opens.
constexpr QSize kDefaultWindow{1440, 900};
// The host's smallest main window.
constexpr QSize kSmallestWindow{1000, 650};

// How a user gets to one route, and what the check waits for before it looks.
struct ReachCase {
    const char *route;
    // What the case shows of the route, when it has more than one case (its error view).
    const char *variant = nullptr;
    // Opens the route (or does what opens it); the check then waits for the route on top.
    std::function<void(RouteReach &)> open;
    // The view has its data; a view without a loading view needs none.
    std::function<bool(QObject *view)> ready = nullptr;
    bool signedIn = true;
    QSize window{kDefaultWindow};
    QStringList coveredOnPurpose = {};
    // Whether the settled view shows a control at all (a placeholder shows none).
    bool hasControls = true;
    // The view is a loading view itself (the start screen): the check does not wait for it to go.
    bool isLoadingView = false;
};

const std::vector<ReachCase> &reachCases();

// One case in one window: its own size, and the smallest window too for a case at the default size.
struct ReachRun {
    std::size_t index;
    bool smallest = false;
};
std::vector<ReachRun> reachRuns();
std::string caseName(const ::testing::TestParamInfo<ReachRun> &info);

class RouteReach : public TvQmlFixture, public ::testing::WithParamInterface<ReachRun> {
protected:
    void SetUp() override
    {
        qml_register_types_Tessaro_Platform();
        // The shipped font, so kept pictures look as the program does.
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Vazirmatn-Regular.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Vazirmatn-Bold.ttf"));
        QFont::insertSubstitution(QStringLiteral("IRANSansX"), QStringLiteral("Vazirmatn"));
        ASSERT_TRUE(dir.isValid());
        fake::ServiceOptions options;
        options.fixturesDir = qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/service/sample");
        server = std::make_unique<fake::FakeServer>(options);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        services.reset(new TestServices(server->baseUrl()));
        services->registry.videoOutput = &video;
        services->registry.videoPlayer = &video.videoPlayer();
        shell = std::make_unique<RecordingShell>(services->root());
        services->attach(engine);
    }
    void TearDown() override { root.reset(); }

public:
    void signIn()
    {
        QCoro::waitFor(services->auth.saveSession(QStringLiteral("ap"), QStringLiteral("nonce"), 1, QStringLiteral("ali")));
    }
    // The root view's two navigators, mirrored, in a window of `size`.
    void loadScene(QSize size)
    {
        ASSERT_NO_FATAL_FAILURE(loadShellNavigators());
        window.resize(size);
        window.setColor(QColor::fromRgba(theme::kBackground));
        renderFrame();
    }

    Navigator &navigator() { return *services->root().rootNavigator(); }
    QQuickItem *sceneRoot() const { return root.get(); }
    TestServices &app() { return *services; }
    static QQuickItem *named(QQuickItem *under, const char *name) { return find(under, QString::fromLatin1(name)); }
    QQuickItem *push(const char *route, const QVariantMap &arguments = {})
    {
        QQuickItem *page = navigator().push(QString::fromLatin1(route), arguments);
        EXPECT_NE(page, nullptr) << route;
        return page;
    }
    void show(const char *route, const QVariantMap &arguments = {})
    {
        EXPECT_NE(navigator().showDialog(QString::fromLatin1(route), arguments), nullptr) << route;
    }
    static bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 20000); }
    // The page's state object behind `alias`, once the page has it.
    static QObject *stateOf(const QObject *page, const char *alias) { return page->property(alias).value<QObject *>(); }
    // Runs `method` on `target` once `until` holds, so the user acts on a loaded page.
    static void act(QObject *target, const char *method, const std::function<bool()> &until = [] { return true; },
                    QGenericArgument argument = QGenericArgument())
    {
        ASSERT_NE(target, nullptr) << method;
        ASSERT_TRUE(waitFor(until)) << "not ready for " << method;
        ASSERT_TRUE(QMetaObject::invokeMethod(target, method, argument)) << method;
    }
    static QObject *child(QObject *under, const char *className)
    {
        for (QObject *object : under->findChildren<QObject *>()) {
            if (QString::fromLatin1(object->metaObject()->className()).endsWith(QLatin1String(className)))
                return object;
        }
        return nullptr;
    }
    // The newest view on the root navigator made from the route's file, dialog or page.
    QObject *shownView(const Route &route)
    {
        if (route.dialog) {
            const QList<QObject *> dialogs = navigator().openDialogs();
            return !dialogs.isEmpty() && madeFrom(dialogs.last(), route) ? dialogs.last() : nullptr;
        }
        QQuickItem *page = navigator().currentPage();
        return page && madeFrom(page, route) ? page : nullptr;
    }
    static bool madeFrom(const QObject *view, const Route &route)
    {
        const QQmlContext *context = qmlContext(view);
        return context && context->baseUrl() == route.component;
    }
    // The item tree of a page, or of a dialog's popup.
    static QQuickItem *itemOf(QObject *view)
    {
        if (auto *item = qobject_cast<QQuickItem *>(view))
            return item;
        auto *content = view->property("contentItem").value<QQuickItem *>();
        return content ? content->parentItem() : nullptr;
    }
    // Nothing on the way: no page transition, no dialog still opening, no loading view or skeleton on show.
    bool settled(QObject *view, QQuickItem *tree, bool loadingIsTheView)
    {
        auto *stack = navigator().stack();
        if (stack && stack->property("busy").toBool())
            return false;
        if (!qobject_cast<QQuickItem *>(view) && !view->property("opened").toBool())
            return false;
        return loadingIsTheView || !loadingShown(tree);
    }
    static bool loadingShown(QQuickItem *item)
    {
        if (!item->isVisible())
            return false;
        const QString type = QString::fromLatin1(item->metaObject()->className());
        if (type.startsWith(QLatin1String("BrandedLoading_QML")) || type.startsWith(QLatin1String("LoadingSpinner_QML"))
            || type.contains(QLatin1String("Skeleton_QML")))
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.cbegin(), children.cend(), [](QQuickItem *child) { return loadingShown(child); });
    }

    // Opens the case's route as a user does, in its window, and waits until its view has settled.
    void openSettled(const ReachCase &c, QPointer<QObject> &shown, QPointer<QQuickItem> &tree)
    {
        const Route *route = RouteTable::standard().find(QString::fromLatin1(c.route));
        ASSERT_NE(route, nullptr) << c.route;
        if (c.signedIn)
            signIn();
        ASSERT_NO_FATAL_FAILURE(loadScene(GetParam().smallest ? kSmallestWindow : c.window));
        ASSERT_NO_FATAL_FAILURE(c.open(*this));
        QObject *view = nullptr;
        ASSERT_TRUE(waitFor([&] { return (view = shownView(*route)) != nullptr; })) << "the route did not open";
        shown = view;
        tree = itemOf(view);
        ASSERT_NE(tree, nullptr);
        // Settled, and still so after a frame: some views start their load once shown.
        for (int pass = 0; pass < 2; ++pass) {
            ASSERT_TRUE(waitFor([&] { return !shown || !tree || ((!c.ready || c.ready(view)) && settled(view, tree, c.isLoadingView)); }))
                << "the view did not settle";
            ASSERT_TRUE(shown && tree) << "the view went before it settled";
            renderFrame();
        }
    }

    QTemporaryDir dir;
    std::unique_ptr<fake::FakeServer> server;
    FakeVideoOutput video;
    std::unique_ptr<RecordingShell> shell;
};

TEST_P(RouteReach, EveryControlTakesAPressAtItsCentre)
{
    const ReachCase *c = &reachCases().at(GetParam().index);
    QPointer<QObject> shown;
    QPointer<QQuickItem> tree;
    ASSERT_NO_FATAL_FAILURE(openSettled(*c, shown, tree));

    // With ROUTE_REACH_SHOTS=DIR each checked view is kept there as a picture, named as its test.
    if (const QString folder = qEnvironmentVariable("ROUTE_REACH_SHOTS"); !folder.isEmpty())
        window.grabWindow().save(folder + u'/' + QString::fromStdString(caseName({GetParam(), 0})) + QStringLiteral(".png"));
    const ControlReach reach{c->coveredOnPurpose};
    EXPECT_EQ(!ControlReach::controls(tree).isEmpty(), c->hasControls) << "controls to check";
    const QStringList problems = reach.problems(tree);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    // Real clicks and keys last: they hover and click the faces, and type into the boxes (and take it out again).
    const QStringList faceProblems = FaceClickReach{c->coveredOnPurpose}.problems(tree);
    EXPECT_TRUE(faceProblems.isEmpty()) << faceProblems.join(QLatin1Char('\n')).toStdString();
    const QStringList tileProblems = TileClickReach{c->coveredOnPurpose}.problems(tree);
    EXPECT_TRUE(tileProblems.isEmpty()) << tileProblems.join(QLatin1Char('\n')).toStdString();
    const QStringList boxProblems = TextBoxReach{c->coveredOnPurpose}.problems(tree);
    EXPECT_TRUE(boxProblems.isEmpty()) << boxProblems.join(QLatin1Char('\n')).toStdString();
}

// Walked by keys alone, to the ends of its focus chain and of each arrow and back, the view always
// shows what has the focus.
TEST_P(RouteReach, EveryKeyLeavesTheFocusInSight)
{
    const ReachCase *c = &reachCases().at(GetParam().index);
    QPointer<QObject> shown;
    QPointer<QQuickItem> tree;
    ASSERT_NO_FATAL_FAILURE(openSettled(*c, shown, tree));
    const QStringList problems = FocusWalkReach{}.problems(tree);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

std::vector<ReachRun> reachRuns()
{
    std::vector<ReachRun> runs;
    for (std::size_t index = 0; index < reachCases().size(); ++index) {
        runs.push_back({index});
        if (reachCases()[index].window == kDefaultWindow)
            runs.push_back({index, true});
    }
    return runs;
}

std::string caseName(const ::testing::TestParamInfo<ReachRun> &info)
{
    const ReachCase &c = reachCases().at(info.param.index);
    // Test names take letters, digits and "_" only: "/" is the start route.
    std::string name = std::string(c.route) == "/" ? std::string("start") : std::string(c.route);
    for (char &letter : name) {
        if (!std::isalnum(static_cast<unsigned char>(letter)))
            letter = '_';
    }
    if (c.variant)
        name += std::string("_") + c.variant;
    return info.param.smallest ? name + "_smallest" : name;
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, RouteReach, ::testing::ValuesIn(reachRuns()), caseName);

TEST(RouteReachCases, CoverEveryRouteOfTheTable)
{
    for (const Route &route : RouteTable::standard().routes()) {
        const bool covered = std::any_of(reachCases().cbegin(), reachCases().cend(),
                                         [&](const ReachCase &c) { return route.name == QLatin1String(c.route); });
        EXPECT_TRUE(covered) << "route " << route.name.toStdString() << " has no case here: add how a user opens it";
    }
    for (const ReachCase &c : reachCases())
        EXPECT_NE(RouteTable::standard().find(QString::fromLatin1(c.route)), nullptr) << c.route;
}

QVariant sampleStream()
{
    PlayerStream::Fields fields;
    fields.streamUrl = QStringLiteral("https://cdn.test/film.m3u8");
    fields.title = QStringLiteral("Shadows of the City");
    return QVariant::fromValue(PlayerStream(fields));
}

QVariant sampleItems()
{
    QVariantList items;
    for (const char *id : {"101", "102", "103"}) {
        MediaItem::Fields fields;
        fields.id = QString::fromLatin1(id);
        fields.title = QStringLiteral("Title ") + fields.id;
        items << QVariant::fromValue(MediaItem(fields));
    }
    return items;
}

// The lists page with the sample's list chosen, as a click on its tile leaves it.
void openSampleList(RouteReach &t)
{
    QQuickItem *page = t.push(routes::kAccountData, {{QStringLiteral("route"), QStringLiteral("/account/lists")}});
    QObject *state = RouteReach::stateOf(page, "pageState");
    RouteReach::act(state, "selectList", [&] { return !state->property("lists").toList().isEmpty(); },
                    Q_ARG(QString, QStringLiteral("501")));
    ASSERT_TRUE(RouteReach::waitFor([&] { return !state->property("selectedListId").toString().isEmpty(); }));
}

bool hasRows(QObject *view, const char *alias, const char *property)
{
    QObject *state = RouteReach::stateOf(view, alias);
    return state && !state->property(property).toList().isEmpty();
}

const std::vector<ReachCase> &reachCases()
{
    using R = RouteReach;
    static const std::vector<ReachCase> cases = {
        {.route = routes::kSplash, .open = [](R &t) { t.push(routes::kSplash); }, .hasControls = false, .isLoadingView = true},
        {.route = routes::kShell, .open = [](R &t) { t.push(routes::kShell); }},
        {.route = routes::kTitle, .open = [](R &t) { t.push(routes::kTitle, {{QStringLiteral("titleId"), QStringLiteral("101")}}); }},
        {.route = routes::kTitle,
         .variant = "failed",
         // No title has an empty id: the error view with its retry button.
         .open = [](R &t) { t.push(routes::kTitle, {{QStringLiteral("titleId"), QString()}}); },
         .ready = [](QObject *view) { return RouteReach::named(qobject_cast<QQuickItem *>(view), "detailRetryButton") != nullptr; }},
        {.route = routes::kTitle,
         .variant = "comments",
         // The comments tab scrolled to its box, as a user reads down to it.
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kTitle, {{QStringLiteral("titleId"), QStringLiteral("201")}});
             R::act(R::stateOf(page, "wideState"), "selectTab", [&] { return !R::loadingShown(page); }, Q_ARG(int, 4));
             QQuickItem *box = nullptr;
             ASSERT_TRUE(R::waitFor([&] { return (box = R::named(page, "commentBox")) != nullptr && !R::loadingShown(page); }));
             QQuickItem *scroll = R::named(page, "detailScroll");
             auto *content = scroll->property("contentItem").value<QQuickItem *>();
             scroll->setProperty("contentY", box->mapToItem(content, QPointF(0, 0)).y() - 80);
         }},
        {.route = routes::kPlayer,
         .open = [](R &t) {
             t.push(routes::kPlayer, {{QStringLiteral("stream"), sampleStream()}});
             FakeEngineLog &log = *t.video.players.log;
             ASSERT_TRUE(R::waitFor([&] { return log.latest != nullptr; }));
             log.latest->report(QStringLiteral("Failed to open https://cdn.test/film.m3u8"));
         },
         // The error view, whose buttons the user needs most.
         .ready = [](QObject *view) {
             auto *error = RouteReach::named(qobject_cast<QQuickItem *>(view), "playerError");
             return error && error->isVisible();
         }},
        {.route = routes::kArchive, .open = [](R &t) { t.push(routes::kArchive, {{QStringLiteral("showBack"), true}}); }},
        {.route = routes::kArtist,
         .open = [](R &t) {
             t.push(routes::kArtist, {{QStringLiteral("termId"), QStringLiteral("901")}, {QStringLiteral("name"), QStringLiteral("Dariush Kaveh")}});
         }},
        {.route = routes::kEpisodesDialog,
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kTitle, {{QStringLiteral("titleId"), QStringLiteral("201")}});
             QObject *wide = R::stateOf(page, "wideState");
             R::act(wide, "showEpisodes", [&] { return !R::loadingShown(page); });
         }},
        {.route = routes::kEpisodesPicker,
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kTitle, {{QStringLiteral("titleId"), QStringLiteral("201")}});
             QObject *block = nullptr;
             ASSERT_TRUE(R::waitFor([&] { return !R::loadingShown(page) && (block = R::child(page, "TvTopBlockState")) != nullptr; }));
             R::act(block, "openEpisodes");
         },
         .window = {800, 600}},
        {.route = routes::kHomeTab, .open = [](R &t) { t.push(routes::kHomeTab); }},
        {.route = routes::kHistoryTab, .open = [](R &t) { t.push(routes::kHistoryTab); }},
        {.route = routes::kWatchlistTab, .open = [](R &t) { t.push(routes::kWatchlistTab); }},
        {.route = routes::kPlaceholderTab,
         .open = [](R &t) { t.push(routes::kPlaceholderTab, {{QStringLiteral("title"), QStringLiteral("home")}}); },
         .hasControls = false},
        {.route = routes::kExitDialog, .open = [](R &t) { t.show(routes::kExitDialog); }},
        {.route = routes::kUpdateDialog,
         .open = [](R &t) {
             AppUpdateInfo offer;
             offer.versionName = QStringLiteral("2.3.0");
             offer.downloadUrl = t.server->baseUrl() + QStringLiteral("/media/installer.bin");
             offer.sizeMb = 12;
             auto *state = new UpdateDialogState(offer, t.app().root().updateServices(), t.sceneRoot());
             t.show(routes::kUpdateDialog, {{QStringLiteral("updateState"), QVariant::fromValue<QObject *>(state)}});
         }},
        {.route = routes::kPlaceholderDialog,
         .open = [](R &t) { t.show(routes::kPlaceholderDialog, {{QStringLiteral("title"), QStringLiteral("search")}}); }},
        {.route = routes::kHistoryActionDialog,
         .open = [](R &t) {
             t.show(routes::kHistoryActionDialog, {{QStringLiteral("title"), QStringLiteral("Shadows of the City")}});
         }},
        {.route = routes::kHistoryDeleteDialog,
         .open = [](R &t) {
             const QVariantMap question{{QStringLiteral("text"), QStringLiteral("حذف شود؟")}, {QStringLiteral("episode"), true},
                                        {QStringLiteral("confirmLabel"), QStringLiteral("حذف")}};
             t.show(routes::kHistoryDeleteDialog, {{QStringLiteral("question"), question}});
         }},
        {.route = routes::kSearchTab, .open = [](R &t) { t.push(routes::kSearchTab); }},
        {.route = routes::kSearchDialog, .open = [](R &t) { t.show(routes::kSearchDialog); }},
        {.route = routes::kListItems,
         .open = [](R &t) {
             t.push(routes::kListItems, {{QStringLiteral("title"), QStringLiteral("فهرست")}, {QStringLiteral("items"), sampleItems()}});
         }},
        {.route = routes::kQueryGrid,
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kTitle, {{QStringLiteral("titleId"), QStringLiteral("101")}});
             QObject *block = nullptr;
             ASSERT_TRUE(R::waitFor([&] { return !R::loadingShown(page) && (block = R::child(page, "TvTopBlockState")) != nullptr; }));
             R::act(block, "openCast", [] { return true; }, Q_ARG(QString, QStringLiteral("Dariush Kaveh")));
         },
         .window = {800, 600}},
        {.route = routes::kAccountTab,
         .open = [](R &t) { t.push(routes::kAccountTab, {{QStringLiteral("startInQr"), false}}); },
         .signedIn = false},
        {.route = routes::kAccountTab,
         .variant = "dashboard",
         // Signed in: the dashboard's overview under its tab strip.
         .open = [](R &t) { t.push(routes::kAccountTab, {{QStringLiteral("loggedIn"), true}}); },
         .ready = [](QObject *view) { return RouteReach::named(qobject_cast<QQuickItem *>(view), "accountDashboard") != nullptr; }},
        {.route = routes::kAccountTab,
         .variant = "dashboardEdit",
         // The dashboard's profile tab, its form under the strip.
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kAccountTab, {{QStringLiteral("loggedIn"), true}});
             QQuickItem *dashboard = nullptr;
             ASSERT_TRUE(R::waitFor([&] { return (dashboard = R::named(page, "accountDashboard")) != nullptr; }));
             R::act(R::stateOf(dashboard, "dashboardState"), "selectTab", [] { return true; },
                    Q_ARG(tessaro::dashboard_tab::Tab, tessaro::dashboard_tab::Tab::Edit));
         },
         .ready = [](QObject *view) {
             auto *form = RouteReach::named(qobject_cast<QQuickItem *>(view), "accountProfileForm");
             return form && form->isVisible();
         }},
        {.route = routes::kPasswordResetDialog,
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kAccountTab, {{QStringLiteral("startInQr"), false}});
             R::act(R::stateOf(page, "accountState"), "showForgotPassword", [&] { return !R::loadingShown(page); });
         },
         .signedIn = false},
        {.route = routes::kPasswordResetDialog,
         .variant = "code",
         // The second step, after the service sent the code.
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kAccountTab, {{QStringLiteral("startInQr"), false}});
             R::act(R::stateOf(page, "accountState"), "showForgotPassword", [&] { return !R::loadingShown(page); });
             QObject *reset = nullptr;
             ASSERT_TRUE(R::waitFor([&] {
                 const QList<QObject *> dialogs = t.navigator().openDialogs();
                 return !dialogs.isEmpty() && (reset = R::stateOf(dialogs.last(), "resetState")) != nullptr;
             }));
             reset->setProperty("email", QStringLiteral("ali@example.com"));
             R::act(reset, "submit");
             ASSERT_TRUE(R::waitFor([&] { return reset->property("step").toInt() == 1; })) << "the code was not sent";
         },
         .signedIn = false},
        {.route = routes::kDownloadsTab, .open = [](R &t) { t.push(routes::kDownloadsTab); }},
        {.route = routes::kDownloadMethodSheet,
         .open = [](R &t) { t.show(routes::kDownloadMethodSheet, {{QStringLiteral("subtitle"), QStringLiteral("1080p")}}); },
         // Its own barrier lies over the dialog's.
         .coveredOnPurpose = {QStringLiteral("dialogBarrierArea")}},
        {.route = routes::kDownloadDeleteDialog,
         .open = [](R &t) {
             t.show(routes::kDownloadDeleteDialog, {{QStringLiteral("text"), QStringLiteral("حذف شود؟")}});
         }},
        {.route = routes::kDownloadFolderDialog,
         .open = [](R &t) {
             t.show(routes::kDownloadFolderDialog, {{QStringLiteral("path"), t.dir.path()}});
         }},
        {.route = routes::kAccountData,
         .open = [](R &t) { t.push(routes::kAccountData, {{QStringLiteral("route"), QStringLiteral("/account/edit")}}); },
         .ready = [](QObject *view) { return RouteReach::stateOf(view, "pageState")->property("profile").isValid(); }},
        {.route = routes::kAccountTicketDialog,
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kAccountData, {{QStringLiteral("route"), QStringLiteral("/account/support")}});
             R::act(R::stateOf(page, "pageState"), "activateRow", [&] { return hasRows(page, "pageState", "rows"); }, Q_ARG(int, 0));
         }},
        {.route = routes::kAccountItemDialog,
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kAccountData, {{QStringLiteral("route"), QStringLiteral("/account/requests")}});
             R::act(R::stateOf(page, "pageState"), "createItem", [&] { return hasRows(page, "pageState", "rows"); });
         }},
        {.route = routes::kAccountListDialog,
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kAccountData, {{QStringLiteral("route"), QStringLiteral("/account/lists")}});
             R::act(R::stateOf(page, "pageState"), "createList", [&] { return hasRows(page, "pageState", "lists"); });
         }},
        {.route = routes::kAccountConfirmDialog,
         .open = [](R &t) {
             openSampleList(t);
             QObject *lists = R::stateOf(t.navigator().currentPage(), "pageState");
             R::act(lists, "deleteSelectedList");
         }},
        {.route = routes::kAccountAddTitleDialog,
         .open = [](R &t) {
             openSampleList(t);
             QObject *lists = R::stateOf(t.navigator().currentPage(), "pageState");
             R::act(lists, "addListItem");
         }},
        {.route = routes::kSupportTicketDialog,
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kAccountData, {{QStringLiteral("route"), QStringLiteral("/account/support")},
                                                              {QStringLiteral("embedded"), true}});
             QQuickItem *panel = nullptr;
             ASSERT_TRUE(R::waitFor([&] { return (panel = R::named(page, "desktopSupportPanel")) != nullptr; }));
             R::act(R::stateOf(panel, "panelState"), "createTicket");
         }},
        {.route = routes::kAccountData,
         .variant = "conversation",
         // The embedded support page with an open ticket chosen, and the reply box under it.
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kAccountData, {{QStringLiteral("route"), QStringLiteral("/account/support")},
                                                              {QStringLiteral("embedded"), true}});
             QQuickItem *panel = nullptr;
             ASSERT_TRUE(R::waitFor([&] { return (panel = R::named(page, "desktopSupportPanel")) != nullptr; }));
             QObject *state = R::stateOf(panel, "panelState");
             ASSERT_TRUE(R::waitFor([&] { return !state->property("tickets").toList().isEmpty(); }));
             QString open;
             for (const QVariant &ticket : state->property("tickets").toList()) {
                 if (open.isEmpty() && ticket.toMap().value(QStringLiteral("open")).toBool())
                     open = ticket.toMap().value(QStringLiteral("id")).toString();
             }
             ASSERT_FALSE(open.isEmpty()) << "the sample has an open ticket";
             R::act(state, "selectTicket", [] { return true; }, Q_ARG(QString, open));
         },
         .ready = [](QObject *view) {
             auto *reply = RouteReach::named(qobject_cast<QQuickItem *>(view), "replyField");
             return reply && reply->isVisible();
         }},
        {.route = routes::kPurchase, .open = [](R &t) { t.push(routes::kPurchase); }},
        {.route = routes::kDiscountDialog,
         .open = [](R &t) {
             QQuickItem *page = t.push(routes::kPurchase);
             R::act(R::stateOf(page, "purchaseState"), "selectPlan", [&] { return R::named(page, "planCard_0") != nullptr; },
                    Q_ARG(int, 0));
         }},
        {.route = routes::kArtistsTab, .open = [](R &t) { t.push(routes::kArtistsTab); }},
        {.route = routes::kArtistFilterSheet,
         .open = [](R &t) {
             const QVariantList choices{QVariantMap{{QStringLiteral("value"), QString()}, {QStringLiteral("label"), QStringLiteral("همه")}, {QStringLiteral("selected"), true}},
                                        QVariantMap{{QStringLiteral("value"), QStringLiteral("f")}, {QStringLiteral("label"), QStringLiteral("زن")}, {QStringLiteral("selected"), false}}};
             t.show(routes::kArtistFilterSheet, {{QStringLiteral("heading"), QStringLiteral("جنسیت")}, {QStringLiteral("choices"), choices}});
         },
         // Its own barrier lies over the dialog's.
         .coveredOnPurpose = {QStringLiteral("dialogBarrierArea")}},
        {.route = routes::kTopChart,
         .open = [](R &t) { t.push(routes::kTopChart, {{QStringLiteral("kind"), QStringLiteral("movies")}}); },
         .ready = [](QObject *view) { return RouteReach::named(qobject_cast<QQuickItem *>(view), "chartCard0") != nullptr; }},
        {.route = routes::kCategoriesDialog, .open = [](R &t) { t.show(routes::kCategoriesDialog); },
         // Its own barrier lies over the dialog's.
         .coveredOnPurpose = {QStringLiteral("dialogBarrierArea")}},
        {.route = routes::kFaq,
         .open = [](R &t) {
             PendingResult *faqs = charts::followFaqs(t.app().repository.faqs(), nullptr);
             t.push(routes::kFaq, {{QStringLiteral("faqs"), QVariant::fromValue<QObject *>(faqs)}});
         }},
    };
    return cases;
}

} // namespace
} // namespace tessaro::testing
