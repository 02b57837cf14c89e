/*
 * Wraps a real database so that its statements first pass through checked(), which can hold or
 * refuse them. Connections keep a reference to the ScriptedDatabase that opened them, so it must
 * outlive them, and its switches act on all of them at once.
 */
#include "scripted_database.h"

#include <thread>

namespace tessaro::testing {

class ScriptedConnection final : public platform::DatabaseConnection {
public:
    ScriptedConnection(std::unique_ptr<platform::DatabaseConnection> real, ScriptedDatabase &script)
        : m_real(std::move(real))
        , m_script(script)
    {
    }

    void execute(const QString &sql, const QVariantList &parameters) override
    {
        // Checked before the real call, so a refused statement never reaches the database.
        m_script.checked(parameters, std::this_thread::get_id() != m_opener);
        m_real->execute(sql, parameters);
    }

    std::vector<QVariantList> query(const QString &sql, const QVariantList &parameters) override
    {
        m_script.checked(parameters, std::this_thread::get_id() != m_opener);
        return m_real->query(sql, parameters);
    }

private:
    std::unique_ptr<platform::DatabaseConnection> m_real;
    ScriptedDatabase &m_script;
    // open() builds the connection on the calling thread, so that thread is the one never held.
    const std::thread::id m_opener = std::this_thread::get_id();
};

ScriptedDatabase::ScriptedDatabase(platform::Database &real)
    : m_real(real)
{
}

std::unique_ptr<platform::DatabaseConnection> ScriptedDatabase::open(const QString &path)
{
    return std::make_unique<ScriptedConnection>(m_real.open(path), *this);
}

void ScriptedDatabase::refuse(const QVariant &value)
{
    const std::lock_guard lock(m_mutex);
    m_refused = value;
}

void ScriptedDatabase::holdOtherThreads()
{
    const std::lock_guard lock(m_mutex);
    m_holding = true;
}

void ScriptedDatabase::letGo()
{
    {
        const std::lock_guard lock(m_mutex);
        m_holding = false;
    }
    // Wakes all waiters, since several threads may be held.
    m_released.notify_all();
}

void ScriptedDatabase::checked(const QVariantList &parameters, bool otherThread)
{
    std::unique_lock lock(m_mutex);
    if (otherThread)
        m_released.wait(lock, [this] { return !m_holding; });
    // An invalid QVariant, the initial state, refuses nothing.
    if (m_refused.isValid() && parameters.contains(m_refused))
        throw platform::DatabaseError("refused by the test");
}

} // namespace tessaro::testing
