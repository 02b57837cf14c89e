#pragma once

#include "account_text_field.h"
#include "app/screen_state.h"
#include "core/models/account/support_ticket.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class ContentRepository;

// The support desk: the user's tickets, the conversation of the chosen one with its reply box, and
// the new-ticket dialog. Replies sent from here stay shown until the service's copy holds them.
class DesktopSupportPanelState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // [{id, subject, statusLabel, open, date, footer}] in the service's order.
    Q_PROPERTY(QVariantList tickets READ ticketsValue NOTIFY changed)
    Q_PROPERTY(int ticketCount READ ticketCount NOTIFY changed)
    // {id, displayId, subject, statusLabel, categoryLabel, open, date, bubbles: [{text, user, date}]}, or
    // null for none.
    Q_PROPERTY(QVariant selected READ selectedValue NOTIFY changed)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loadingDetail READ loadingDetail NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
    Q_PROPERTY(tessaro::DesktopSupportPanelState::Shown shown READ shown NOTIFY changed)
    Q_PROPERTY(tessaro::AccountTextField *replyField READ replyField CONSTANT)

public:
    // What the ticket list shows: the spinner, the retry button, the no-tickets text or the cards.
    enum class Shown { Loading, Failed, Empty, Tickets };
    Q_ENUM(Shown)

    explicit DesktopSupportPanelState(QObject *parent = nullptr);
    ~DesktopSupportPanelState() override;

    [[nodiscard]] const QList<SupportTicket> &tickets() const { return m_tickets; }
    [[nodiscard]] QVariantList ticketsValue() const;
    [[nodiscard]] int ticketCount() const { return int(m_tickets.size()); }
    [[nodiscard]] const std::optional<SupportTicket> &selected() const { return m_selected; }
    [[nodiscard]] QVariant selectedValue() const;
    [[nodiscard]] QString selectedId() const { return m_selected ? m_selected->id() : QString(); }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool loadingDetail() const { return m_loadingDetail; }
    [[nodiscard]] bool sending() const { return m_sending; }
    [[nodiscard]] bool loadFailed() const { return m_loadFailed; }
    [[nodiscard]] Shown shown() const;
    [[nodiscard]] AccountTextField *replyField() { return &m_replyField; }

    // The panel is complete: its tickets load once.
    Q_INVOKABLE void start();
    Q_INVOKABLE void loadTickets(bool selectFirst = false);
    Q_INVOKABLE void selectTicket(const QString &id);
    Q_INVOKABLE void sendReply();
    Q_INVOKABLE void createTicket();

    // The ticket with this panel's sent replies its copy does not hold yet.
    [[nodiscard]] SupportTicket withLocalReplies(const SupportTicket &ticket) const;
    // A message in the window's bar.
    void message(const QString &text);

    // Each ends without effect once the panel is gone.
    QCoro::Task<void> loadTicketsTask(bool selectFirst);
    QCoro::Task<void> selectTicketTask(SupportTicket ticket);
    QCoro::Task<void> sendReplyTask();

signals:
    void changed();

private:
    QCoro::Task<void> createTicketTask();
    void replaceInList(const SupportTicket &ticket);

    bool m_started = false;
    QList<SupportTicket> m_tickets;
    std::optional<SupportTicket> m_selected;
    bool m_loading = true;
    bool m_loadingDetail = false;
    bool m_sending = false;
    bool m_loadFailed = false;
    // Each list load takes the next number; only the newest one's answer is applied.
    quint64 m_loadGeneration = 0;
    AccountTextField m_replyField;
    QHash<QString, QList<SupportTicketReply>> m_localReplies;
};

// One opening of the panel's new-ticket dialog: subject, message and department, checked and sent while
// the dialog stays open.
class SupportTicketDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the support panel")
    Q_PROPERTY(tessaro::AccountTextField *subjectField READ subjectField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *messageField READ messageField CONSTANT)
    Q_PROPERTY(tessaro::SupportTicketDialogState::Department department READ department WRITE setDepartment NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)

public:
    // The department a ticket goes to.
    enum class Department { TechnicalDepartment, BillingDepartment, OtherDepartment };
    Q_ENUM(Department)

    explicit SupportTicketDialogState(DesktopSupportPanelState *panel);

    [[nodiscard]] AccountTextField *subjectField() { return &m_subject; }
    [[nodiscard]] AccountTextField *messageField() { return &m_message; }
    [[nodiscard]] Department department() const { return m_department; }
    void setDepartment(Department department);
    [[nodiscard]] bool sending() const { return m_sending; }

    Q_INVOKABLE void send();
    QCoro::Task<void> sendTask();

signals:
    void changed();
    // The ticket was filed: the dialog closes.
    void doneRequested();

private:
    QPointer<DesktopSupportPanelState> m_panel;
    AccountTextField m_subject;
    AccountTextField m_message;
    Department m_department = Department::TechnicalDepartment;
    bool m_sending = false;
};

} // namespace tessaro
