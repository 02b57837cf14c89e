#pragma once

#include "core/api/json/json_read.h"
#include "core/models/account/content_request_item.h"
#include "core/models/account/my_comment_entry.h"
#include "core/models/account/payment_transaction.h"
#include "core/models/account/subscription_plan.h"
#include "core/models/account/support_ticket.h"
#include "core/models/account/user_list.h"
#include "core/models/account/user_profile.h"

namespace tessaro {

// The account data pages' part of the service's JSON mapping: one object of a reply to one record.
// Missing keys and nulls take each field's default; a key read with a fixed kind that holds another
// kind throws json::JsonTypeError.
class AccountDataMappers {
public:
    using Json = json::Json;

    // The object under "data" of the profile reply; display_name, email and mobile are texts.
    [[nodiscard]] static UserProfile profileFromJson(const Json &data);

    // One list: the id in its text form, texts strictly; archived for true or the integer 1 only.
    [[nodiscard]] static UserListItem userListFromJson(const Json &list);

    // One content request; its label is the service's trimmed one, else the client's text for the state.
    [[nodiscard]] static ContentRequestItem requestFromJson(const Json &request);
    // One of the user's comments; every value in its text form.
    [[nodiscard]] static MyCommentEntry myCommentFromJson(const Json &comment);

    // One ticket with its conversation: the first present of the department and conversation keys wins.
    // The ticket's time must be an integer, while a reply's may be any number or an integer text.
    [[nodiscard]] static SupportTicket supportTicketFromJson(const Json &ticket);

    // One payment: amount and id must be integers, texts strictly.
    [[nodiscard]] static PaymentTransaction transactionFromJson(const Json &payment);
    // One plan: prices in their text form, the sale price before the list price.
    [[nodiscard]] static SubscriptionPlan planFromJson(const Json &plan);

private:
    static QString requestStatusLabel(const QString &status, const QString &label);
    static SupportTicketReply ticketReplyFromJson(const Json &reply);
};

} // namespace tessaro
