/*
 * Files content requests and lists them, searches IMDb titles through the service, and reads the
 * user's own comments. The two account reads answer an empty list without a stored session and
 * catch no errors themselves. Filing a request and searching both go through catchHttpFailure and
 * failureMessage, but filing returns the resulting text while the search throws it as a
 * MessageError. Each request task is made in one statement and awaited in a later one, as
 * catchHttpFailure's declaration asks.
 */
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/api/message_error.h"
#include "core/repositories/account_data_texts.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/mappers/account_data_mappers.h"
#include "core/repositories/reply_body.h"
#include "core/utils/text_rules.h"

namespace tessaro {

namespace {

using json::Json;

const QString kRequestsRoute = QStringLiteral("/lumora/v1/account/requests");
const QString kImdbSearchRoute = QStringLiteral("/lumora/v1/requests/imdb-search");
const QString kCommentsRoute = QStringLiteral("/lumora/v1/account/comments");
constexpr qsizetype kImdbSearchMinLength = 2;
constexpr int kMyCommentsPageSize = 30;

// An empty text leaves its key out of the body altogether, so the service never receives an empty
// string for these fields.
void putIfNotEmpty(Json &body, const char *key, const QString &value)
{
    if (!value.isEmpty())
        body[key] = json::toUtf8(value);
}

Json requestBody(const ContentRequestDraft &request)
{
    Json body = Json::object();
    // The title is the one key that is sent even when it is empty.
    body["title"] = json::toUtf8(request.title);
    putIfNotEmpty(body, "imdb", request.imdb);
    // A year of 0 or below counts as not given. Others go out as text, so 1999 is sent as "1999",
    // not as a number.
    if (request.year > 0)
        body["year"] = json::toUtf8(QString::number(request.year));
    putIfNotEmpty(body, "type", request.type);
    putIfNotEmpty(body, "image", request.image);
    putIfNotEmpty(body, "note", request.note);
    return body;
}

// The hits of a search reply; none for a refusal or any unexpected shape.
QList<ImdbTitleSuggestion> imdbHits(const Json &body)
{
    QList<ImdbTitleSuggestion> hits;
    if (!json::flag(body, "success"))
        return hits;
    const Json *data = json::get(body, "data");
    const Json *items = data ? json::lenientList(*data, "items") : nullptr;
    if (!items)
        return hits;
    for (const Json &element : *items) {
        // An element that is no object is passed over on its own; the rest of the list still
        // counts.
        if (!element.is_object())
            continue;
        ImdbTitleSuggestion hit = ImdbTitleSuggestion::fromJson(element);
        // A hit needs both its id and its title: of three elements, one without a title, two hits
        // remain, in the reply's order.
        if (!hit.imdb().isEmpty() && !hit.title().isEmpty())
            hits.append(std::move(hit));
    }
    return hits;
}

} // namespace

QCoro::Task<QList<ContentRequestItem>> LumoraRepository::contentRequests()
{
    if (!co_await m_auth.isLoggedIn())
        co_return QList<ContentRequestItem>();
    QCoro::Task<HttpResponse> request = read(kRequestsRoute);
    const HttpResponse reply = co_await std::move(request);
    co_return json::mapObjects(json::list(objectBody(reply.body), "data"), &AccountDataMappers::requestFromJson);
}

QCoro::Task<std::optional<QString>> LumoraRepository::createContentRequest(ContentRequestDraft request)
{
    // Checked before the body is built, so without a session nothing is sent.
    if (!co_await m_auth.isLoggedIn())
        co_return texts::kRequestNeedsLogin.toString();
    QCoro::Task<HttpResponse> sending = m_api.post(kRequestsRoute, requestBody(request));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(sending));
    if (outcome.failure)
        co_return failureMessage(*outcome.failure, texts::kRequestFailed.toString());
    // Any reply but an accepting object is a refusal here, never a type error.
    const Json &reply = outcome.reply->body;
    if (json::flag(reply, "success"))
        co_return std::nullopt;
    co_return extractApiMessage(reply).value_or(texts::kRequestFailed.toString());
}

QCoro::Task<QList<ImdbTitleSuggestion>> LumoraRepository::searchImdbTitles(QString text)
{
    const QString trimmed = trimWs(text);
    // The length is taken after trimming: " a " counts as 1 and is answered without a request,
    // while " ab " is sent as "ab".
    if (trimmed.size() < kImdbSearchMinLength)
        co_return QList<ImdbTitleSuggestion>();
    Json query = Json::object();
    query["q"] = json::toUtf8(trimmed);
    QCoro::Task<HttpResponse> request = m_api.getHedged(kImdbSearchRoute, std::move(query));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        throw MessageError(failureMessage(*outcome.failure, texts::kImdbSearchFailed.toString()));
    co_return imdbHits(outcome.reply->body);
}

QCoro::Task<QList<MyCommentEntry>> LumoraRepository::myComments()
{
    if (!co_await m_auth.isLoggedIn())
        co_return QList<MyCommentEntry>();
    // Only the first page is ever read.
    Json query = Json::object();
    query["page"] = 1;
    query["per_page"] = kMyCommentsPageSize;
    QCoro::Task<HttpResponse> request = read(kCommentsRoute, std::move(query));
    const HttpResponse reply = co_await std::move(request);
    // The comments sit one level deeper than the requests above: under "items" inside "data", not
    // in "data" itself.
    const Json &data = json::objectOrEmpty(objectBody(reply.body), "data");
    co_return json::mapObjects(json::list(data, "items"), &AccountDataMappers::myCommentFromJson);
}

} // namespace tessaro
