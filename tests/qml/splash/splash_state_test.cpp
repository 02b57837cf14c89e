/*
 * Drives the splash's state object directly, with no view, and compares the full series of changes
 * it signals. start() hooks recorders to its signals and then completes it the way a QML engine
 * would; afterwards `shown` holds a row for each change and `routes` the names it finished with.
 * Scripted answers of the fake service decide how far a run gets. The tests separate two kinds of
 * trouble: a failed home page still leads to the shell, while unreadable package information stops
 * the run with an error until retry() is called.
 */
#include "splash_fixture.h"
#include "service_fixture.h"
#include "features/splash/splash_texts.h"
#include "features/splash/tv_splash_screen_state.h"

#include "update_test_support.h"

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

const QString kPreparing = splash::kPreparing;
const QString kLoading = splash::kLoadingHome;
const QString kVersion = QStringLiteral("نسخه 2.4.1");
const QString kShell = QStringLiteral("/tv-shell");

// What the view shows after one change of the state.
struct Shown {
    QString status;
    QString version;
    bool error;
    friend bool operator==(const Shown &, const Shown &) = default;
    // Lets a failed comparison print rows such as {status | version | no error} in place of raw
    // bytes.
    friend std::ostream &operator<<(std::ostream &out, const Shown &s)
    {
        return out << '{' << s.status.toStdString() << " | " << s.version.toStdString() << " | "
                   << (s.error ? "error" : "no error") << '}';
    }
};

class SplashStateTest : public SplashFixture {
protected:
    // The signals are connected before componentComplete(), because the first steps run inside
    // that call and a later connection would miss them. The services must be set by then too,
    // since those steps use them.
    std::unique_ptr<TvSplashScreenState> start(AppServices *services)
    {
        auto state = std::make_unique<TvSplashScreenState>();
        TvSplashScreenState *raw = state.get();
        // The lambda takes the raw pointer because the unique_ptr is handed to the caller. Naming
        // the state as context as well ends the connection when the state is destroyed.
        QObject::connect(raw, &TvSplashScreenState::changed, raw, [this, raw] {
            shown.push_back({raw->status(), raw->version(), raw->hasError()});
        });
        QObject::connect(raw, &TvSplashScreenState::finished, raw, [this](const QString &route) { routes << route; });
        state->setServices(services);
        state->componentComplete();
        return state;
    }

    std::vector<Shown> shown;
    QStringList routes;
};

TEST_F(SplashStateTest, ANormalStartShowsEachStepThenNamesTheShell)
{
    scriptHomePage(R"("action": "stall", "times": 1)");
    const auto state = start(m_appServices);
    // Nothing has been waited for yet: all three rows are recorded by the time start() returns,
    // and only the home page's answer is still to come.
    EXPECT_EQ(shown, (std::vector<Shown>{
                         {kPreparing, "", false}, {kPreparing, kVersion, false}, {kLoading, kVersion, false}}));
    EXPECT_TRUE(routes.isEmpty()) << "still waiting for the home page";

    releaseStalls();
    ASSERT_TRUE(waitUntil([&] { return !routes.isEmpty(); }));
    EXPECT_EQ(routes, QStringList{kShell});
    EXPECT_EQ(shown.size(), 3u) << "nothing shown after the hand-over";

    // The home tab finds the page the splash asked for.
    const int asked = homePageRequests();
    // The page is asked for again and the request count stays as it was, so it came from what the
    // repository kept.
    EXPECT_TRUE(finish(m_repository->homePage()).has_value());
    EXPECT_EQ(homePageRequests(), asked);
}

enum class HomeFailure { serverError, droppedConnection, unreachable };

class SplashHomeFailure : public SplashStateTest, public ::testing::WithParamInterface<HomeFailure> {};

