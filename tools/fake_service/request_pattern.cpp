/*
 * Reads a pattern from a JSON entry and tests requests against it. Parsing settles the method's
 * case and splits a trailing "*" off the path, so that matching needs only plain comparisons of
 * method, path and query pairs, all of which must hold.
 */
#include "request_pattern.h"

namespace tessaro::fake {

RequestPattern RequestPattern::fromJson(const Json &entry, const QString &defaultMethod, const QString &what)
{
    if (!entry.is_object())
        throw FixtureError(QStringLiteral("%1: must be a JSON object").arg(what).toStdString());

    RequestPattern pattern;
    const auto path = entry.find("path");
    if (path == entry.end() || !path->is_string() || !path->get<std::string>().starts_with('/'))
        throw FixtureError(QStringLiteral("%1: \"path\" must be a text beginning with \"/\"").arg(what).toStdString());
    pattern.path = QString::fromStdString(path->get<std::string>());
    if (pattern.path.endsWith(QLatin1Char('*'))) {
        pattern.path.chop(1);
        pattern.prefix = true;
    }

    pattern.method = defaultMethod;
    // A missing or null method keeps the caller's default as given; only a method from the entry
    // is upper-cased.
    if (const auto method = entry.find("method"); method != entry.end() && !method->is_null()) {
        if (!method->is_string())
            throw FixtureError(QStringLiteral("%1: \"method\" must be a text").arg(what).toStdString());
        pattern.method = QString::fromStdString(method->get<std::string>()).toUpper();
    }

    if (const auto query = entry.find("query"); query != entry.end() && !query->is_null()) {
        if (!query->is_object())
            throw FixtureError(QStringLiteral("%1: \"query\" must be an object").arg(what).toStdString());
        for (const auto &[key, value] : query->items())
            pattern.query.append({QString::fromStdString(key), textOf(value)});
    }
    return pattern;
}

bool RequestPattern::matches(const IncomingRequest &request) const
{
    // The HEAD allowance goes one way: a "HEAD" pattern does not match a GET.
    const bool methodMatches = method == QLatin1String("*") || method == request.method
            || (method == QLatin1String("GET") && request.isHead());
    if (!methodMatches)
        return false;
    if (prefix ? !request.path.startsWith(path) : request.path != path)
        return false;
    // Order does not matter: the pair a=1 is found in b=2&a=1, but not in a=2. An empty list
    // accepts any query.
    for (const auto &pair : query) {
        if (!request.query.contains(pair))
            return false;
    }
    return true;
}

} // namespace tessaro::fake
