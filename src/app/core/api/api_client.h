#pragma once

#include "core/api/http_types.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tessaro {

class AuthStorage;

// Time-outs and waits of the client; the defaults are the product's, tests pass short ones.
struct ApiClientTiming {
    int connectTimeoutMs = 15000;
    int receiveTimeoutMs = 15000;
    int idleConnectionMs = 3000;
    // A GET retry waits (attempt + 1) times this before sending again.
    int retryWaitUnitMs = 350;
};

// How a hedged GET races its attempts.
struct HedgeOptions {
    QueryParameters query = json::Json::object();
    int attemptTimeoutMs = 8000;
    int hedgeAfterMs = 1500;
    int maxAttempts = 3;
};

namespace hedge {
// The options of a route's hedged GET with the given query: the route table's numbers for the route, the
// defaults above for a route without.
HedgeOptions options(QStringView route, QueryParameters query = json::Json::object());
} // namespace hedge

// The REST client of the service. Requests go to the base URL followed by "/wp-json", joined as text;
// a path that is itself an http(s) URL is sent as it stands. Session paths of the service's own origin
// carry the stored session as Basic authorisation, and such a request follows no redirect (a 3xx is a
// badResponse). Failed GETs are retried for passing network reasons. Every failure of the request is
// raised as HttpFailure. Requests in flight, retry waits included, run to their end even when the
// caller's task or the client itself is gone; a retry or hedged attempt that would carry the session
// after the storage has gone fails as cancelled and is not sent.
//
// GCC 12 miscompiles brace-initialised temporaries inside a co_await expression
// (`co_await api.get(path, Json{{"id", 1}})` does not compile; an aggregate like HedgeOptions{...} is
// destroyed twice): build such arguments as named values first.
class ApiClient {
public:
    ApiClient(AuthStorage &storage, QString baseUrl, ApiClientTiming timing = {});
    ~ApiClient();
    ApiClient(const ApiClient &) = delete;
    ApiClient &operator=(const ApiClient &) = delete;

    [[nodiscard]] QString apiRoot() const;
    [[nodiscard]] AuthStorage &storage() const;

    QCoro::Task<HttpResponse> get(QString path, QueryParameters query = json::Json::object(),
                                  json::Json extra = json::Json::object());
    // No retry. `options` carries per-request settings (headers, time-out, cancel token, extra).
    QCoro::Task<HttpResponse> post(QString path, std::optional<json::Json> body = std::nullopt,
                                   RequestDescription options = {});
    QCoro::Task<HttpResponse> put(QString path, json::Json body);
    QCoro::Task<HttpResponse> del(QString path, QueryParameters query = json::Json::object());
    // Races up to maxAttempts GETs started hedgeAfter apart; the first 2xx reply wins. Without options the
    // route's own numbers are used.
    QCoro::Task<HttpResponse> getHedged(QString path, QueryParameters query = json::Json::object());
    QCoro::Task<HttpResponse> getHedged(QString path, HedgeOptions options);
    // Sends a request description through all hooks.
    QCoro::Task<HttpResponse> send(RequestDescription request);
    // A GET through all hooks, the GET retry included, whose 2xx body is written into the open file as
    // it arrives (every attempt from the file's start), calling onProgress with the bytes received and the
    // total (0 or less when unknown). Redirects are not followed: a 3xx fails like any status outside
    // 2xx. The response's body is null; the file is left open for the caller.
    QCoro::Task<HttpResponse> download(QString url, std::shared_ptr<QFileDevice> file,
                                       std::function<void(qint64, qint64)> onProgress = {});

private:
    class Private;
    // Shared with the requests in flight, which may outlive the client.
    std::shared_ptr<Private> d;
};

} // namespace tessaro
