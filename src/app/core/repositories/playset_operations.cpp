/*
 * Reads and saves the account's playback settings through one route. Reading lets request errors
 * reach the caller, while saving turns a failed request or a refusal into a MessageError whose
 * text can be shown.
 */
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/api/message_error.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/playback_texts.h"
#include "core/repositories/reply_body.h"

namespace tessaro {

namespace {

using json::Json;

const QString kPlaysetRoute = QStringLiteral("/lumora/v1/account/playset");

} // namespace

QCoro::Task<UserPlayset> LumoraRepository::playset()
{
    // Without a login no request is sent, and the caller gets default-constructed settings.
    if (!co_await m_auth.isLoggedIn())
        co_return UserPlayset();
    QCoro::Task<HttpResponse> request = m_api.getHedged(kPlaysetRoute);
    const HttpResponse reply = co_await std::move(request);
    co_return UserPlayset::fromJson(json::objectOrEmpty(objectBody(reply.body), "data"));
}

QCoro::Task<UserPlayset> LumoraRepository::savePlayset(UserPlayset settings)
{
    QCoro::Task<HttpResponse> request = m_api.put(kPlaysetRoute, settings.toJson());
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        throw MessageError(failureMessage(*outcome.failure, texts::kPlaysetSaveFailed.toString()));
    const Json &body = objectBody(outcome.reply->body);
    if (json::flag(body, "success")) {
        // The settings in the reply win over those sent. The parameter was only serialised above,
        // not moved from, so it can still be answered when a success carries no data object.
        const Json *data = json::lenientObject(body, "data");
        co_return data ? UserPlayset::fromJson(*data) : settings;
    }
    // Shown as the service wrote it, blanks included.
    throw MessageError(json::firstTextForm(body, {"message"}, texts::kPlaysetSaveFailed.toString()));
}

} // namespace tessaro
