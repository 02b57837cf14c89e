/*
 * Asks the service for a play link and reports a failed or refused request as a PlaybackException
 * with a code and a text to show. playStream checks the outcome in a fixed order: HTTP failure,
 * body kind, success flag, data object, stream address. Each check relies on the ones before it.
 * Both kinds of refusal, by status or by flag, meet in playbackFailure, where the service's own
 * words win over those chosen for the status.
 */
#include "core/api/api_client.h"
#include "core/api/mappers/playback_mappers.h"
#include "core/repositories/failure_texts.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/playback_texts.h"
#include "core/utils/text_rules.h"

namespace tessaro {

namespace {

using json::Json;

const QString kPlayRoute = QStringLiteral("/site/v1/route/play");

struct StatusFailure {
    QString code;
    // Only a view, so it must point at text that outlives it; playbackFailure copies it into the
    // exception.
    QStringView message;
};

StatusFailure failureOfStatus(std::optional<int> status)
{
    // No status counts as 0, which matches no case below and ends in the general failure.
    const int value = status.value_or(0);
    if (value == 401)
        return {PlaybackException::loginRequired(), texts::kPlayNeedsLogin};
    if (value == 403)
        return {PlaybackException::subscriptionRequired(), texts::kPlayNeedsSubscription};
    if (value == 404)
        return {PlaybackException::playFailed(), texts::kPlayNotFound};
    if (value == 429)
        return {PlaybackException::playFailed(), texts::kTooManyRequests};
    // A 503 stops here, while a 200 or a 418 falls through to the general text.
    if (value >= 500)
        return {PlaybackException::playFailed(), texts::kPlayServerUnavailable};
    return {PlaybackException::playFailed(), texts::kPlayFailed};
}

bool isTimeout(HttpFailureKind kind)
{
    return kind == HttpFailureKind::connectionTimeout || kind == HttpFailureKind::sendTimeout
        || kind == HttpFailureKind::receiveTimeout;
}

} // namespace

PlaybackException LumoraRepository::playbackFailure(const Json &body, std::optional<int> status)
{
    const StatusFailure fallback = failureOfStatus(status);
    // Untrimmed: any code the service sent counts.
    QString code = json::textFormOrEmpty(body, "code");
    QString message = trimWs(json::textFormOrEmpty(body, "message"));
    // A 403 with a message but no code keeps that message under the subscriptionRequired code.
    return PlaybackException(code.isEmpty() ? fallback.code : code,
                             message.isEmpty() ? fallback.message.toString() : message, status);
}

PlaybackException LumoraRepository::playbackFailure(const HttpFailure &failure)
{
    if (const std::optional<HttpResponse> &response = failure.response()) {
        // Another kind of body is replaced by an empty object, so no code or message is found and
        // the status decides.
        const Json &body = response->body.is_object() ? response->body : Json::object();
        return playbackFailure(body, response->status);
    }
    if (isTimeout(failure.kind()))
        return PlaybackException(PlaybackException::timeout(), texts::kTimedOut.toString());
    return PlaybackException(PlaybackException::network(), texts::kNoConnection.toString());
}

QCoro::Task<PlayerStream> LumoraRepository::playStream(QString id, qint64 season, qint64 episode)
{
    Json query = Json::object();
    query["post_id"] = json::toUtf8(id);
    // Zero, the default, leaves the key out. Each number is tested alone, so season 0 with episode
    // 3 sends only the episode.
    if (season > 0)
        query["season"] = season;
    if (episode > 0)
        query["episode"] = episode;
    QCoro::Task<HttpResponse> request = m_api.getHedged(kPlayRoute, std::move(query));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        throw playbackFailure(*outcome.failure);

    const Json &body = outcome.reply->body;
    if (!body.is_object())
        throw PlaybackException(PlaybackException::invalidResponse(), texts::kPlayReplyInvalid.toString());
    // A status of 200 without a code or message ends as playFailed with the general text.
    if (!json::flag(body, "success"))
        throw playbackFailure(body, outcome.reply->status);
    const Json *data = json::lenientObject(body, "data");
    if (!data)
        throw PlaybackException(PlaybackException::invalidResponse(), texts::kPlayDataMissing.toString());
    PlayerStream stream = PlaybackMappers::fromPlayResponse(*data);
    // Trimmed for the test only; the stream is returned as it was mapped.
    if (trimWs(stream.streamUrl()).isEmpty())
        throw PlaybackException(PlaybackException::noStream(), texts::kNoStream.toString());
    co_return stream;
}

} // namespace tessaro
