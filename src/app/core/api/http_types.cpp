/*
 * Puts failures into printable form and makes cancelling a one-time event.
 */
#include "core/api/http_types.h"

namespace tessaro {

QString failureKindName(HttpFailureKind kind)
{
    switch (kind) {
    case HttpFailureKind::connectionTimeout:
        return QStringLiteral("connectionTimeout");
    case HttpFailureKind::sendTimeout:
        return QStringLiteral("sendTimeout");
    case HttpFailureKind::receiveTimeout:
        return QStringLiteral("receiveTimeout");
    case HttpFailureKind::badResponse:
        return QStringLiteral("badResponse");
    case HttpFailureKind::cancel:
        return QStringLiteral("cancel");
    case HttpFailureKind::connectionError:
        return QStringLiteral("connectionError");
    case HttpFailureKind::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

void CancelToken::cancel(const QString &reason)
{
    if (m_cancelled)
        return;
    // Both fields are set before the signal, so a slot connected directly sees the final state,
    // and a second cancel from inside it returns at once. The first reason stays.
    m_cancelled = true;
    m_reason = reason;
    emit cancelled(reason);
}

// m_what is declared last and therefore built last, from the members, since the message parameter
// has been moved from by then.
HttpFailure::HttpFailure(HttpFailureKind kind, std::optional<HttpResponse> response, QString message, RequestDescription request)
    : m_kind(kind)
    , m_response(std::move(response))
    , m_message(std::move(message))
    , m_request(std::move(request))
    , m_what((failureKindName(m_kind) + QStringLiteral(": ") + m_message).toStdString())
{
}

} // namespace tessaro
