#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/mappers/account_mappers.h"
#include "core/repositories/reply_body.h"

namespace tessaro {

QCoro::Task<AccountInfo> LumoraRepository::account(bool forceRefresh)
{
    // The cache is asked before the store: a held summary stands even when the store was emptied
    // behind the repository's back.
    // A copy: QCoro's return_value moves out of any non-const lvalue it is given.
    if (!forceRefresh && m_accountCache)
        co_return AccountInfo(*m_accountCache);
    if (!co_await m_auth.isLoggedIn())
        co_return AccountInfo::guest();

    const quint64 generation = cacheGeneration();
    QCoro::Task<HttpResponse> request = m_api.get(QStringLiteral("/lumora/v1/account"));
    HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure) {
        // Offline: logged in as far as we know, but nothing else is known. Not cached.
        const std::optional<QString> storedUsername = co_await m_auth.username();
        co_return AccountInfo::offline(storedUsername.value_or(QString()));
    }
    const json::Json &reply = objectBody(outcome.reply->body);
    AccountInfo info = AccountMappers::accountFromApi(json::objectOrEmpty(reply, "data"));
    if (generation == cacheGeneration())
        m_accountCache = info;
    co_return info;
}

} // namespace tessaro
