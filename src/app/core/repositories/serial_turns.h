#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <set>

namespace tessaro {

// Runs asynchronous jobs one after another, in the order they took their tickets, on the one event
// loop: a job waits for its turn, and its ticket ends the turn when it is destroyed.
class SerialTurns : public QObject {
    Q_OBJECT

public:
    // A place in line. Dropping a ticket before its turn gives the place up.
    class Ticket {
    public:
        Ticket() = default;
        Ticket(Ticket &&other) noexcept;
        Ticket &operator=(Ticket &&other) noexcept;
        Ticket(const Ticket &) = delete;
        Ticket &operator=(const Ticket &) = delete;
        ~Ticket();

        // Completes once every ticket taken before this one has ended; at once for an empty ticket.
        QCoro::Task<void> turn() const;

    private:
        friend class SerialTurns;
        Ticket(SerialTurns *owner, quint64 number);
        void end();

        QPointer<SerialTurns> m_owner;
        quint64 m_number = 0;
    };

    // The next place in line; taken at once, so the order is the order of the calls.
    [[nodiscard]] Ticket take();

signals:
    void advanced();

private:
    static QCoro::Task<void> waitFor(QPointer<SerialTurns> turns, quint64 number);
    void finish(quint64 number);

    quint64 m_next = 0;
    quint64 m_serving = 0;
    std::set<quint64> m_ended; // tickets that ended before their turn came
};

} // namespace tessaro
