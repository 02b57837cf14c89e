/*
 * Turns raw ticket data into display values: open or closed state, department name, short id and
 * Jalali date. It also merges locally sent replies into a ticket. The functions keep no state, and
 * statusLabel rests on isOpen so that the two cannot disagree.
 */
#include "support_ticket_values.h"

#include "account_texts.h"
#include "core/utils/jalali_date.h"

#include <QDateTime>

namespace tessaro::support_values {

namespace {

// Tells seconds from milliseconds by size: 1700000000 is taken as seconds and multiplied by 1000,
// while 1700000000000 is used as it is.
constexpr qint64 kMillisecondsAbove = 100000000000LL;
// The end of year 9999 in milliseconds: later moments have no date to show.
constexpr qint64 kLatestMs = 253402300799999LL;

} // namespace

bool isOpen(const SupportTicket &ticket)
{
    const QString status = ticket.status().toLower();
    return status != QLatin1String("closed") && status != account_data::kClosed;
}

QString statusLabel(const SupportTicket &ticket)
{
    return isOpen(ticket) ? account_data::kOpen : account_data::kClosed;
}

QString categoryLabel(const SupportTicket &ticket)
{
    const QString key = ticket.category().toLower();
    if (key.isEmpty() || key == QLatin1String("other"))
        return account_data::kOther;
    if (key == QLatin1String("technical"))
        return account_data::kTechnical;
    if (key == QLatin1String("billing") || key == QLatin1String("financial"))
        return account_data::kFinancial;
    // Returns the original spelling, not the lowered key.
    return ticket.category();
}

QString displayId(const QString &id)
{
    if (id.size() <= 12)
        return id;
    return id.left(8) + QStringLiteral("…");
}

QString date(qint64 value)
{
    if (value < 1)
        return {};
    const qint64 ms = value > kMillisecondsAbove ? value : value * 1000;
    if (ms > kLatestMs)
        return {};
    return JalaliDate::formatNumeric(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime());
}

SupportTicket withLocalReplies(const SupportTicket &ticket, const QList<SupportTicketReply> &local)
{
    if (local.isEmpty())
        return ticket;
    SupportTicket::Fields fields = ticket.fields();
    for (const SupportTicketReply &sent : local) {
        // Compares with the ticket's own replies only, by exact text, so two equal local replies
        // that the ticket lacks are both appended.
        const bool held = std::any_of(ticket.replies().cbegin(), ticket.replies().cend(),
                                      [&](const SupportTicketReply &reply) { return reply.message() == sent.message(); });
        if (!held)
            fields.replies.append(sent);
    }
    return SupportTicket(fields);
}

} // namespace tessaro::support_values
