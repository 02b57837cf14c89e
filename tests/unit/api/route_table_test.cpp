#include "core/api/http/route_table.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace tessaro::http {

// Lets GoogleTest show a route's rules.
void PrintTo(const RouteRules &rules, std::ostream *os)
{
    *os << "{session " << rules.session << ", tracked " << rules.tracked << ", logsPage " << rules.logsPage;
    if (rules.hedge)
        *os << ", hedge " << rules.hedge->attemptTimeoutMs << '/' << rules.hedge->hedgeAfterMs << '/'
            << rules.hedge->maxAttempts;
    *os << '}';
}

namespace {

TEST(RouteTable, EachRouteAndItsRules)
{
    const RouteRules none;
    const RouteRules session{.session = true};
    const RouteRules accountRead{.session = true, .hedge = HedgeNumbers{8000, 1500, 2}};
    const RouteRules quickTracked{.session = true, .tracked = true, .hedge = HedgeNumbers{4000, 1000, 2}};
    struct Case {
        const char *path;
        RouteRules rules;
    };
    const std::vector<Case> cases = {
        {"/site/v1/route/play", {.session = true, .tracked = true, .hedge = HedgeNumbers{8000, 2000, 3}}},
        {"/site/v1/route/single", {.session = true, .tracked = true, .hedge = HedgeNumbers{8000, 1500, 3}}},
        {"/site/v1/route/advancedsearch", {.tracked = true, .logsPage = true, .hedge = HedgeNumbers{8000, 1500, 3}}},
        {"/site/v1/route/homePage", none},
        {"/site/v1/route/appUpdate", none},
        {"/lumora/v1/auth/login", none},
        {"/lumora/v1/auth/register", none},
        {"/lumora/v1/auth/qr", none},
        {"/lumora/v1/auth/qr/check", none},
        {"/lumora/v1/auth/logout", session},
        {"/lumora/v1/account", session},
        {"/lumora/v1/account/playset", quickTracked},
        {"/lumora/v1/progress/resume", quickTracked},
        {"/lumora/v1/progress/save", session},
        {"/lumora/v1/progress/continue", accountRead},
        {"/lumora/v1/progress/watched", accountRead},
        {"/lumora/v1/account/profile", accountRead},
        {"/lumora/v1/account/lists", accountRead},
        {"/lumora/v1/account/requests", accountRead},
        {"/lumora/v1/account/comments", accountRead},
        {"/lumora/v1/account/transactions", accountRead},
        {"/lumora/v1/support/tickets", accountRead},
        {"/lumora/v1/artist", {.session = true, .hedge = HedgeNumbers{10000, 1500, 2}}},
        {"/lumora/v1/requests/imdb-search", {.session = true, .hedge = HedgeNumbers{12000, 1500, 2}}},
        // A route with an id in it has the rules of its namespace.
        {"/lumora/v1/account/lists/7/items", session},
        {"/lumora/v1/support/tickets/12/reply", session},
        // Unknown routes, an address outside the service included, get the default rules.
        {"/site/v2/route/play", none},
        {"/lumora/v2/account", none},
        {"https://files.example/get/app.dmg", none},
        {"", none},
        // Whole routes are compared as the caller wrote them: a query or a trailing slash makes another route.
        {"/site/v1/route/single?post_id=1", none},
        {"/site/v1/route/single/", none},
        {"/lumora/v1/account/profile/", session},
        // Rows that match a part of the path still match with them.
        {"/lumora/v1/progress/resume?post_id=1", quickTracked},
        {"/lumora/v1/auth/login/", none},
        {"/x/account/playset", {.tracked = true}},
        {"/x/progress/resume", {.tracked = true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(routeRules(QString::fromLatin1(c.path)), c.rules) << c.path;
}

} // namespace
} // namespace tessaro::http
