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

#include <algorithm>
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

double scrollThrough(QQuickWindow &window, QQuickItem *view, int maxSteps)
{
    const double start = QQmlProperty::read(view, QStringLiteral("originY")).toDouble();
    QQmlProperty::write(view, QStringLiteral("contentY"), start);
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    double step = view->height() / 3;
    if (maxSteps > 0)
        step = std::max(step, QQmlProperty::read(view, QStringLiteral("contentHeight")).toDouble() / maxSteps);
    double mean = -1;
    for (double y = start;; y += step) {
        // The content grows and shrinks as rows are made, so the end is read again at each step.
        const double end = scrollEnd(view);
        QQmlProperty::write(view, QStringLiteral("contentY"), std::min(y, end));
        if (!waitForFrame(window, [] { return true; }, 5000))
            break;
        ++steps;
        if (y >= end) {
            mean = double(clock.elapsed()) / steps;
            break;
        }
    }
    return mean;
}

} // namespace tessaro::bench
