/*
 * Reads and updates the account's profile. An update sends the given fields only, and once the
 * service accepts it the held account summary is dropped and read again, so the caller gets the
 * state after the change. A failed request and a refused one both end the update with a
 * MessageError.
 */
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/api/message_error.h"
#include "core/repositories/account_data_texts.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/mappers/account_data_mappers.h"
#include "core/repositories/reply_body.h"

namespace tessaro {

namespace {

using json::Json;

const QString kProfileRoute = QStringLiteral("/lumora/v1/account/profile");

// An absent value leaves its key out of the body, while a given but empty text is still sent, so
// "not given" and "emptied" stay distinct.
void putIfGiven(Json &body, const char *key, const std::optional<QString> &value)
{
    if (value)
        body[key] = json::toUtf8(*value);
}

} // namespace

void LumoraRepository::dropAccountCache()
{
    m_accountCache.reset();
    // Code that noted this number before an await can tell from it that a drop came in between.
    ++m_cacheGeneration;
}

QCoro::Task<UserProfile> LumoraRepository::userProfile()
{
    if (!co_await m_auth.isLoggedIn())
        co_return UserProfile();
    // Not wrapped in catchHttpFailure as the update is, so a failed read reaches the caller as an
    // exception.
    QCoro::Task<HttpResponse> request = read(kProfileRoute);
    const HttpResponse reply = co_await std::move(request);
    co_return AccountDataMappers::profileFromJson(json::objectOrEmpty(objectBody(reply.body), "data"));
}

QCoro::Task<AccountInfo> LumoraRepository::updateProfile(ProfileUpdate changes)
{
    Json body = Json::object();
    putIfGiven(body, "display_name", changes.displayName);
    putIfGiven(body, "email", changes.email);
    putIfGiven(body, "mobile", changes.mobile);
    putIfGiven(body, "password", changes.password);
    putIfGiven(body, "password_confirm", changes.passwordConfirm);
    QCoro::Task<HttpResponse> request = m_api.put(kProfileRoute, std::move(body));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        throw MessageError(failureMessage(*outcome.failure, texts::kProfileSaveFailed.toString()));
    // A reply that arrives can still refuse the change; the held summary then stays as it was.
    const Json &reply = objectBody(outcome.reply->body);
    if (!json::flag(reply, "success"))
        throw MessageError(extractApiMessage(reply).value_or(texts::kProfileSaveRefused.toString()));
    // Saved: the summary is read afresh, and its errors are the caller's; a read without a reply
    // answers the offline summary and leaves nothing held.
    dropAccountCache();
    QCoro::Task<AccountInfo> refresh = account(true);
    co_return co_await std::move(refresh);
}

} // namespace tessaro
