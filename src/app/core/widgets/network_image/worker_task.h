#pragma once

#include "core/utils/pool_task.h"

namespace tessaro {

// The pictures' worker threads: two, so decoding runs beside the frames without one more heap per core.
QThreadPool &pictureWorkers();

// Called by a worker after its work: the last busy one hands the heap the workers freed back to the
// system, which the allocator's per-thread heaps would otherwise keep resident.
void workerDone();

// Runs `work` on the pictures' worker threads; the awaiting coroutine resumes on its own thread with
// the answer. For work that touches no object of the caller's thread (decoding, painting into an image,
// reading or writing a cached file). Work of a higher `priority` waits less.
template <typename Work>
QCoro::Task<std::invoke_result_t<Work>> onWorker(Work work, int priority = 0)
{
    return onPool(pictureWorkers(), std::move(work), priority, &workerDone);
}

} // namespace tessaro