TEST_P(SplashHomeFailure, StillNamesTheShellWithoutAnError)
{
    // Declared ahead of `state` so that they outlive it. Locals are destroyed in reverse order:
    // first the state, then the root, the repository and the client, each before the object it
    // refers to.
    std::unique_ptr<ApiClient> offline;
    std::unique_ptr<LumoraRepository> offlineRepository;
    std::unique_ptr<AppServices> offlineRoot;
    AppServices *services = m_appServices;
    switch (GetParam()) {
    case HomeFailure::serverError:
        scriptHomePage(R"("action": "respond", "status": 500, "body": {"code": "busy"})");
        break;
    case HomeFailure::droppedConnection:
        scriptHomePage(R"("action": "drop")");
        break;
    case HomeFailure::unreachable:
        // This client talks to a local port given by unusedPort() rather than to the fake server,
        // so no script rule is involved.
        offline = std::make_unique<ApiClient>(*m_auth, QStringLiteral("http://127.0.0.1:%1").arg(unusedPort()),
                                              quickTiming());
        offlineRepository = std::make_unique<LumoraRepository>(*offline, *m_auth);
        offlineRoot = std::make_unique<AppServices>(*offlineRepository, m_services.registry);
        services = offlineRoot.get();
        break;
    }
    const auto state = start(services);
    ASSERT_TRUE(waitUntil([&] { return !routes.isEmpty(); }));
    EXPECT_EQ(routes, QStringList{kShell});
    EXPECT_FALSE(state->hasError());
    EXPECT_EQ(state->status(), kLoading);
}

// The last argument names each case, giving for example
// TvSplashScreen/SplashHomeFailure.StillNamesTheShellWithoutAnError/ServerError. Such names may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TvSplashScreen, SplashHomeFailure,
                         ::testing::Values(HomeFailure::serverError, HomeFailure::droppedConnection,
                                           HomeFailure::unreachable),
                         [](const auto &info) {
                             switch (info.param) {
                             case HomeFailure::serverError:
                                 return "ServerError";
                             case HomeFailure::droppedConnection:
                                 return "DroppedConnection";
                             case HomeFailure::unreachable:
                                 return "Unreachable";
                             }
                             return "";
                         });

TEST_F(SplashStateTest, UnreadablePackageInformationShowsTheErrorUntilARetryWorks)
{
    m_package.broken = true;
    const auto state = start(m_appServices);
    // The run stops at the version: there is no loading row, and the request count below stays at
    // 0.
    EXPECT_EQ(shown, (std::vector<Shown>{{kPreparing, "", false}, {kPreparing, "", true}}));
    EXPECT_EQ(state->error(), QStringLiteral("خطا در برقراری ارتباط با سرور"));
    EXPECT_EQ(homePageRequests(), 0);

    m_package.broken = false;
    // Emptied so that front() and back() speak of the retry alone. Its first row has no version,
    // because the failed run never got one.
    shown.clear();
    state->retry();
    ASSERT_TRUE(waitUntil([&] { return !routes.isEmpty(); }));
    EXPECT_EQ(shown.front(), (Shown{kPreparing, "", false}));
    EXPECT_EQ(shown.back(), (Shown{kLoading, kVersion, false}));
}

// A retry starts over and the version line stays while it runs.
TEST_F(SplashStateTest, RetryKeepsTheVersionLine)
{
    scriptHomePage(R"("action": "stall", "times": 2)");
    const auto state = start(m_appServices);
    EXPECT_EQ(shown.back(), (Shown{kLoading, kVersion, false}));

    shown.clear();
    state->retry();
    // The first two rows are equal because the version is already known. In a first run the same
    // two changes read as no version, then the version.
    EXPECT_EQ(shown, (std::vector<Shown>{{kPreparing, kVersion, false}, {kPreparing, kVersion, false},
                                         {kLoading, kVersion, false}}));
    releaseStalls();
    ASSERT_TRUE(waitUntil([&] { return !routes.isEmpty(); }));
}

TEST_F(SplashStateTest, ARemovedScreenNamesNothing)
{
    scriptHomePage(R"("action": "stall", "times": 1)");
    auto state = start(m_appServices);
    // The state goes while its request is still under way, so the answer arrives with nobody left
    // to name a route.
    state.reset();
    // Released only once it stalls: a release before it arrives would let it through at once.
    ASSERT_TRUE(waitUntil([&] { return homePageRequests() >= 1; }));
    releaseStalls();
    // The second request shows that the stall was released and the client has asked again.
    ASSERT_TRUE(waitUntil([&] { return homePageRequests() >= 2; }));
    // Queued behind the splash's own request, which has ended once this one has.
    EXPECT_TRUE(finish(m_repository->homePage()).has_value());
    EXPECT_TRUE(routes.isEmpty());
}

} // namespace
} // namespace tessaro::testing
