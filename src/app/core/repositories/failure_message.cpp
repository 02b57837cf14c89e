/*
 * Chooses the text to show for an HTTP failure, going from the most specific source to the least:
 * the service's own message, the status, the kind of failure, and last the caller's fallback.
 */
#include "core/repositories/failure_texts.h"
#include "core/repositories/lumora_repository.h"
#include "core/utils/text_rules.h"

namespace tessaro {

std::optional<QString> LumoraRepository::extractApiMessage(const json::Json &body)
{
    return json::textFormOrNone(json::get(body, "message"));
}

QString LumoraRepository::failureMessage(const HttpFailure &failure, const QString &fallback)
{
    if (const std::optional<HttpResponse> &response = failure.response()) {
        // A blank message says nothing; the status decides then.
        const QString message = trimWs(extractApiMessage(response->body).value_or(QString()));
        if (!message.isEmpty())
            return message;
        // A status without a text here, such as 404, returns nothing yet and goes on to the kind
        // of failure below.
        const int status = response->status;
        if (status == 401)
            return texts::kSessionExpired.toString();
        if (status == 403)
            return texts::kNotAllowed.toString();
        if (status == 429)
            return texts::kTooManyRequests.toString();
        if (status >= 500)
            return texts::kServerUnavailable.toString();
    }
    switch (failure.kind()) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::sendTimeout:
    case HttpFailureKind::receiveTimeout:
        return texts::kTimedOut.toString();
    case HttpFailureKind::connectionError:
        return texts::kNoConnection.toString();
    // These kinds are named instead of using a default label, so a compiler that checks enum
    // switches can report a newly added kind.
    case HttpFailureKind::badResponse:
    case HttpFailureKind::cancel:
    case HttpFailureKind::unknown:
        break;
    }
    return fallback;
}

} // namespace tessaro
