#pragma once

#include "core/api/http/transport_failure.h"

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkRequest>

#include <memory>
#include <optional>
#include <variant>

class QNetworkAccessManager;

namespace tessaro {
class CancelToken;
struct DownloadTarget;
}

namespace tessaro::http {

// A reply whose status line and whole body arrived, whatever the status.
struct RawReply {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

struct ExchangeTimeouts {
    // Until the request is on a connection (waiting for a free one, DNS, TCP and TLS included); counted
    // again from each new connection Qt starts for it.
    int connectMs = 15000;
    // The longest silence after the request went out: restarted by every piece of the reply.
    int receiveMs = 15000;
};

// One request on the wire, without hooks. The time-outs and the cancel token are told apart by our own
// flags: Qt ends a reply the same way for all of them. A cancel token abort happens from the event loop,
// never inside CancelToken::cancel itself. With a download target, a 2xx body goes into its file
// instead of into the raw reply.
QCoro::Task<std::variant<RawReply, TransportFailure>> exchange(std::shared_ptr<QNetworkAccessManager> manager,
                                                               QNetworkRequest request,
                                                               QByteArray verb, std::optional<QByteArray> body,
                                                               ExchangeTimeouts timeouts,
                                                               std::shared_ptr<CancelToken> cancelToken,
                                                               std::shared_ptr<DownloadTarget> download);

} // namespace tessaro::http
