/*
 * Answers the requests that inspect or steer a running service, working on the script book and
 * request log that the server shares by reference. The server asks handles first and passes
 * matching requests to answer, which chooses by the rest of the path and the method together.
 * Stalled connections belong to the server, so they are closed through its callback.
 */
#include "control_api.h"

#include <utility>

namespace tessaro::fake {

namespace {

const QString kControlPrefix = QStringLiteral("/__control/");

// The first value wins when a key repeats; an absent key gives the same empty result as an empty
// value.
QString queryValue(const QueryItems &query, const QString &key)
{
    for (const auto &[name, value] : query) {
        if (name == key)
            return value;
    }
    return {};
}

} // namespace

ControlApi::ControlApi(ScriptBook &scripts, RequestLog &log, std::function<void()> closeStalled)
    : scripts_(scripts)
    , log_(log)
    , closeStalled_(std::move(closeStalled))
{
}

bool ControlApi::handles(const IncomingRequest &request)
{
    return request.path.startsWith(kControlPrefix);
}

Reply ControlApi::answer(const IncomingRequest &request)
{
    const QString name = request.path.mid(kControlPrefix.size());
    const bool post = request.method == QLatin1String("POST");
    const bool get = request.method == QLatin1String("GET");
    if (name == QLatin1String("script") && post)
        return addScript(request);
    if (name == QLatin1String("script") && get)
        return jsonReply(200, Json{{"rules", scripts_.describe()}});
    if (name == QLatin1String("reset") && post) {
        scripts_.clear();
        log_.clear();
        closeStalled_();
        return jsonReply(200, Json{{"ok", true}});
    }
    if (name == QLatin1String("requests") && get)
        return requests(request);
    if (name == QLatin1String("clock") && get)
        return jsonReply(200, Json{{"time_ms", log_.elapsedMs()}});
    // A known name with the wrong method ends here too: GET on reset gives 404, not 405.
    return errorReply(404, QStringLiteral("no_control"),
                      QStringLiteral("No control request %1 %2").arg(request.method, request.path));
}

Reply ControlApi::addScript(const IncomingRequest &request)
{
    try {
        scripts_.add(parseJson(request.body, QStringLiteral("script")));
    } catch (const FixtureError &error) {
        return errorReply(400, QStringLiteral("bad_script"), QString::fromUtf8(error.what()));
    }
    // Counts what the book describes after the add, not what this request brought.
    return jsonReply(200, Json{{"rules", scripts_.describe().size()}});
}

Reply ControlApi::requests(const IncomingRequest &request) const
{
    RequestPattern filter;
    filter.method = queryValue(request.query, QStringLiteral("method")).toUpper();
    if (filter.method.isEmpty())
        filter.method = QStringLiteral("*");
    filter.path = queryValue(request.query, QStringLiteral("path"));
    if (filter.path.isEmpty() || filter.path.endsWith(QLatin1Char('*'))) {
        filter.path.chop(filter.path.isEmpty() ? 0 : 1);
        filter.prefix = true;
    }
    return jsonReply(200, log_.entries(filter));
}

} // namespace tessaro::fake
