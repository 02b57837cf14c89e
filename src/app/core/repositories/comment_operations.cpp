/*
 * Reads and posts comments and sends votes on comments and titles. Requests go through
 * catchHttpFailure, and a failure ends in an empty page or nullopt. The two vote operations accept
 * a reply only through succeededData and read its numbers with voteInt, while posting a comment
 * judges success more loosely.
 */
#include "core/api/api_client.h"
#include "core/api/mappers/playback_mappers.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/reply_body.h"

#include <cmath>

namespace tessaro {

namespace {

using json::Json;

const QString kCommentsRoute = QStringLiteral("/lumora/v1/comments");
const QString kRateCommentRoute = QStringLiteral("/lumora/v1/comments/rate");
const QString kRatePostRoute = QStringLiteral("/lumora/v1/posts/rate");

constexpr int kRatePostReceiveTimeoutMs = 12000;

// The "data" object of a reply that reports success; nullptr for any other reply.
const Json *succeededData(const Json &body)
{
    return json::flag(body, "success") ? json::lenientObject(body, "data") : nullptr;
}

} // namespace

// A missing or unreadable number counts as 0, so callers that must tell "absent" from "zero" test
// json::has first.
qint64 LumoraRepository::voteInt(const Json *value)
{
    return json::numberOrIntegerText(value).value_or(0);
}

QCoro::Task<CommentsPage> LumoraRepository::comments(QString id, qint64 page, QString sort)
{
    Json query = Json::object();
    query["post_id"] = json::toUtf8(id);
    query["sort"] = json::toUtf8(sort);
    query["page"] = page;
    QCoro::Task<HttpResponse> request = m_api.get(kCommentsRoute, std::move(query));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return CommentsPage::empty();
    co_return PlaybackMappers::commentsPageFromJson(objectBody(outcome.reply->body));
}

QCoro::Task<std::optional<CommentItem>> LumoraRepository::postComment(QString content, qint64 parentId, QString id)
{
    Json body = Json::object();
    body["post_id"] = json::toUtf8(id);
    body["content"] = json::toUtf8(content);
    body["is_spoiler"] = false;
    // Only a positive id marks a reply to another comment; with 0 or less the key is left out and
    // the comment stands on its own.
    if (parentId > 0)
        body["parent"] = parentId;
    QCoro::Task<HttpResponse> request = m_api.post(kCommentsRoute, std::move(body));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return std::nullopt;
    // A reply that says it failed stored nothing, whatever else it carries.
    const Json &reply = objectBody(outcome.reply->body);
    // Only an explicit boolean false is a refusal here. A reply without the key goes on and is
    // judged by whether it holds a comment object.
    if (const Json *success = json::get(reply, "success"); success && success->is_boolean() && !success->get<bool>())
        co_return std::nullopt;
    const Json *comment = json::objectAt(reply, "data");
    if (!comment)
        co_return std::nullopt;
    co_return PlaybackMappers::commentFromJson(*comment);
}

QCoro::Task<std::optional<qint64>> LumoraRepository::rateComment(qint64 commentId, QString type)
{
    Json body = Json::object();
    body["comment_id"] = commentId;
    body["type"] = json::toUtf8(type);
    QCoro::Task<HttpResponse> request = m_api.post(kRateCommentRoute, std::move(body));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return std::nullopt;
    const Json *data = succeededData(outcome.reply->body);
    if (!data)
        co_return std::nullopt;
    // The result is the number of votes in both directions: 5 likes and 2 dislikes give 7. Both
    // keys must be there, otherwise a lone "count" is used, and without that there is no result.
    if (json::has(*data, "likes") && json::has(*data, "dislikes"))
        co_return voteInt(json::get(*data, "likes")) + voteInt(json::get(*data, "dislikes"));
    if (json::has(*data, "count"))
        co_return voteInt(json::get(*data, "count"));
    co_return std::nullopt;
}

QCoro::Task<std::optional<PostVoteResult>> LumoraRepository::ratePost(QString id, QString previousType, QString type)
{
    // This request sets its own receive timeout of 12 seconds; the others here pass no options.
    RequestDescription options;
    options.receiveTimeoutMs = kRatePostReceiveTimeoutMs;
    Json body = Json::object();
    body["post_id"] = json::toUtf8(id);
    body["type"] = json::toUtf8(type);
    // The earlier vote is sent only when there was one.
    if (!previousType.isEmpty())
        body["previous_type"] = json::toUtf8(previousType);
    QCoro::Task<HttpResponse> request = m_api.post(kRatePostRoute, std::move(body), std::move(options));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return std::nullopt;
    const Json *data = succeededData(outcome.reply->body);
    // Both counts are required, since the total and the percentage may have to be worked out from
    // them.
    if (!data || !json::has(*data, "likes") || !json::has(*data, "dislikes"))
        co_return std::nullopt;

    PostVoteResult::Fields fields;
    fields.likes = voteInt(json::get(*data, "likes"));
    fields.dislikes = voteInt(json::get(*data, "dislikes"));
    // The service's total wins when present, even if it is 0; otherwise the two counts are added.
    fields.total = json::has(*data, "total") ? voteInt(json::get(*data, "total")) : fields.likes + fields.dislikes;
    // Without a given percentage it is computed and rounded to the nearest whole number: 2 likes
    // of 3 votes give 66.67, stored as 67. With a total of 0 the division is skipped and the
    // percentage stays 0.
    if (json::has(*data, "percent"))
        fields.percent = voteInt(json::get(*data, "percent"));
    else if (fields.total != 0)
        fields.percent = std::llround(double(fields.likes) * 100 / double(fields.total));
    // Only the three known texts are kept. A null, a number or an unknown word leaves userVote
    // unset, which differs from the empty text that means no vote.
    const Json *vote = json::get(*data, "user_vote");
    if (vote && vote->is_string()) {
        const QString text = json::textForm(*vote);
        if (text.isEmpty() || text == u"like" || text == u"dislike")
            fields.userVote = text;
    }
    co_return PostVoteResult(std::move(fields));
}

} // namespace tessaro
