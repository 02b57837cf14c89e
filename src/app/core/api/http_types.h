#pragma once

#include "core/api/json/json_read.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QFileDevice;

namespace tessaro {

// How a request failed. The names are the ones written to the diagnostics log.
enum class HttpFailureKind {
    connectionTimeout, // no connection within the connect time-out
    sendTimeout,       // sending took too long
    receiveTimeout,    // the reply, or a further piece of it, did not arrive within the receive time-out
    badResponse,       // a reply arrived with a status outside 200-299; the failure carries it
    cancel,            // cancelled through the request's cancel token
    connectionError,   // the connection failed or broke
    unknown,
};
QString failureKindName(HttpFailureKind kind);

// Query parameters in the order given: a JSON object whose values are sent in their text form.
using QueryParameters = json::Json;

// Cancels one request, with a reason. Shared between the caller and the request; cancelling after the
// request ended has no effect.
class CancelToken : public QObject {
    Q_OBJECT
public:
    void cancel(const QString &reason);
    [[nodiscard]] bool isCancelled() const { return m_cancelled; }
    [[nodiscard]] const QString &reason() const { return m_reason; }
signals:
    void cancelled(const QString &reason);

private:
    bool m_cancelled = false;
    QString m_reason;
};

// Where a file download's body goes. The body of a 2xx reply is written into the open file as it
// arrives, every attempt from the file's start, and progress hears of it: bytes received so far and
// the total, 0 or less when unknown.
struct DownloadTarget {
    std::shared_ptr<QFileDevice> file;
    std::function<void(qint64, qint64)> progress;
};

// One request as the hooks see it, and as a retry sends it again.
struct RequestDescription {
    QString method;              // "GET", "POST", "PUT", "DELETE"
    QString path;                // relative to the API root as the caller gave it, or an http(s) URL
    QueryParameters query = json::Json::object();
    QList<QPair<QByteArray, QByteArray>> headers;
    std::optional<json::Json> body; // sent as a JSON document
    std::optional<int> receiveTimeoutMs; // none: the client's default
    std::shared_ptr<CancelToken> cancelToken;
    // False: a redirect is not followed, so its 3xx fails like any status outside 2xx.
    bool followRedirects = true;
    // Set for a file download: a 2xx body goes there, and the response's body is null.
    std::shared_ptr<DownloadTarget> download;
    // Values that travel with the request through the hooks: "t0", "retryAttempt", "noRetry".
    json::Json extra = json::Json::object();
};

struct HttpResponse {
    int status = 0;
    // The decoded body: JSON for a JSON content type, a JSON string for any other text, null for an
    // empty reply.
    json::Json body;
    RequestDescription request;
};

// What the client raises when a request does not end in a reply with a status from 200 to 299. The
// one error repository operations catch.
class HttpFailure : public std::exception {
public:
    HttpFailure(HttpFailureKind kind, std::optional<HttpResponse> response, QString message, RequestDescription request);

    [[nodiscard]] HttpFailureKind kind() const { return m_kind; }
    [[nodiscard]] const std::optional<HttpResponse> &response() const { return m_response; }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] const RequestDescription &request() const { return m_request; }
    [[nodiscard]] const char *what() const noexcept override { return m_what.c_str(); }

private:
    HttpFailureKind m_kind;
    std::optional<HttpResponse> m_response;
    QString m_message;
    RequestDescription m_request;
    std::string m_what;
};

} // namespace tessaro
