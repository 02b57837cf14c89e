/*
 * Saves how far a title was watched, locally and at the service, and reads back the position to
 * resume from. A save takes its place in the local history's line first, then checks the login,
 * writes the local row and last sends the same values to the service. An HTTP failure does not
 * reach the player: a failed save is ignored and a failed resume read gives 0.
 */
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/post_id_value.h"
#include "core/repositories/reply_body.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

using json::Json;

const QString kSaveProgressRoute = QStringLiteral("/lumora/v1/progress/save");
const QString kResumeRoute = QStringLiteral("/lumora/v1/progress/resume");

// Accepts a position as a number or as text; a missing value or a text that is no integer gives 0.
// For example, 1500.5 becomes 1501 and -2.5 becomes -3.
qint64 positionOf(const Json *value)
{
    if (!value)
        return 0;
    if (value->is_number()) {
        // Halves away from zero, kept inside the 64-bit range.
        const double rounded = std::round(value->get<double>());
        // Just below the qint64 maximum of about 9.22e18; converting a double beyond that range
        // would be undefined.
        constexpr double limit = 9.2e18;
        return qint64(std::clamp(rounded, -limit, limit));
    }
    return json::textFormInteger(value).value_or(0);
}

} // namespace

LumoraRepository::LumoraRepository(ApiClient &api, AuthStorage &auth, platform::Preferences &preferences)
    : LumoraRepository(api, auth)
{
    m_localHistory.usePreferences(preferences);
}

QCoro::Task<void> LumoraRepository::saveProgress(QString id, qint64 season, qint64 episode, QString title,
                                                 QString posterUrl, double positionMs, double durationMs)
{
    // The place in line is taken now, so rows stand in the order the player reported them.
    SerialTurns::Ticket ticket = m_localHistory.queue();
    // Returning here destroys the ticket, which gives up its place so later rows are not held up.
    if (!co_await m_auth.isLoggedIn())
        co_return;
    // The id is copied because the request below needs it again; title and poster are moved, as
    // this is their last use.
    WatchProgress progress{id, season, episode, std::move(title), std::move(posterUrl), positionMs, durationMs};
    QCoro::Task<void> local = m_localHistory.save(std::move(ticket), std::move(progress));
    co_await std::move(local);

    Json body = Json::object();
    body["post_id"] = postIdValue(id);
    body["season"] = season;
    body["episode"] = episode;
    body["position"] = positionMs; // floats: whole milliseconds are sent with ".0"
    body["duration"] = durationMs;
    QCoro::Task<HttpResponse> request = m_api.post(kSaveProgressRoute, std::move(body));
    // The reply says nothing the player needs, and a failed save is retried at the next mark.
    (void)co_await catchHttpFailure(std::move(request));
}

QCoro::Task<qint64> LumoraRepository::resumePosition(QString id, qint64 season, qint64 episode)
{
    if (!co_await m_auth.isLoggedIn())
        co_return 0;
    Json query = Json::object();
    query["post_id"] = postIdValue(id);
    query["season"] = season;
    query["episode"] = episode;
    QCoro::Task<HttpResponse> request = m_api.getHedged(kResumeRoute, std::move(query));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return 0;
    const Json &body = objectBodyOrEmpty(outcome.reply->body);
    const Json *data = json::objectAt(body, "data");
    // The position may stand inside a data object or at the top level of the reply.
    co_return positionOf(json::get(data ? *data : body, "position"));
}

} // namespace tessaro
