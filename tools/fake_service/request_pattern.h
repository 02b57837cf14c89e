#pragma once

#include "incoming_request.h"
#include "json.h"

namespace tessaro::fake {

// Which requests a fixture route or a script rule applies to. Fixture routes and script rules
// are matched by the same rules, so an entry that works in one works in the other.
struct RequestPattern
{
    QString method;   // "*" for any; a "GET" pattern also matches HEAD
    QString path;     // exact, or a prefix when written with a trailing "*"
    bool prefix = false;
    QueryItems query; // each pair must be among the request's query pairs; others may be there too

    // Reads "method", "path" and "query" of an entry; throws FixtureError.
    static RequestPattern fromJson(const Json &entry, const QString &defaultMethod, const QString &what);

    bool matches(const IncomingRequest &request) const;
};

} // namespace tessaro::fake
