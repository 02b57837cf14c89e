/*
 * Keeps one two-thread pool for picture work and returns freed heap memory to the system as that
 * work runs dry.
 */
#include "core/widgets/network_image/worker_task.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tessaro {

QThreadPool &pictureWorkers()
{
    static QThreadPool *const pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(2);
        return made;
    }();
    return *pool;
}

void workerDone()
{
#ifdef __GLIBC__
    // The calling task still counts as active, so 1 means that no other is running.
    if (pictureWorkers().activeThreadCount() <= 1)
        malloc_trim(0);
#endif
}

} // namespace tessaro
