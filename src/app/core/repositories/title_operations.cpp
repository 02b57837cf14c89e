/*
 * Reads single titles and the watchlist from the service and maps their JSON to models. The title
 * readers share fetchSingle, which answers from the cache or asks the service and stores the
 * reply. They turn a failed request into an empty result, while other errors reach the caller. The
 * watchlist calls do not use that cache and send nothing unless the user is logged in.
 */
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/api/mappers/lumora_mappers.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/post_id_value.h"
#include "core/repositories/reply_body.h"

#include <memory>

namespace tessaro {

namespace {

using json::Json;

const QString kSingleRoute = QStringLiteral("/site/v1/route/single");
const QString kWatchlistRoute = QStringLiteral("/lumora/v1/watchlist");
const QString kWatchlistToggleRoute = QStringLiteral("/lumora/v1/watchlist/toggle");

// The title's JSON, or null when the request failed; any other error passes through.
QCoro::Task<TitleJsonCache::Entry> nullOnHttpFailure(QCoro::Task<TitleJsonCache::Entry> fetch)
{
    TitleJsonCache::Entry title;
    try {
        // The await sits inside the try because a task holds its exception until it is awaited and
        // rethrows it here.
        title = co_await std::move(fetch);
    } catch (const HttpFailure &) {
        title.reset();
    }
    co_return title;
}

} // namespace

QCoro::Task<TitleJsonCache::Entry> LumoraRepository::fetchSingle(QString id, bool forceRefresh)
{
    if (!forceRefresh) {
        if (TitleJsonCache::Entry held = cachedSingle(id))
            co_return held;
    }
    // Read before the wait, so storeSingle gets the generation the request started from, not the
    // one current when the reply arrives.
    const quint64 generation = cacheGeneration();
    Json query = Json::object();
    query["post_id"] = json::toUtf8(id);
    QCoro::Task<HttpResponse> request = m_api.getHedged(kSingleRoute, std::move(query));
    HttpResponse reply = co_await std::move(request);
    // Called for its check alone: a body that is not an object raises here, before it is moved out
    // and stored.
    objectBody(reply.body);
    // Kept before it is mapped, so a title that fails to map is not asked for again.
    auto title = std::make_shared<const Json>(std::move(reply.body));
    storeSingle(id, *title, generation);
    co_return title;
}

// Passes true to skip the cache, so it asks the service on each call; the reply stored on the way
// can then serve episodes and findById. A failed request gives none even when an older entry is
// held.
QCoro::Task<std::optional<MediaDetail>> LumoraRepository::mediaDetail(QString id)
{
    QCoro::Task<TitleJsonCache::Entry> fetch = fetchSingle(id, true);
    const TitleJsonCache::Entry title = co_await nullOnHttpFailure(std::move(fetch));
    if (!title)
        co_return std::nullopt;
    co_return LumoraMappers::fromSingleDetail(*title);
}

// A held entry saves the request. The empty list of a failed request looks the same to the caller
// as a title without seasons.
QCoro::Task<QList<Season>> LumoraRepository::episodes(QString id)
{
    QCoro::Task<TitleJsonCache::Entry> fetch = fetchSingle(id, false);
    const TitleJsonCache::Entry title = co_await nullOnHttpFailure(std::move(fetch));
    if (!title)
        co_return QList<Season>();
    co_return LumoraMappers::seasonsFromSingle(*title);
}

QCoro::Task<std::optional<MediaItem>> LumoraRepository::findById(QString id)
{
    QCoro::Task<TitleJsonCache::Entry> fetch = fetchSingle(id, false);
    const TitleJsonCache::Entry title = co_await nullOnHttpFailure(std::move(fetch));
    if (!title)
        co_return std::nullopt;
    co_return LumoraMappers::fromSingle(*title);
}

QCoro::Task<WatchlistToggle> LumoraRepository::toggleWatchlist(QString id)
{
    if (!co_await m_auth.isLoggedIn())
        co_return WatchlistToggle::Failed;
    Json body = Json::object();
    body["post_id"] = postIdValue(id);
    QCoro::Task<HttpResponse> request = m_api.post(kWatchlistToggleRoute, std::move(body));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return WatchlistToggle::Failed;
    const Json &reply = objectBody(outcome.reply->body);
    // Failed covers a logged-out user, a failed request and a reply without success, so the caller
    // cannot tell these apart.
    if (!json::flag(reply, "success"))
        co_return WatchlistToggle::Failed;
    // The service toggled; "in_watchlist" is the title's state now.
    const bool inWatchlist = json::flag(json::objectOrEmpty(reply, "data"), "in_watchlist");
    co_return inWatchlist ? WatchlistToggle::On : WatchlistToggle::Off;
}

// An empty list can mean logged out, a failed request or an empty watchlist.
QCoro::Task<QList<MediaItem>> LumoraRepository::watchlistItems()
{
    if (!co_await m_auth.isLoggedIn())
        co_return QList<MediaItem>();
    QCoro::Task<HttpResponse> request = m_api.get(kWatchlistRoute);
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return QList<MediaItem>();
    co_return LumoraMappers::itemsFromRows(json::get(objectBody(outcome.reply->body), "data"), "data");
}

} // namespace tessaro
