#include "core/repositories/mappers/account_data_mappers.h"
#include "core/repositories/mappers/field_reads.h"

namespace tessaro {

using mapping::firstTextForm;
using mapping::textOrEmpty;

namespace {

// A reply's time: any number truncated toward zero, else an integer written as text; 0 otherwise.
qint64 replyTime(const json::Json *value)
{
    if (!value)
        return 0;
    if (value->is_number())
        return json::numberAsInteger(*value).value_or(0);
    return json::integerText(json::textForm(*value)).value_or(0);
}

} // namespace

SupportTicketReply AccountDataMappers::ticketReplyFromJson(const Json &reply)
{
    return SupportTicketReply(firstTextForm(reply, {"message", "content", "body"}),
                              firstTextForm(reply, {"from", "sender", "role"}, SupportTicketReply::defaultSender()),
                              replyTime(json::firstPresent(reply, {"created_at", "date"})));
}

SupportTicket AccountDataMappers::supportTicketFromJson(const Json &ticket)
{
    SupportTicket::Fields fields;
    fields.id = firstTextForm(ticket, {"id"});
    fields.subject = textOrEmpty(ticket, "subject");
    fields.message = textOrEmpty(ticket, "message");
    fields.status = json::text(ticket, "status").value_or(SupportTicket::defaultStatus());
    fields.category = firstTextForm(ticket, {"category_name", "department_name", "category", "department"},
                                    SupportTicket::defaultCategory());
    fields.createdAt = json::integer(ticket, "created_at").value_or(0);
    // The first present key decides alone: a conversation that is not a list means no replies.
    const Json *replies = json::firstPresent(ticket, {"replies", "messages", "conversation", "thread"});
    if (replies && replies->is_array()) {
        for (const Json &reply : *replies) {
            if (reply.is_object())
                fields.replies.append(ticketReplyFromJson(reply));
        }
    }
    return SupportTicket(std::move(fields));
}

} // namespace tessaro
