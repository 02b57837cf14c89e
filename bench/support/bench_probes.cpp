#include "bench_probes.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLatin1String>
#include <QObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTimer>

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <ctime>

namespace tessaro::bench {

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

QQuickItem *findNamed(QQuickItem *from, const char *name)
{
    if (from->objectName() == QLatin1String(name))
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

namespace {

// Runs the event loop until `done` holds after a swapped frame, or for `timeoutMs`; false on the
// timeout. It wakes on the frame itself: a poll with sleeps between would round every wait up to
// the poll's period, and the figures with it.
bool waitForFrame(QQuickWindow &window, const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    bool met = false;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QMetaObject::Connection link = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        met = done();
        if (met)
            loop.quit();
        else
            // A scene that has nothing new to draw swaps no frame; asking for one keeps the probe going.
            window.update();
    });
    timeout.start(timeoutMs);
    window.update();
    loop.exec();
    QObject::disconnect(link);
    return met;
}

double cpuMs(clockid_t clock)
{
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return -1;
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Qt's hook table (qhooks_p.h): slot 3 is called with every QObject as it is made, on any thread.
extern "C" Q_DECL_IMPORT quintptr qtHookData[];
constexpr int kAddQObjectHook = 3;
std::atomic<qint64> objectsMade{0};
using AddQObjectHook = void (*)(QObject *);
AddQObjectHook chainedAddHook = nullptr;

void countObject(QObject *made)
{
    objectsMade.fetch_add(1, std::memory_order_relaxed);
    if (chainedAddHook)
        chainedAddHook(made);
}

} // namespace

qint64 firstFrame(QQuickWindow &window, const QElapsedTimer &started, const std::function<bool()> &ready,
                  int timeoutMs)
{
    qint64 at = -1;
    waitForFrame(
        window,
        [&] {
            if (ready())
                at = started.elapsed();
            return at >= 0;
        },
        timeoutMs);
    return at;
}

double scrollEnd(QQuickItem *view)
{
    const auto number = [view](const char *name) { return QQmlProperty::read(view, QString::fromLatin1(name)).toDouble(); };
    // A list view's content starts at its origin, which moves as it estimates the rows it has not made.
    return std::max(number("originY"), number("originY") + number("contentHeight") - view->height());
}

ScrollCost scrollThrough(QQuickWindow &window, QQuickItem *view, int maxSteps)
{
    const double start = QQmlProperty::read(view, QStringLiteral("originY")).toDouble();
    QQmlProperty::write(view, QStringLiteral("contentY"), start);
    // The render thread's clock, read from this thread once the render thread has told it. Static:
    // a frame may still end on the render thread as the connection goes.
    static std::atomic<clockid_t> renderClock{-1};
    renderClock.store(-1);
    const QMetaObject::Connection rendered = QObject::connect(
        &window, &QQuickWindow::afterFrameEnd, &window,
        [] {
            clockid_t own;
            if (renderClock.load() == -1 && pthread_getcpuclockid(pthread_self(), &own) == 0)
                renderClock.store(own);
        },
        Qt::DirectConnection);
    if (!waitForFrame(window, [] { return renderClock.load() != -1; }, 5000))
        return {};
    ScrollCost cost;
    const double gui0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double render0 = cpuMs(renderClock.load());
    const double process0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    chainedAddHook = reinterpret_cast<AddQObjectHook>(qtHookData[kAddQObjectHook]);
    qtHookData[kAddQObjectHook] = reinterpret_cast<quintptr>(&countObject);
    const qint64 objects0 = objectsMade.load();
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    double step = view->height() / 3;
    if (maxSteps > 0)
        step = std::max(step, QQmlProperty::read(view, QStringLiteral("contentHeight")).toDouble() / maxSteps);
    for (double y = start;; y += step) {
        // The content grows and shrinks as rows are made, so the end is read again at each step.
        const double end = scrollEnd(view);
        QQmlProperty::write(view, QStringLiteral("contentY"), std::min(y, end));
        if (!waitForFrame(window, [] { return true; }, 5000))
            break;
        ++steps;
        if (y >= end) {
            cost.frameMs = double(clock.elapsed()) / steps;
            break;
        }
    }
    qtHookData[kAddQObjectHook] = reinterpret_cast<quintptr>(chainedAddHook);
    cost.objectsMade = objectsMade.load() - objects0;
    if (steps > 0) {
        cost.guiCpuMs = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - gui0) / steps;
        cost.renderCpuMs = (cpuMs(renderClock.load()) - render0) / steps;
        cost.processCpuMs = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process0) / steps;
    }
    QObject::disconnect(rendered);
    return cost;
}

} // namespace tessaro::bench
