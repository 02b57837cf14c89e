/*
 * Prepares a request before it is sent and logs how it ended. requestHook stamps the start time
 * and, where the route's rules ask for it, fetches the session header; logReply and logFailure
 * later feed the status or failure kind to logOutcome, which reads that stamp for the duration.
 * The route rules decide both what is logged and whether a session is read, so requestHook has to
 * run before the log functions for the timing to appear.
 */
#include "core/api/http/hooks.h"

#include "core/api/auth_storage.h"
#include "core/api/http/api_rules.h"
#include "core/api/http/request_target.h"
#include "core/api/http/route_table.h"
#include "core/debug/diagnostics_log.h"

#include <QDateTime>

namespace tessaro::http {

namespace {

QString apiTag()
{
    return QStringLiteral("api");
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The path is taken by value, so the coroutine still owns it for the log line after the storage
// read has suspended. An exception derived from std::exception becomes an empty header, and the
// request goes on without a session.
QCoro::Task<std::optional<QString>> readSessionHeader(AuthStorage &storage, QString path)
{
    try {
        co_return co_await storage.basicAuthHeader();
    } catch (const std::exception &error) {
        DiagnosticsLog::log(QStringLiteral("auth"), QStringLiteral("session read failed for ") + loggedPath(path)
                                                        + QStringLiteral(": ")
                                                        + DiagnosticsLog::clip(QString::fromUtf8(error.what()), 200));
    }
    co_return std::nullopt;
}

void logOutcome(const RequestDescription &request, const QString &outcome, const json::Json &body)
{
    if (!routeRules(request.path).tracked)
        return;
    DiagnosticsLog::log(apiTag(), QStringLiteral("<- ") + loggedPath(request.path) + u' ' + outcome
                                      + QStringLiteral(" in ") + elapsed(request, nowMs()) + u' ' + summarize(body));
}

} // namespace

QCoro::Task<std::optional<QString>> requestHook(std::weak_ptr<AuthStorage> storage, RequestDescription &request,
                                                bool toService)
{
    // Replaces an extra of any other type, null included, because the stamp below needs an object
    // to be written into.
    if (!request.extra.is_object())
        request.extra = json::Json::object();
    // First, so the timings include the read of the session.
    request.extra["t0"] = nowMs();
    const RouteRules &rules = routeRules(request.path);
    if (rules.logsPage) {
        DiagnosticsLog::log(apiTag(), QStringLiteral("-> GET ") + request.path + QStringLiteral(" paged=")
                                          + json::textForm(json::get(request.query, "paged")));
    }
    // Leaves before the storage is touched, so a request to another origin never gets the session
    // header and does not fail when the storage has gone.
    if (!toService || !rules.session)
        co_return std::nullopt;
    // A retry or a later hedged attempt may come after the client and its services have gone.
    const std::shared_ptr<AuthStorage> live = storage.lock();
    if (!live) {
        throw HttpFailure(HttpFailureKind::cancel, std::nullopt, QStringLiteral("The session store has gone"),
                          request);
    }
    // The shared pointer in live keeps the storage alive while this read is suspended. The request
    // is held by reference, so the caller must keep it until the task ends.
    std::optional<QString> header = co_await readSessionHeader(*live, request.path);
    if (rules.tracked) {
        // Only the presence of the header is logged, not its value.
        DiagnosticsLog::log(apiTag(), QStringLiteral("-> ") + request.method + u' ' + loggedPath(request.path) + u' '
                                          + queryText(request.query) + QStringLiteral(" session=")
                                          + (header ? QStringLiteral("sent") : QStringLiteral("MISSING")));
    }
    co_return header;
}

void logReply(const RequestDescription &request, const HttpResponse &response)
{
    logOutcome(request, QString::number(response.status), response.body);
}

void logFailure(const RequestDescription &request, const HttpFailure &failure)
{
    const std::optional<HttpResponse> &response = failure.response();
    // A failure that carries a 503 reply logs "503" and its body; one without a reply logs the
    // kind's name and a null body.
    logOutcome(request, response ? QString::number(response->status) : failureKindName(failure.kind()),
               response ? response->body : json::Json());
}

} // namespace tessaro::http
