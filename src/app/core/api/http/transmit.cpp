#include "core/api/http/transmit.h"

#include "core/api/http/connection_pool.h"
#include "core/api/http/network_exchange.h"
#include "core/api/http/outgoing_request.h"
#include "core/api/http/reply_body.h"
#include "core/utils/pool_task.h"

#include <QFileDevice>

namespace tessaro::http {

namespace {

bool startOver(QFileDevice &file)
{
    return file.seek(0) && file.resize(0);
}

// Replies past this size are parsed off the UI thread: a home page of twenty rows takes it milliseconds.
constexpr qsizetype kParseAsideBytes = 32 * 1024;

QCoro::Task<std::optional<json::Json>> decode(const RawReply &raw)
{
    if (raw.body.size() < kParseAsideBytes)
        co_return decodeReplyBody(raw.contentType, raw.body);
    // Handed back whole: the future's answer is copied out, and a copy of a large document costs
    // half its parse.
    auto parsing = [type = raw.contentType, body = raw.body] {
        return std::make_shared<std::optional<json::Json>>(decodeReplyBody(type, body));
    };
    const auto parsed = co_await onPool(*QThreadPool::globalInstance(), std::move(parsing));
    co_return std::move(*parsed);
}

} // namespace

QCoro::Task<HttpResponse> transmit(ConnectionPool &pool, ApiClientTiming timing,
                                   const RequestDescription &request, QUrl url, std::optional<QString> authorization)
{
    if (request.cancelToken && request.cancelToken->isCancelled())
        throw HttpFailure(HttpFailureKind::cancel, std::nullopt, request.cancelToken->reason(), request);
    // A retry writes the file again from its start rather than after the broken first part.
    if (request.download && !startOver(*request.download->file)) {
        const QString why = request.download->file->errorString();
        throw HttpFailure(HttpFailureKind::unknown, std::nullopt,
                          QStringLiteral("The download file could not be emptied: ") + why, request);
    }
    std::optional<QByteArray> body;
    if (request.body)
        body = encodeRequestBody(*request.body);
    const ExchangeTimeouts timeouts{timing.connectTimeoutMs,
                                    request.receiveTimeoutMs.value_or(timing.receiveTimeoutMs)};
    // Named first: GCC 12 mishandles some temporaries inside a co_await expression.
    QNetworkRequest outgoing = outgoingRequest(url, request, authorization, timing.idleConnectionMs);
    QByteArray verb = request.method.toUpper().toLatin1();
    const std::shared_ptr<QNetworkAccessManager> manager = pool.current();
    const auto outcome = co_await exchange(manager, std::move(outgoing), std::move(verb), std::move(body), timeouts,
                                           request.cancelToken, request.download);
    if (const auto *failure = std::get_if<TransportFailure>(&outcome)) {
        if (failure->kind == HttpFailureKind::connectionTimeout)
            pool.replace(manager);
        throw HttpFailure(failure->kind, std::nullopt, failure->message, request);
    }

    const RawReply &raw = std::get<RawReply>(outcome);
    const bool success = raw.status >= 200 && raw.status <= 299;
    if (success && request.download) {
        // The body went into the file.
        HttpResponse downloaded{raw.status, json::Json(), request};
        co_return downloaded;
    }
    std::optional<json::Json> decoded = co_await decode(raw);
    if (!decoded && success) {
        throw HttpFailure(HttpFailureKind::unknown, std::nullopt,
                          QStringLiteral("The reply's JSON content type holds no valid JSON"), request);
    }
    // A failed reply keeps a broken JSON body as its text, so its status still reaches the caller.
    HttpResponse response{raw.status, decoded ? std::move(*decoded) : *decodeReplyBody(QByteArrayView(), raw.body),
                          request};
    if (!success) {
        throw HttpFailure(HttpFailureKind::badResponse, std::move(response),
                          QStringLiteral("The service answered with status %1").arg(raw.status), request);
    }
    co_return response;
}

} // namespace tessaro::http
