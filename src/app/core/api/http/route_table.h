#pragma once

#include <QStringView>

#include <optional>

// The client's rules by route: which requests carry the session, which are logged with their timings, and
// how a hedged read of a route races its attempts.
namespace tessaro::http {

struct HedgeNumbers {
    int attemptTimeoutMs;
    int hedgeAfterMs;
    int maxAttempts;

    friend bool operator==(const HedgeNumbers &, const HedgeNumbers &) = default;
};

struct RouteRules {
    // The stored session goes along, to the service's own origin only.
    bool session = false;
    // Logged with its query, its timings and a summary of the reply.
    bool tracked = false;
    // The request is logged with its "paged" query value.
    bool logsPage = false;
    // How a hedged GET of the route races; none: HedgeOptions' defaults.
    std::optional<HedgeNumbers> hedge = std::nullopt;

    friend bool operator==(const RouteRules &, const RouteRules &) = default;
};

// The rules of a request's path as the caller gave it, query text and trailing slash included. A row of the
// table matches the whole path or any part of it, the first row that matches wins, and a path no row
// matches gets RouteRules{}.
[[nodiscard]] const RouteRules &routeRules(QStringView path);

} // namespace tessaro::http
