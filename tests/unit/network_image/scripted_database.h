#pragma once

// A real database with two faults a test can script: statements that fail, and statements run by
// another thread than the one that opened it, held until let go.

#include "platform/database.h"

#include <condition_variable>
#include <mutex>

namespace tessaro::testing {

class ScriptedDatabase final : public platform::Database {
public:
    explicit ScriptedDatabase(platform::Database &real);

    std::unique_ptr<platform::DatabaseConnection> open(const QString &path) override;

    // Statements with this value among their parameters fail.
    void refuse(const QVariant &value);
    // Nothing may end the test between the two: closing the index waits for its held writer.
    void holdOtherThreads();
    void letGo();

private:
    friend class ScriptedConnection;
    void checked(const QVariantList &parameters, bool otherThread);

    platform::Database &m_real;
    std::mutex m_mutex;
    std::condition_variable m_released;
    QVariant m_refused;
    bool m_holding = false;
};

} // namespace tessaro::testing
