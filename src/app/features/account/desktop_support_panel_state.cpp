/*
 * Holds a ticket list and one chosen ticket, fetched from the repository, and files new tickets
 * through a dialog state that reports back to the panel. A list load picks a ticket and passes it
 * to selectTicketTask, which shows the copy it was given at once and swaps in the repository's
 * answer later. The tasks are coroutines that outlive the call that started them, so after a
 * co_await they test a QPointer before they touch the object again. Sent replies are kept per
 * ticket id in m_localReplies and merged into each copy that becomes the selected ticket's detail.
 */
#include "desktop_support_panel_state.h"

#include "account_texts.h"
#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/account_data_texts.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/utils/text_rules.h"
#include "support_ticket_values.h"

#include <QDateTime>

namespace tessaro {

namespace {

// The service spells the departments so.
QString serviceCategory(SupportTicketDialogState::Department department)
{
    // The technical case leaves the switch, so it shares the last return with a value outside the
    // enum.
    switch (department) {
    case SupportTicketDialogState::Department::BillingDepartment: return QStringLiteral("billing");
    case SupportTicketDialogState::Department::OtherDepartment: return QStringLiteral("other");
    case SupportTicketDialogState::Department::TechnicalDepartment: break;
    }
    return QStringLiteral("technical");
}

} // namespace

using namespace account_data;

DesktopSupportPanelState::DesktopSupportPanelState(QObject *parent)
    : ScreenState(parent)
{
}

DesktopSupportPanelState::~DesktopSupportPanelState() = default;

QVariantList DesktopSupportPanelState::ticketsValue() const
{
    // The cards are built anew on each read, so QML sees a changed ticket only after changed() is
    // emitted.
    QVariantList cards;
    for (const SupportTicket &ticket : m_tickets)
        cards.append(QVariantMap{
            {QStringLiteral("id"), ticket.id()},
            {QStringLiteral("subject"), ticket.subject()},
            {QStringLiteral("statusLabel"), support_values::statusLabel(ticket)},
            {QStringLiteral("open"), support_values::isOpen(ticket)},
            {QStringLiteral("date"), support_values::date(ticket.createdAt())},
            {QStringLiteral("footer"),
             support_values::categoryLabel(ticket) + QStringLiteral("  |  #") + support_values::displayId(ticket.id())}});
    return cards;
}

QVariant DesktopSupportPanelState::selectedValue() const
{
    if (!m_selected)
        return {};
    const SupportTicket &ticket = *m_selected;
    QVariantList bubbles;
    // The ticket's opening text is not among its replies, so it goes first as the user's own
    // bubble: a ticket with two replies gives three bubbles.
    bubbles.append(QVariantMap{{QStringLiteral("text"), ticket.message()},
                               {QStringLiteral("user"), true},
                               {QStringLiteral("date"), support_values::date(ticket.createdAt())}});
    // Only a sender spelled exactly "user" counts as the user; any other sender becomes the other
    // side of the conversation.
    for (const SupportTicketReply &reply : ticket.replies())
        bubbles.append(QVariantMap{{QStringLiteral("text"), reply.message()},
                                   {QStringLiteral("user"), reply.from() == QLatin1String("user")},
                                   {QStringLiteral("date"), support_values::date(reply.date())}});
    return QVariantMap{{QStringLiteral("id"), ticket.id()},
                       {QStringLiteral("displayId"), support_values::displayId(ticket.id())},
                       {QStringLiteral("subject"), ticket.subject()},
                       {QStringLiteral("statusLabel"), support_values::statusLabel(ticket)},
                       {QStringLiteral("categoryLabel"), support_values::categoryLabel(ticket)},
                       {QStringLiteral("open"), support_values::isOpen(ticket)},
                       {QStringLiteral("date"), support_values::date(ticket.createdAt())},
                       {QStringLiteral("bubbles"), bubbles}};
}

SupportTicket DesktopSupportPanelState::withLocalReplies(const SupportTicket &ticket) const
{
    // value() gives an empty list for a ticket without sent replies and adds no entry to the hash,
    // as a const method requires.
    return support_values::withLocalReplies(ticket, m_localReplies.value(ticket.id()));
}

void DesktopSupportPanelState::message(const QString &text)
{
    if (services())
        services()->messageBars()->show(text);
}

DesktopSupportPanelState::Shown DesktopSupportPanelState::shown() const
{
    // The order decides which state wins. A failed reload shows Failed even while m_tickets still
    // holds the earlier list, and m_loading begins as true, so the panel shows Loading before
    // start() has run.
    if (m_loading)
        return Shown::Loading;
    if (m_loadFailed)
        return Shown::Failed;
    return m_tickets.isEmpty() ? Shown::Empty : Shown::Tickets;
}

void DesktopSupportPanelState::start()
{
    if (m_started)
        return;
    // Set before the load, so a repeated start() does nothing, also after a failure; a retry has
    // to go through loadTickets().
    m_started = true;
    loadTickets(false);
}

void DesktopSupportPanelState::loadTickets(bool selectFirst)
{
    // The task runs up to its first suspension before this call returns, so loading is already
    // reported by then.
    loadTicketsTask(selectFirst); // runs on by itself
}

void DesktopSupportPanelState::selectTicket(const QString &id)
{
    // An id that is not in the list changes nothing.
    for (const SupportTicket &ticket : m_tickets) {
        if (ticket.id() == id) {
            selectTicketTask(ticket);
            return;
        }
    }
}

void DesktopSupportPanelState::sendReply()
{
    sendReplyTask(); // runs on by itself
}

void DesktopSupportPanelState::createTicket()
{
    createTicketTask(); // runs on by itself
}

void DesktopSupportPanelState::replaceInList(const SupportTicket &ticket)
{
    // Only replaces an entry that is already there; a ticket the list does not hold is not added.
    for (SupportTicket &held : m_tickets) {
        if (held.id() == ticket.id())
            held = ticket;
    }
}

QCoro::Task<void> DesktopSupportPanelState::loadTicketsTask(bool selectFirst)
{
    QPointer<DesktopSupportPanelState> self(this);
    // With load 1 still waiting, a second call raises the counter to 2. Load 1 then finds 1 != 2
    // and leaves m_loading alone, because load 2 will clear it.
    const quint64 generation = ++m_loadGeneration;
    m_loading = true;
    m_loadFailed = false;
    emit changed();
    QList<SupportTicket> tickets;
    try {
        QCoro::Task<QList<SupportTicket>> reading = repository()->supportTickets();
        tickets = co_await std::move(reading);
    } catch (const std::exception &caught) {
        traceFailure(u"support", u"load tickets", caught);
        // self is tested first because m_loadGeneration is a member. An outdated failure must not
        // mark the newer load as failed.
        if (!self || generation != m_loadGeneration)
            co_return;
        m_loading = false;
        m_loadFailed = true;
        emit changed();
        co_return;
    }
    // An answer older than the newest load is dropped.
    if (!self || generation != m_loadGeneration)
        co_return;
    std::optional<SupportTicket> chosen;
    // A plain reload keeps the user's choice by id but takes the new copy of it.
    if (!selectFirst && m_selected) {
        for (const SupportTicket &ticket : tickets) {
            if (ticket.id() == m_selected->id()) {
                chosen = ticket;
                break;
            }
        }
    }
    // The first ticket steps in when selectFirst is set, nothing was chosen or the chosen one has
    // left the list. An empty list leaves chosen unset, which clears the selection.
    if (!chosen && !tickets.isEmpty())
        chosen = tickets.first();
    // List and selection change together before the signal, so no reader of changed() sees a
    // selection from the old list.
    m_tickets = tickets;
    m_selected = chosen;
    m_loading = false;
    emit changed();
    if (chosen)
        selectTicketTask(*chosen);
}

// The ticket is taken by value: callers pass an element of m_tickets or a local, and either may be
// gone when the answer arrives.
QCoro::Task<void> DesktopSupportPanelState::selectTicketTask(SupportTicket ticket)
{
    QPointer<DesktopSupportPanelState> self(this);
    // All tickets share one reply field, so text typed for the previous ticket could otherwise be
    // sent to this one.
    m_replyField.clear();
    m_selected = withLocalReplies(ticket);
    m_loadingDetail = true;
    emit changed();
    std::optional<SupportTicket> answered;
    try {
        QCoro::Task<std::optional<SupportTicket>> reading = repository()->supportTicket(ticket.id());
        answered = co_await std::move(reading);
    } catch (const std::exception &caught) {
        traceFailure(u"support", u"load ticket", caught);
        if (!self || !m_selected || m_selected->id() != ticket.id())
            co_return;
        m_loadingDetail = false;
        emit changed();
        message(kTicketDetailFailed);
        co_return;
    }
    // The answer for a ticket no longer shown is dropped.
    if (!self || !m_selected || m_selected->id() != ticket.id())
        co_return;
    // Without an answer the copy passed in stays in use. The local replies are merged again
    // because the answer replaces the whole ticket.
    m_selected = withLocalReplies(answered ? *answered : ticket);
    m_loadingDetail = false;
    emit changed();
}

QCoro::Task<void> DesktopSupportPanelState::sendReplyTask()
{
    QPointer<DesktopSupportPanelState> self(this);
    const QString text = trimWs(m_replyField.text());
    // Sending needs an open chosen ticket and text that is more than white space, and only one
    // reply can be under way.
    if (!m_selected || text.isEmpty() || m_sending || !support_values::isOpen(*m_selected))
        co_return;
    // A copy, because m_selected may name another ticket by the time the answer comes.
    const SupportTicket sentOn = *m_selected;
    m_sending = true;
    emit changed();
    std::optional<SupportTicket> answered;
    bool failed = false;
    try {
        QCoro::Task<std::optional<SupportTicket>> replying = repository()->replySupportTicket(sentOn.id(), text);
        answered = co_await std::move(replying);
    } catch (const std::exception &caught) {
        traceFailure(u"support", u"reply", caught);
        failed = true;
    }
    if (!self)
        co_return;
    // An exception and an empty answer end alike: the typed text stays in the field for another
    // try.
    if (failed || !answered) {
        message(kReplyFailed);
        m_sending = false;
        emit changed();
        co_return;
    }
    // Recorded before the merge below, which reads this list. The time is in whole seconds since
    // the epoch.
    m_localReplies[sentOn.id()].append(
        SupportTicketReply(text, SupportTicketReply::defaultSender(), QDateTime::currentSecsSinceEpoch()));
    // An answer carrying another ticket's id is not used; the copy the reply was sent on takes its
    // place.
    const SupportTicket shown = withLocalReplies(answered->id() == sentOn.id() ? *answered : sentOn);
    m_replyField.clear();
    // The answered ticket is shown again, also when another one was chosen while it was sent.
    m_selected = shown;
    replaceInList(shown);
    emit changed();
    // The reply is already on screen here, but m_sending stays true until this second read ends,
    // so the next reply has to wait for it.
    try {
        QCoro::Task<std::optional<SupportTicket>> refreshing = repository()->supportTicket(sentOn.id());
        const std::optional<SupportTicket> fresh = co_await std::move(refreshing);
        // The fresh copy is applied only if the same ticket is still selected.
        if (self && fresh && m_selected && m_selected->id() == sentOn.id())
            m_selected = withLocalReplies(*fresh);
    } catch (const std::exception &caught) {
        traceFailure(u"support", u"refresh ticket", caught);
        // The reply was sent and stays shown.
    }
    if (!self)
        co_return;
    m_sending = false;
    emit changed();
}

QCoro::Task<void> DesktopSupportPanelState::createTicketTask()
{
    QPointer<DesktopSupportPanelState> self(this);
    AppServices *root = services();
    if (!root)
        co_return;
    // The panel is the parent, so the dialog state dies with it; held turns null in that case and
    // prevents a second deletion.
    auto *dialog = new SupportTicketDialogState(this);
    QPointer<SupportTicketDialogState> held(dialog);
    // Passed as a plain QObject pointer, the type stored in the QVariant for the dialog's
    // arguments.
    QVariantMap arguments{{QStringLiteral("dialogState"), QVariant::fromValue(static_cast<QObject *>(dialog))}};
    QCoro::Task<QVariant> showing
        = root->rootNavigator()->showDialogAndWait(QString::fromLatin1(routes::kSupportTicketDialog), arguments);
    co_await std::move(showing);
    // Only held is used after the wait, since the panel itself may be gone. deleteLater() lets
    // calls still running in the dialog state return first.
    if (held)
        held->deleteLater();
}

SupportTicketDialogState::SupportTicketDialogState(DesktopSupportPanelState *panel)
    : QObject(panel)
    , m_panel(panel)
{
}

void SupportTicketDialogState::setDepartment(Department department)
{
    if (m_department == department)
        return;
    m_department = department;
    emit changed();
}

void SupportTicketDialogState::send()
{
    // The guard against a double send is here; sendTask() does not test m_sending itself.
    if (!m_sending)
        sendTask();
}

QCoro::Task<void> SupportTicketDialogState::sendTask()
{
    QPointer<SupportTicketDialogState> self(this);
    // A local pointer, because the member is out of reach once the dialog state is deleted. If the
    // dialog goes away during the request, the panel still reports the result and reloads.
    QPointer<DesktopSupportPanelState> panel = m_panel;
    if (!panel)
        co_return;
    const QString subject = trimWs(m_subject.text());
    const QString text = trimWs(m_message.text());
    if (subject.isEmpty() || text.isEmpty()) {
        panel->message(kEnterSubjectAndMessage);
        co_return;
    }
    m_sending = true;
    emit changed();
    // No value means the ticket was filed; a value is the refusal's text, which may be empty.
    std::optional<QString> refusal;
    bool failed = false;
    try {
        QCoro::Task<std::optional<QString>> filing = panel->repository()->createSupportTicket(subject, text, serviceCategory(m_department));
        refusal = co_await std::move(filing);
    } catch (const std::exception &caught) {
        traceFailure(u"support", u"create ticket", caught);
        failed = true;
    }
    // The dialog and the panel are tested separately, as either can go during the wait.
    if (self) {
        m_sending = false;
        emit changed();
    }
    if (!panel)
        co_return;
    if (failed || refusal) {
        // The dialog stays open with what was typed.
        panel->message(failed || refusal->isEmpty() ? texts::kTicketFailed.toString() : *refusal);
        co_return;
    }
    panel->message(kTicketMade);
    if (self)
        emit doneRequested();
    // true selects the first ticket of the new list instead of keeping the earlier choice.
    panel->loadTickets(true);
}

} // namespace tessaro
