#pragma once

#include "support/fakes/fake_platform.h"

#include <QCoroSignal>
#include <QObject>
#include <QSet>

#include <vector>

namespace tessaro::testing {

// A credential store whose reads wait until the test lets them through, the newest first, so the
// order in which overlapping work reaches the store is the test's to choose.
class ParkedSecureStore final : public QObject, public platform::SecureStore {
    Q_OBJECT

public:
    fakes::InMemorySecureStore inner;

    // Lets the newest waiting read go on; false when none waits.
    bool releaseNewest()
    {
        if (m_parked.empty())
            return false;
        m_released.insert(m_parked.back());
        m_parked.pop_back();
        emit released();
        return true;
    }

    QCoro::Task<std::optional<QString>> read(QString account, QString key) override
    {
        const quint64 ticket = m_next++;
        m_parked.push_back(ticket);
        while (!m_released.contains(ticket))
            co_await qCoro(this, &ParkedSecureStore::released);
        m_released.remove(ticket);
        co_return co_await inner.read(std::move(account), std::move(key));
    }
    QCoro::Task<void> write(QString account, QString key, QString value) override
    {
        return inner.write(std::move(account), std::move(key), std::move(value));
    }
    QCoro::Task<void> remove(QString account, QString key) override
    {
        return inner.remove(std::move(account), std::move(key));
    }

signals:
    void released();

private:
    quint64 m_next = 0;
    std::vector<quint64> m_parked;
    QSet<quint64> m_released;
};

} // namespace tessaro::testing
