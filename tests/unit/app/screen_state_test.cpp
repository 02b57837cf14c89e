/*
 * Checks which repository and which navigator a screen state hands out when several sources are
 * set, one is, or none. The repository test runs once per combination of the test's own repository
 * and the services. The navigator test instead walks one state through a series of setters, so the
 * order of its steps matters.
 */
#include "app/navigation/navigator.h"
#include "app/screen_state.h"
#include "features/history/tv_watchlist_screen_state.h"
#include "support/test_services.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace tessaro;
using tessaro::testing::TestServices;

const QString kNoService = QStringLiteral("http://127.0.0.1:9");

// The name becomes the suffix of the generated test's name, so it has to stay unique and free of
// spaces and punctuation.
struct RepositoryCase {
    const char *name;
    bool own;
    bool services;
    // 0 none, 1 the test's own, 2 the services'.
    int expected;
};

class ScreenStateRepository : public ::testing::TestWithParam<RepositoryCase> {};

TEST_P(ScreenStateRepository, TheTestsRepositoryWinsThenTheServicesThenNone)
{
    const RepositoryCase &c = GetParam();
    TestServices root(kNoService);
    // A second set of services gives a second repository, so comparing pointers tells which source
    // won.
    TestServices own(kNoService);
    TvWatchlistScreenState state;
    if (c.own)
        state.setRepository(&own.repository);
    if (c.services)
        state.setServices(&root.root());

    ContentRepository *const expected = c.expected == 1 ? &own.repository : c.expected == 2 ? &root.repository : nullptr;
    EXPECT_EQ(state.repositoryOrNone(), expected);
    if (expected) {
        EXPECT_EQ(state.repository(), expected);
        return;
    }
    // Where repositoryOrNone() answers null, repository() has to throw.
    try {
        (void)state.repository();
        ADD_FAILURE() << "no repository, no throw";
    } catch (const std::logic_error &error) {
        EXPECT_NE(std::string(error.what()).find("TvWatchlistScreenState"), std::string::npos)
            << "the message names the state class: " << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenStateRepository,
                         ::testing::Values(RepositoryCase{"OwnAndServices", true, true, 1},
                                           RepositoryCase{"OwnOnly", true, false, 1},
                                           RepositoryCase{"ServicesOnly", false, true, 2},
                                           RepositoryCase{"Neither", false, false, 0}),
                         [](const ::testing::TestParamInfo<RepositoryCase> &info) { return std::string(info.param.name); });

TEST(ScreenStateNavigator, AGivenNavigatorWinsAndTheContentNavigatorStandsInWhileThereIsNone)
{
    TestServices root(kNoService);
    ScreenState state;
    QSignalSpy changes(&state, &ScreenState::navigatorChanged);
    EXPECT_EQ(state.navigator(), nullptr) << "no services, no navigator";

    state.setServices(&root.root());
    EXPECT_EQ(state.navigator(), root.root().contentNavigator());

    auto holder = std::make_unique<Navigator>(QStringLiteral("holder"), RouteTable::standard());
    state.setNavigator(holder.get());
    state.setNavigator(holder.get());
    // The spy has counted since before setServices(), so a total of 1 also shows that neither the
    // services nor the repeated setNavigator() signalled a change.
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(state.navigator(), holder.get());

    // Destroys the navigator while the state still refers to it; the state has to notice and fall
    // back instead of returning a dangling pointer.
    holder.reset();
    EXPECT_EQ(state.navigator(), root.root().contentNavigator()) << "a navigator that went is not used";
    state.setNavigator(root.root().rootNavigator());
    EXPECT_EQ(state.navigator(), root.root().rootNavigator());
    state.setNavigator(nullptr);
    EXPECT_EQ(state.navigator(), root.root().contentNavigator());
}

} // namespace
