#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/api/mappers/playback_mappers.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/post_id_value.h"

#include <QSet>

#include <exception>

namespace tessaro {

namespace {

using json::Json;

const QString kContinueRoute = QStringLiteral("/lumora/v1/progress/continue");
const QString kWatchedRoute = QStringLiteral("/lumora/v1/progress/watched");
const QString kHistoryItemRoute = QStringLiteral("/lumora/v1/progress/item");

// Appends the rows with an id whose identity is not taken yet.
void merge(const QList<WatchHistoryItem> &rows, QSet<QString> &taken, QList<WatchHistoryItem> &merged)
{
    for (const WatchHistoryItem &row : rows) {
        if (row.postId().isEmpty())
            continue;
        if (!taken.contains(row.identity())) {
            taken.insert(row.identity());
            merged.append(row);
        }
    }
}

} // namespace

QCoro::Task<QList<WatchHistoryItem>> LumoraRepository::watchHistory()
{
    if (!co_await m_auth.isLoggedIn())
        co_return QList<WatchHistoryItem>();
    // Both feeds are asked at once; their rows are merged in this order whichever answers first.
    QCoro::Task<QList<WatchHistoryItem>> inProgressFeed = historyFeed(kContinueRoute);
    QCoro::Task<QList<WatchHistoryItem>> watchedFeed = historyFeed(kWatchedRoute);
    const QList<WatchHistoryItem> inProgress = co_await std::move(inProgressFeed);
    const QList<WatchHistoryItem> watched = co_await std::move(watchedFeed);
    QCoro::Task<QList<Json>> localRows = m_localHistory.rows();
    const QList<Json> localJson = co_await std::move(localRows);
    QList<WatchHistoryItem> local;
    for (const Json &row : localJson) {
        try {
            local.append(PlaybackMappers::localWatchHistoryFromJson(row));
        } catch (const json::JsonTypeError &) {
            // A row of the wrong shape is left out; the others still show.
        }
    }

    QList<WatchHistoryItem> merged;
    QSet<QString> taken;
    merge(inProgress, taken, merged);
    merge(watched, taken, merged);
    merge(local, taken, merged);
    co_return merged;
}

QCoro::Task<QList<WatchHistoryItem>> LumoraRepository::historyFeed(QString path)
{
    QList<WatchHistoryItem> rows;
    try {
        QCoro::Task<HttpResponse> request = m_api.getHedged(std::move(path));
        const HttpResponse reply = co_await std::move(request);
        if (!reply.body.is_object())
            co_return rows;
        const Json *data = json::list(reply.body, "data");
        if (!data)
            co_return rows;
        for (const Json &element : *data) {
            if (!element.is_object())
                continue;
            try {
                rows.append(PlaybackMappers::watchHistoryFromJson(element));
            } catch (const json::JsonTypeError &) {
                // Only this row is left out.
            }
        }
    } catch (const std::exception &) {
        // The other feed and the local rows still show.
        rows.clear();
    }
    co_return rows;
}

QCoro::Task<bool> LumoraRepository::deleteWatchHistoryItem(QString id, bool all, qint64 season, qint64 episode)
{
    Json query = Json::object();
    query["post_id"] = postIdValue(id);
    if (all) {
        query["all"] = 1;
    } else {
        query["season"] = season;
        query["episode"] = episode;
    }
    QCoro::Task<HttpResponse> request = m_api.del(kHistoryItemRoute, std::move(query));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return false;
    const Json &body = outcome.reply->body;
    // Only an object can refuse; any other 2xx body counts as accepted.
    if (body.is_object() && !json::flag(body, "success"))
        co_return false;
    QCoro::Task<void> prune = m_localHistory.remove(id, all, season, episode);
    co_await std::move(prune);
    co_return true;
}

} // namespace tessaro
