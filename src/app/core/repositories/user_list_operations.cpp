/*
 * Reads and changes the user's own lists through the account routes. The writes build a small JSON
 * body or query, and all but createUserList hand their request to accepted, which boils the reply
 * down to a bool; createUserList gives the refusal's text instead. Only userLists checks the login
 * first, and only it lets a failed request raise; the others turn that failure into their return
 * value.
 */
#include "core/api/api_client.h"
#include "core/api/api_endpoints.h"
#include "core/api/auth_storage.h"
#include "core/api/mappers/lumora_mappers.h"
#include "core/repositories/account_data_texts.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/mappers/account_data_mappers.h"
#include "core/repositories/reply_body.h"

namespace tessaro {

namespace {

using json::Json;

const QString kListsRoute = QStringLiteral("/lumora/v1/account/lists");

// How a write reads a reply that is not an object: a refusal, or a type error for the caller.
enum class OtherBody { refusal, typeError };

// Whether the service accepted a write; false when the request failed.
QCoro::Task<bool> accepted(QCoro::Task<HttpResponse> request, OtherBody otherBody)
{
    // A failed request is caught here and ends as false, the same answer as a reply that refuses
    // the write.
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return false;
    const Json &body = outcome.reply->body;
    // For a reply such as [] the two modes part: with refusal the flag is read from the array
    // itself and the write counts as refused, with typeError objectBody raises to the caller.
    co_return json::flag(otherBody == OtherBody::typeError ? objectBody(body) : body, "success");
}

// Creating and updating share this body, so an update sends all three fields and the caller must
// pass the unchanged ones too.
Json listBody(const QString &title, const QString &type, const QString &description)
{
    Json body = Json::object();
    body["title"] = json::toUtf8(title);
    body["type"] = json::toUtf8(type);
    body["description"] = json::toUtf8(description);
    return body;
}

// The lists of a reply: "data" as a list, or its "items" list.
const Json *listsOf(const Json &reply)
{
    // {"data": [a, b]} gives the array itself and {"data": {"items": [a]}} gives [a]; without
    // "data" the result is null. The pointer leads into the reply, which must outlive it.
    const Json *data = json::get(reply, "data");
    return data && data->is_object() ? json::get(*data, "items") : data;
}

} // namespace

// An empty list means logged out or no lists. A failed request is not caught here, so the caller
// can tell it from an empty account.
QCoro::Task<QList<UserListItem>> LumoraRepository::userLists(QString archivedFilter)
{
    if (!co_await m_auth.isLoggedIn())
        co_return QList<UserListItem>();
    Json query = Json::object();
    query["archived"] = json::toUtf8(archivedFilter);
    QCoro::Task<HttpResponse> request = read(kListsRoute, std::move(query));
    const HttpResponse reply = co_await std::move(request);
    co_return json::mapObjects(listsOf(objectBody(reply.body)), &AccountDataMappers::userListFromJson);
}

// None stands for a failed request or a reply without a "data" object. A list whose "media" is
// missing still gives a detail, with no items.
QCoro::Task<std::optional<UserListDetail>> LumoraRepository::userListDetail(QString id)
{
    QCoro::Task<HttpResponse> request = m_api.get(ApiEndpoints::accountList(id));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return std::nullopt;
    const Json *data = json::objectAt(objectBody(outcome.reply->body), "data");
    if (!data)
        co_return std::nullopt;
    QList<MediaItem> items;
    if (const Json *media = json::list(*data, "media")) {
        for (const Json &element : *media) {
            // One malformed element is passed over rather than failing the whole list.
            if (!element.is_object())
                continue;
            MediaItem item = LumoraMappers::fromQueryItem(element);
            // An item without an id is dropped, since titles are added to and removed from lists
            // by their id.
            if (!item.id().isEmpty())
                items.append(std::move(item));
        }
    }
    co_return UserListDetail(std::move(items));
}

// The result reads the other way round from the bool writes: none means the list was created, a
// text is the message of the refusal. A failed request and a refusing reply both fall back to the
// same built-in text when they bring no message of their own.
QCoro::Task<std::optional<QString>> LumoraRepository::createUserList(QString title, QString type, QString description)
{
    QCoro::Task<HttpResponse> request = m_api.post(kListsRoute, listBody(title, type, description));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return failureMessage(*outcome.failure, texts::kListCreateFailed.toString());
    const Json &reply = objectBody(outcome.reply->body);
    if (json::flag(reply, "success"))
        co_return std::nullopt;
    // An empty message is still a refusal.
    co_return extractApiMessage(reply).value_or(texts::kListCreateFailed.toString());
}

QCoro::Task<bool> LumoraRepository::updateUserList(QString id, QString title, QString type, QString description)
{
    QCoro::Task<HttpResponse> request = m_api.put(ApiEndpoints::accountList(id), listBody(title, type, description));
    co_return co_await accepted(std::move(request), OtherBody::refusal);
}

// Works in both directions: true archives the list, false takes it back out. The flag goes as a
// JSON boolean, unlike the text filter of userLists.
QCoro::Task<bool> LumoraRepository::archiveUserList(QString id, bool archived)
{
    Json body = Json::object();
    body["archived"] = archived;
    QCoro::Task<HttpResponse> request = m_api.post(ApiEndpoints::accountListArchive(id), std::move(body));
    co_return co_await accepted(std::move(request), OtherBody::refusal);
}

QCoro::Task<bool> LumoraRepository::deleteUserList(QString id)
{
    QCoro::Task<HttpResponse> request = m_api.del(ApiEndpoints::accountList(id));
    co_return co_await accepted(std::move(request), OtherBody::refusal);
}

// False means a failed request or a refusal; a reply that is not an object raises instead, as in
// removeFromUserList.
QCoro::Task<bool> LumoraRepository::addToUserList(QString listId, QString titleId)
{
    Json body = Json::object();
    body["post_id"] = json::toUtf8(titleId);
    QCoro::Task<HttpResponse> request = m_api.post(ApiEndpoints::accountListItems(listId), std::move(body));
    co_return co_await accepted(std::move(request), OtherBody::typeError);
}

QCoro::Task<bool> LumoraRepository::removeFromUserList(QString listId, QString titleId)
{
    // The title goes in the query: a DELETE carries no body.
    Json query = Json::object();
    query["post_id"] = json::toUtf8(titleId);
    QCoro::Task<HttpResponse> request = m_api.del(ApiEndpoints::accountListItems(listId), std::move(query));
    co_return co_await accepted(std::move(request), OtherBody::typeError);
}

} // namespace tessaro
