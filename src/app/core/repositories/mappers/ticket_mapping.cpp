/*
 * Maps a support ticket and its conversation to records. supportTicketFromJson fills the ticket's
 * own fields, then runs ticketReplyFromJson over the conversation list. A missing sender, status
 * or category takes the model's default, and a missing time becomes 0.
 */
#include "core/repositories/mappers/account_data_mappers.h"

namespace tessaro {

using json::firstTextForm;
using json::textOrEmpty;

SupportTicketReply AccountDataMappers::ticketReplyFromJson(const Json &reply)
{
    return SupportTicketReply(firstTextForm(reply, {"message", "content", "body"}),
                              firstTextForm(reply, {"from", "sender", "role"}, SupportTicketReply::defaultSender()),
                              json::numberOrIntegerText(json::firstPresent(reply, {"created_at", "date"})).value_or(0));
}

SupportTicket AccountDataMappers::supportTicketFromJson(const Json &ticket)
{
    SupportTicket::Fields fields;
    fields.id = firstTextForm(ticket, {"id"});
    fields.subject = textOrEmpty(ticket, "subject");
    fields.message = textOrEmpty(ticket, "message");
    fields.status = json::text(ticket, "status").value_or(SupportTicket::defaultStatus());
    // Readable names come before the plain keys: a category_name of "Billing" beside a category of
    // 7 gives "Billing", while the 7 alone gives "7".
    fields.category = firstTextForm(ticket, {"category_name", "department_name", "category", "department"},
                                    SupportTicket::defaultCategory());
    fields.createdAt = json::integer(ticket, "created_at").value_or(0);
    // The first present key decides alone: a conversation that is not a list means no replies.
    fields.replies = json::mapObjects(json::firstPresent(ticket, {"replies", "messages", "conversation", "thread"}),
                                      &ticketReplyFromJson);
    return SupportTicket(std::move(fields));
}

} // namespace tessaro
