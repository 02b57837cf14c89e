#include "bench_probes.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QLatin1String>
#include <QObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

#include <algorithm>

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

qint64 firstFrame(QQuickWindow &window, const QElapsedTimer &started, const std::function<bool()> &ready,
                  int timeoutMs)
{
    qint64 at = -1;
    const QMetaObject::Connection link = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (at < 0 && ready())
            at = started.elapsed();
    });
    // A scene that has nothing new to draw swaps no frame; asking for one keeps the probe going.
    const bool shown = QTest::qWaitFor(
        [&] {
            window.update();
            return at >= 0;
        },
        timeoutMs);
    QObject::disconnect(link);
    return shown ? at : -1;
}

double scrollThrough(QQuickWindow &window, QQuickItem *view, int maxSteps)
{
    int frames = 0;
    const QMetaObject::Connection link =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; });
    const auto contentHeight = [view] { return QQmlProperty::read(view, QStringLiteral("contentHeight")).toDouble(); };
    QQmlProperty::write(view, QStringLiteral("contentY"), 0);
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    double step = view->height() / 3;
    if (maxSteps > 0)
        step = std::max(step, contentHeight() / maxSteps);
    double mean = -1;
    for (double y = 0;; y += step) {
        // The content grows and shrinks as rows are made, so the end is read again at each step.
        const double end = contentHeight() - view->height();
        QQmlProperty::write(view, QStringLiteral("contentY"), std::min(y, end));
        const int before = frames;
        window.update();
        if (!QTest::qWaitFor([&] { return frames > before; }, 5000))
            break;
        ++steps;
        if (y >= end) {
            mean = double(clock.elapsed()) / steps;
            break;
        }
    }
    QObject::disconnect(link);
    return mean;
}

} // namespace tessaro::bench
