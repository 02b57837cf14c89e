#include "core/api/http/precise_wait.h"

#include <QCoroTimer>
#include <QTimer>

namespace tessaro::http {

QCoro::Task<void> preciseWait(int ms)
{
    // The default coarse timer may fire a few per cent early.
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(ms);
    co_await timer;
}

} // namespace tessaro::http
