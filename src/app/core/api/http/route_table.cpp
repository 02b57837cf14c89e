#include "core/api/http/route_table.h"

#include <QLatin1String>

namespace tessaro::http {

namespace {

enum class Match { whole, part };

struct Route {
    QLatin1String path;
    Match match;
    RouteRules rules;
};

constexpr HedgeNumbers kQuickRead{4000, 1000, 2};
// The account pages and the history feeds.
constexpr RouteRules kAccountRead{.session = true, .hedge = HedgeNumbers{8000, 1500, 2}};

// Order matters: the first match wins, so a route comes before the wider rows that also match it.
const Route kRoutes[] = {
    {QLatin1String("/site/v1/route/play"), Match::whole,
     {.session = true, .tracked = true, .hedge = HedgeNumbers{8000, 2000, 3}}},
    {QLatin1String("/site/v1/route/single"), Match::whole,
     {.session = true, .tracked = true, .hedge = HedgeNumbers{8000, 1500, 3}}},
    {QLatin1String("/site/v1/route/advancedsearch"), Match::whole,
     {.tracked = true, .logsPage = true, .hedge = HedgeNumbers{8000, 1500, 3}}},
    // Signing in goes without a session; "/auth/qr" also covers the QR check.
    {QLatin1String("/lumora/v1/auth/login"), Match::part, {}},
    {QLatin1String("/lumora/v1/auth/register"), Match::part, {}},
    {QLatin1String("/lumora/v1/auth/qr"), Match::part, {}},
    {QLatin1String("/lumora/v1/account/playset"), Match::part, {.session = true, .tracked = true, .hedge = kQuickRead}},
    {QLatin1String("/lumora/v1/progress/resume"), Match::part, {.session = true, .tracked = true, .hedge = kQuickRead}},
    // Tracked wherever they stand, outside the session routes too.
    {QLatin1String("/account/playset"), Match::part, {.tracked = true}},
    {QLatin1String("/progress/resume"), Match::part, {.tracked = true}},
    {QLatin1String("/lumora/v1/progress/continue"), Match::whole, kAccountRead},
    {QLatin1String("/lumora/v1/progress/watched"), Match::whole, kAccountRead},
    {QLatin1String("/lumora/v1/account/profile"), Match::whole, kAccountRead},
    {QLatin1String("/lumora/v1/account/lists"), Match::whole, kAccountRead},
    {QLatin1String("/lumora/v1/account/requests"), Match::whole, kAccountRead},
    {QLatin1String("/lumora/v1/account/comments"), Match::whole, kAccountRead},
    {QLatin1String("/lumora/v1/account/transactions"), Match::whole, kAccountRead},
    {QLatin1String("/lumora/v1/support/tickets"), Match::whole, kAccountRead},
    {QLatin1String("/lumora/v1/artist"), Match::whole, {.session = true, .hedge = HedgeNumbers{10000, 1500, 2}}},
    {QLatin1String("/lumora/v1/requests/imdb-search"), Match::whole,
     {.session = true, .hedge = HedgeNumbers{12000, 1500, 2}}},
    // Every other route of the service's own namespace.
    {QLatin1String("/lumora/v1/"), Match::part, {.session = true}},
};

bool matches(const Route &route, QStringView path)
{
    return route.match == Match::whole ? path == route.path : path.contains(route.path);
}

} // namespace

const RouteRules &routeRules(QStringView path)
{
    static const RouteRules other;
    for (const Route &route : kRoutes) {
        if (matches(route, path))
            return route.rules;
    }
    return other;
}

} // namespace tessaro::http
