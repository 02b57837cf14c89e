/*
 * Lists, reads, creates and answers the account's support tickets. Reading one ticket and replying
 * to one both pass their outcome to ticketOf, so a failed request and a reply without a ticket
 * look the same to the caller. Listing and creating check the login first and send nothing without
 * it.
 */
#include "core/api/api_client.h"
#include "core/api/api_endpoints.h"
#include "core/api/auth_storage.h"
#include "core/repositories/account_data_texts.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/mappers/account_data_mappers.h"
#include "core/repositories/reply_body.h"

namespace tessaro {

namespace {

using json::Json;

const QString kTicketsRoute = QStringLiteral("/lumora/v1/support/tickets");

// The ticket a reply carries under "data"; none without a reply or without a ticket.
std::optional<SupportTicket> ticketOf(const HttpOutcome &outcome)
{
    if (outcome.failure)
        return std::nullopt;
    // A body that is no object still throws JsonTypeError; only a missing ticket object reads as
    // none.
    const Json *data = json::objectAt(objectBody(outcome.reply->body), "data");
    if (!data)
        return std::nullopt;
    return AccountDataMappers::supportTicketFromJson(*data);
}

} // namespace

QCoro::Task<QList<SupportTicket>> LumoraRepository::supportTickets()
{
    if (!co_await m_auth.isLoggedIn())
        co_return QList<SupportTicket>();
    // Errors are not caught here, so a failed read is an exception and cannot be mistaken for an
    // empty list.
    QCoro::Task<HttpResponse> request = read(kTicketsRoute);
    const HttpResponse reply = co_await std::move(request);
    co_return json::mapObjects(json::list(objectBody(reply.body), "data"), &AccountDataMappers::supportTicketFromJson);
}

QCoro::Task<std::optional<SupportTicket>> LumoraRepository::supportTicket(QString id)
{
    QCoro::Task<HttpResponse> request = m_api.get(ApiEndpoints::supportTicket(id));
    co_return ticketOf(co_await catchHttpFailure(std::move(request)));
}

// The answer is an error text to show, so no value means the ticket was created.
QCoro::Task<std::optional<QString>> LumoraRepository::createSupportTicket(QString subject, QString message,
                                                                          std::optional<QString> category)
{
    if (!co_await m_auth.isLoggedIn())
        co_return texts::kTicketNeedsLogin.toString();
    Json body = Json::object();
    body["subject"] = json::toUtf8(subject);
    body["message"] = json::toUtf8(message);
    // A category that was not given is left out of the body; an empty one is still sent.
    if (category)
        body["category"] = json::toUtf8(*category);
    QCoro::Task<HttpResponse> request = m_api.post(kTicketsRoute, std::move(body));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    // A failed request gets its text from failureMessage, while a reply that refuses is searched
    // for the service's own message; both fall back to the same text.
    if (outcome.failure)
        co_return failureMessage(*outcome.failure, texts::kTicketFailed.toString());
    const Json &reply = objectBody(outcome.reply->body);
    if (json::flag(reply, "success"))
        co_return std::nullopt;
    co_return extractApiMessage(reply).value_or(texts::kTicketFailed.toString());
}

QCoro::Task<std::optional<SupportTicket>> LumoraRepository::replySupportTicket(QString id, QString message)
{
    Json body = Json::object();
    body["message"] = json::toUtf8(message);
    QCoro::Task<HttpResponse> request = m_api.post(ApiEndpoints::supportTicketReply(id), std::move(body));
    // The success flag is not consulted; the ticket object in the reply decides whether there is
    // an answer.
    co_return ticketOf(co_await catchHttpFailure(std::move(request)));
}

} // namespace tessaro
