#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

namespace tessaro::player {

// Ends one pause of a waiting coroutine: after a delay, or sooner when woken. Held by the coroutine,
// so it outlives the state that wakes it.
class PlayerWake : public QObject {
    Q_OBJECT

public:
    explicit PlayerWake(int delayMs);

    [[nodiscard]] bool woken() const { return m_woken; }
    void wake();

signals:
    void woke();

private:
    QTimer m_timer;
    bool m_woken = false;
};

} // namespace tessaro::player
