#pragma once

#include "core/models/account/support_ticket.h"

#include <QList>
#include <QString>

// What the support desk derives from a ticket for its cards, pills and bubbles.
namespace tessaro::support_values {

// Every status but "closed" and "بسته" (in any case) is open, the empty one included.
[[nodiscard]] bool isOpen(const SupportTicket &ticket);
// "باز" or "بسته".
[[nodiscard]] QString statusLabel(const SupportTicket &ticket);
// The department's Persian name for the known keys, an unknown one as it came, "سایر" for none.
[[nodiscard]] QString categoryLabel(const SupportTicket &ticket);
// An id of up to 12 characters as it is; a longer one cut to 8 and "…".
[[nodiscard]] QString displayId(const QString &id);
// The Jalali date in local time of seconds, or of milliseconds above 10^11; empty below 1 and for a
// moment no calendar can show.
[[nodiscard]] QString date(qint64 value);
// The ticket with the replies sent from here that no reply of the ticket holds the same text as, after
// its own, in the order sent.
[[nodiscard]] SupportTicket withLocalReplies(const SupportTicket &ticket, const QList<SupportTicketReply> &local);

} // namespace tessaro::support_values
