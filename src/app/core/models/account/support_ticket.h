#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace tessaro {

// One message of a ticket's conversation. The support panel also makes these itself, to show a reply it
// has just sent.
class SupportTicketReply {
    Q_GADGET
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString from READ from CONSTANT)
    Q_PROPERTY(qint64 date READ date CONSTANT)

public:
    // The sender of a message the service names no sender for.
    [[nodiscard]] static QString defaultSender() { return QStringLiteral("user"); }

    SupportTicketReply() = default;
    SupportTicketReply(QString message, QString from, qint64 date)
        : m_message(std::move(message))
        , m_from(std::move(from))
        , m_date(date)
    {
    }

    [[nodiscard]] const QString &message() const { return m_message; }
    // Who wrote it, as the service names the sender.
    [[nodiscard]] const QString &from() const { return m_from; }
    // Unix time; above 100000000000 it is in milliseconds, 0 when unknown.
    [[nodiscard]] qint64 date() const { return m_date; }

    friend bool operator==(const SupportTicketReply &, const SupportTicketReply &) = default;

private:
    QString m_message;
    QString m_from = defaultSender();
    qint64 m_date = 0;
};

// One support ticket with its conversation.
class SupportTicket {
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString subject READ subject CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString status READ status CONSTANT)
    Q_PROPERTY(QString category READ category CONSTANT)
    Q_PROPERTY(qint64 createdAt READ createdAt CONSTANT)
    Q_PROPERTY(QList<tessaro::SupportTicketReply> replies READ replies CONSTANT)

public:
    // The state of a ticket the service names none for.
    [[nodiscard]] static QString defaultStatus() { return QStringLiteral("open"); }
    // The department of a ticket the service names none for ("other").
    [[nodiscard]] static QString defaultCategory() { return QStringLiteral("سایر"); }

    struct Fields {
        QString id; // in its text form
        QString subject;
        QString message; // the first message
        QString status = defaultStatus();
        QString category = defaultCategory(); // the department's name or key
        qint64 createdAt = 0;                 // as SupportTicketReply::date
        QList<SupportTicketReply> replies;    // in the service's order

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    SupportTicket() = default;
    explicit SupportTicket(Fields fields)
        : m(std::move(fields))
    {
    }

    [[nodiscard]] const Fields &fields() const { return m; }

    [[nodiscard]] const QString &id() const { return m.id; }
    [[nodiscard]] const QString &subject() const { return m.subject; }
    [[nodiscard]] const QString &message() const { return m.message; }
    [[nodiscard]] const QString &status() const { return m.status; }
    [[nodiscard]] const QString &category() const { return m.category; }
    [[nodiscard]] qint64 createdAt() const { return m.createdAt; }
    [[nodiscard]] const QList<SupportTicketReply> &replies() const { return m.replies; }

    friend bool operator==(const SupportTicket &, const SupportTicket &) = default;

private:
    Fields m;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::SupportTicketReply)
Q_DECLARE_METATYPE(tessaro::SupportTicket)
