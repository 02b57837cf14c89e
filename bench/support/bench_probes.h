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

// Scrolls the flickable `view` from top to bottom in steps of a third of its height, or in `maxSteps`
// even steps when those are longer, one frame each; answers the mean time per frame, -1 when a frame
// does not come.
double scrollThrough(QQuickWindow &window, QQuickItem *view, int maxSteps = 0);

} // namespace tessaro::bench
