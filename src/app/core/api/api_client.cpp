/*
 * Sends REST requests as coroutines: the public operations fill in a RequestDescription and pass
 * it to Private::send(), which takes it through the request hook, the transmission and the reply
 * or failure handling. After a failure judged retryable, send() waits and calls itself with a copy
 * of the request. A hedged GET runs its attempts through the same send(). Connections, timing and
 * API root live in a shared Private that each request holds, so they stay valid until the last one
 * ends.
 */
#include "core/api/api_client.h"

#include "core/api/auth_storage.h"
#include "core/api/http/api_rules.h"
#include "core/api/http/connection_pool.h"
#include "core/api/http/hedged_get.h"
#include "core/api/http/hooks.h"
#include "core/api/http/precise_wait.h"
#include "core/api/http/request_target.h"
#include "core/api/http/route_table.h"
#include "core/api/http/transmit.h"
#include "core/debug/failure_trace.h"

namespace tessaro {

using namespace http;

namespace {

RequestDescription describe(QString method, QString path, QueryParameters query)
{
    RequestDescription request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.query = std::move(query);
    return request;
}

} // namespace

class ApiClient::Private {
public:
    Private(AuthStorage &storage, QString baseUrl, ApiClientTiming timing)
        : storage(storage.lifetime())
        , apiRoot(std::move(baseUrl) + QStringLiteral("/wp-json"))
        , timing(timing)
    {
    }

    // Request hook, the request, then the response or error hook; the error hook may send the request
    // again through all of them.
    static QCoro::Task<HttpResponse> send(std::shared_ptr<Private> d, RequestDescription request);

    // Weak: the requests hold this object and may outlive the storage.
    const std::weak_ptr<AuthStorage> storage;
    const QString apiRoot;
    const ApiClientTiming timing;
    ConnectionPool connections;
};

// Both parameters are taken by value so that they live in the coroutine frame; a reference could
// dangle after the first suspension.
QCoro::Task<HttpResponse> ApiClient::Private::send(std::shared_ptr<Private> d, RequestDescription request)
{
    const QUrl url = requestUrl(d->apiRoot, request.path, request.query);
    // Tells the request hook whether the URL stays on the service's origin: a path may be a full
    // URL of another host, which must not receive the stored session.
    const bool toService = sameOrigin(url, QUrl(d->apiRoot));
    const std::optional<QString> authorization = co_await requestHook(d->storage, request, toService);

    // C++ allows no co_await inside a catch block, so the failure is copied out and the wait and
    // retry come after it.
    std::optional<HttpFailure> failure;
    try {
        HttpResponse response = co_await transmit(d->connections, d->timing, request, url, authorization);
        logReply(request, response);
        co_return response;
    } catch (const HttpFailure &caught) {
        failure = caught;
    }
    logFailure(request, *failure);
    if (!shouldRetry(request, *failure))
        throw *failure;

    // With the default unit of 350 ms, the wait below is 350 ms when no retry was made yet and 700
    // ms after one.
    const qint64 retries = retriesMade(request);
    RequestDescription again = request;
    // The count travels with the copied request into the nested send().
    again.extra["retryAttempt"] = retries + 1;
    // Runs to its end even when nobody awaits the request any more.
    co_await preciseWait(int(retries + 1) * d->timing.retryWaitUnitMs);
    try {
        // The nested call runs the request hook again, so the authorisation is worked out afresh
        // for the retry.
        co_return co_await send(d, std::move(again));
    } catch (const std::exception &caught) {
        traceFailure(u"api", u"retry", caught);
        // A failed retry reports the failure that started it.
    }
    throw *failure;
}

namespace hedge {
HedgeOptions options(QStringView route, QueryParameters query)
{
    HedgeOptions options;
    options.query = std::move(query);
    if (const std::optional<HedgeNumbers> &numbers = routeRules(route).hedge) {
        options.attemptTimeoutMs = numbers->attemptTimeoutMs;
        options.hedgeAfterMs = numbers->hedgeAfterMs;
        options.maxAttempts = numbers->maxAttempts;
    }
    return options;
}
} // namespace hedge

ApiClient::ApiClient(AuthStorage &storage, QString baseUrl, ApiClientTiming timing)
    : d(std::make_shared<Private>(storage, std::move(baseUrl), timing))
{
}

ApiClient::~ApiClient() = default;

QString ApiClient::apiRoot() const
{
    return d->apiRoot;
}

AuthStorage &ApiClient::storage() const
{
    return *d->storage.lock();
}

// The operations are plain functions handing a shared Private to the coroutine, so nothing in flight
// points at the client itself.
QCoro::Task<HttpResponse> ApiClient::get(QString path, QueryParameters query, json::Json extra)
{
    RequestDescription request = describe(QStringLiteral("GET"), std::move(path), std::move(query));
    request.extra = std::move(extra);
    return Private::send(d, std::move(request));
}

QCoro::Task<HttpResponse> ApiClient::post(QString path, std::optional<json::Json> body, RequestDescription options)
{
    // A method, path or body already in options is overwritten; its other settings are kept.
    options.method = QStringLiteral("POST");
    options.path = std::move(path);
    options.body = std::move(body);
    return Private::send(d, std::move(options));
}

QCoro::Task<HttpResponse> ApiClient::put(QString path, json::Json body)
{
    RequestDescription request = describe(QStringLiteral("PUT"), std::move(path), json::Json::object());
    request.body = std::move(body);
    return Private::send(d, std::move(request));
}

QCoro::Task<HttpResponse> ApiClient::del(QString path, QueryParameters query)
{
    return Private::send(d, describe(QStringLiteral("DELETE"), std::move(path), std::move(query)));
}

QCoro::Task<HttpResponse> ApiClient::send(RequestDescription request)
{
    return Private::send(d, std::move(request));
}

QCoro::Task<HttpResponse> ApiClient::download(QString url, std::shared_ptr<QFileDevice> file,
                                              std::function<void(qint64, qint64)> onProgress)
{
    // The full address goes in as the path, which is then sent as it stands instead of being
    // joined to the API root.
    RequestDescription request = describe(QStringLiteral("GET"), std::move(url), json::Json::object());
    // Qt would decompress a compressed body and drop its length, leaving the total unknown.
    request.headers.append({QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity")});
    request.followRedirects = false;
    // Retries copy the request but share this one target, so they write to the same file.
    request.download = std::make_shared<DownloadTarget>(DownloadTarget{std::move(file), std::move(onProgress)});
    return Private::send(d, std::move(request));
}

QCoro::Task<HttpResponse> ApiClient::getHedged(QString path, QueryParameters query)
{
    // Built before the path is moved in the next statement, since the route lookup only views its
    // text.
    HedgeOptions options = hedge::options(path, std::move(query));
    return getHedged(std::move(path), std::move(options));
}

QCoro::Task<HttpResponse> ApiClient::getHedged(QString path, HedgeOptions options)
{
    // The lambda captures the shared Private rather than the client, so an attempt started later
    // still works after the client is destroyed.
    std::shared_ptr<Private> shared = d;
    return hedgedGet([shared](RequestDescription attempt) { return Private::send(shared, std::move(attempt)); },
                     std::move(path), std::move(options));
}

} // namespace tessaro
