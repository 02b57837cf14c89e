/*
 * Classifies Qt's network error codes. isStatusError picks out the codes that only mirror an HTTP
 * status, while transportFailure maps a code to a failure kind and a message of fixed text,
 * completed with the enum name where several codes share that text.
 */
#include "core/api/http/transport_failure.h"

#include <QMetaEnum>

namespace tessaro::http {

namespace {

using Error = QNetworkReply::NetworkError;

QString errorName(Error error)
{
    // valueToKey gives null for a number the enum does not declare; the number itself then goes
    // into the message.
    const char *name = QMetaEnum::fromType<Error>().valueToKey(error);
    return name ? QString::fromLatin1(name) : QString::number(int(error));
}

} // namespace

bool isStatusError(Error error)
{
    // Qt's codes 201-299 stand for 4xx statuses, 302 for 400, 401-499 for 5xx; 407 is a proxy code.
    const int code = int(error);
    // ContentReSendError lies inside the 4xx range but means that the request's body could not be
    // sent a second time, so it is taken out by name.
    return (code >= 201 && code <= 299 && error != QNetworkReply::ContentReSendError)
        || error == QNetworkReply::ProtocolInvalidOperationError || (code >= 401 && code <= 499)
        || error == QNetworkReply::ProxyAuthenticationRequiredError;
}

TransportFailure transportFailure(Error error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return {HttpFailureKind::connectionError, QStringLiteral("Connection refused")};
    case QNetworkReply::RemoteHostClosedError:
        return {HttpFailureKind::connectionError, QStringLiteral("Connection closed before the reply was complete")};
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return {HttpFailureKind::connectionError, QStringLiteral("SocketException: ") + errorName(error)};
    case QNetworkReply::SslHandshakeFailedError:
        // A certificate that fails now fails again: not worth a retry.
        return {HttpFailureKind::connectionError, QStringLiteral("TLS handshake failed")};
    case QNetworkReply::ProtocolFailure:
        return {HttpFailureKind::unknown, QStringLiteral("HttpException: the reply broke the HTTP protocol")};
    case QNetworkReply::OperationCanceledError:
        return {HttpFailureKind::cancel, QStringLiteral("Request aborted")};
    // Status errors end here too: ContentNotFoundError would give "Request failed:
    // ContentNotFoundError" with the kind unknown. Ask isStatusError first where the reply itself
    // matters.
    default:
        return {HttpFailureKind::unknown, QStringLiteral("Request failed: ") + errorName(error)};
    }
}

} // namespace tessaro::http
