#pragma once

#include "core/api/api_client.h"

#include <QUrl>

namespace tessaro::http {

class ConnectionPool;

// Sends the request once, without hooks: a reply with a status from 200 to 299 answers, anything else
// raises HttpFailure (badResponse with the decoded reply for another status). A request whose token is
// already cancelled is not sent.
QCoro::Task<HttpResponse> transmit(ConnectionPool &pool, ApiClientTiming timing,
                                   const RequestDescription &request, QUrl url, std::optional<QString> authorization);

} // namespace tessaro::http
