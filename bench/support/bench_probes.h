#pragma once

#include <QtGlobal>

#include <functional>

class QElapsedTimer;
class QQuickItem;
class QQuickWindow;

namespace tessaro::bench {

// The process's resident memory in KiB; -1 when /proc does not tell.
qint64 residentKiB();

// The CPU time the calling thread has used, in milliseconds: less bent by a busy machine than the
// wall clock, as time the thread waited for a core does not count.
double threadCpuMs();

// The first item under `from`, itself included, with that object name.
QQuickItem *findNamed(QQuickItem *from, const char *name);

// The milliseconds from `started` to the first frame swapped after `ready` holds; -1 after `timeoutMs`.
qint64 firstFrame(QQuickWindow &window, const QElapsedTimer &started, const std::function<bool()> &ready,
                  int timeoutMs = 60000);

// The flickable `view`'s content position that shows its end.
double scrollEnd(QQuickItem *view);

// What a scroll through a list cost, per frame: wall time, and the CPU time of the GUI thread, of the
// window's render thread and of the whole process (the software GL's own threads too), which a busy
// machine changes less than wall time; and the QObjects made on the way.
struct ScrollCost {
    double frameMs = -1;
    double guiCpuMs = -1;
    double renderCpuMs = -1;
    double processCpuMs = -1;
    qint64 objectsMade = 0;
};

// Scrolls the flickable `view` from top to bottom in steps of a third of its height, or in `maxSteps`
// even steps when those are longer, one frame each; frameMs is -1 when a frame does not come.
ScrollCost scrollThrough(QQuickWindow &window, QQuickItem *view, int maxSteps = 0);

} // namespace tessaro::bench
