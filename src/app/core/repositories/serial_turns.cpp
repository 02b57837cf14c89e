/*
 * Gives coroutines numbered places in a line and lets each wait until the lower numbers have
 * ended. Ending a ticket moves the served number on where possible and emits a signal that makes
 * the waiters check again.
 */
#include "core/repositories/serial_turns.h"

#include <QCoroSignal>

#include <utility>

namespace tessaro {

SerialTurns::Ticket::Ticket(SerialTurns *owner, quint64 number)
    : m_owner(owner), m_number(number)
{
}

// The source loses its owner, so a turn is ended by one ticket only.
SerialTurns::Ticket::Ticket(Ticket &&other) noexcept
    : m_owner(std::exchange(other.m_owner, nullptr)), m_number(other.m_number)
{
}

SerialTurns::Ticket &SerialTurns::Ticket::operator=(Ticket &&other) noexcept
{
    if (this != &other) {
        end();
        m_owner = std::exchange(other.m_owner, nullptr);
        m_number = other.m_number;
    }
    return *this;
}

SerialTurns::Ticket::~Ticket()
{
    end();
}

void SerialTurns::Ticket::end()
{
    if (SerialTurns *owner = std::exchange(m_owner, nullptr))
        owner->finish(m_number);
}

QCoro::Task<void> SerialTurns::Ticket::turn() const
{
    return waitFor(m_owner, m_number);
}

SerialTurns::Ticket SerialTurns::take()
{
    return Ticket(this, m_next++);
}

QCoro::Task<void> SerialTurns::waitFor(QPointer<SerialTurns> turns, quint64 number)
{
    while (turns && turns->m_serving < number)
        co_await qCoro(turns.data(), &SerialTurns::advanced);
}

void SerialTurns::finish(quint64 number)
{
    // With 0 being served, ending 1 is only recorded; ending 0 then moves m_serving straight to 2.
    m_ended.insert(number);
    while (m_ended.erase(m_serving) > 0)
        ++m_serving;
    emit advanced();
}

} // namespace tessaro
