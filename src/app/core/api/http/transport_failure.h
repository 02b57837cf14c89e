#pragma once

#include "core/api/http_types.h"

#include <QNetworkReply>
#include <QString>

namespace tessaro::http {

// A request that ended without a complete reply.
struct TransportFailure {
    HttpFailureKind kind = HttpFailureKind::unknown;
    QString message;
};

// Qt reported an error for the status line itself (a 4xx or 5xx), so the body arrived whole.
[[nodiscard]] bool isStatusError(QNetworkReply::NetworkError error);

// The kind and message for an error Qt reported. Qt's own error texts hold whole URLs and Qt's
// translations, so the message is built here and names no URL. A closed or refused
// connection reads "Connection closed" / "Connection refused", and other socket- and HTTP-level I/O
// errors start with "SocketException" / "HttpException", the texts the GET retry looks for.
[[nodiscard]] TransportFailure transportFailure(QNetworkReply::NetworkError error);

} // namespace tessaro::http
