/*
 * Holds the repository's shared plumbing: emptying the per-user caches, storing a title reply only
 * while its cache generation is current, and the hedged read.
 */
#include "core/repositories/lumora_repository.h"

#include "core/api/api_client.h"

namespace tessaro {

LumoraRepository::LumoraRepository(ApiClient &api, AuthStorage &auth)
    : m_api(api)
    , m_auth(auth)
{
}

void LumoraRepository::clearUserCaches()
{
    m_accountCache.reset();
    m_singleCache.clear();
    // A title fetch begun at generation 4 now finds 5, so storeSingle drops its late reply.
    ++m_cacheGeneration;
}

void LumoraRepository::storeSingle(const QString &id, json::Json object, quint64 generation)
{
    if (generation == m_cacheGeneration)
        m_singleCache.put(id, std::move(object));
}

QCoro::Task<HttpResponse> LumoraRepository::read(QString path, QueryParameters query)
{
    QCoro::Task<HttpResponse> request = m_api.getHedged(std::move(path), std::move(query));
    co_return co_await std::move(request);
}

} // namespace tessaro
