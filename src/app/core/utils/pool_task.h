#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <type_traits>

namespace tessaro {

// Runs `work` on `pool`; the awaiting coroutine resumes on its own thread with the answer, and `after`
// runs on the worker once the answer is out. For work that touches no object of the caller's thread.
// Work of a higher `priority` waits less.
template <typename Work, typename After = void (*)()>
QCoro::Task<std::invoke_result_t<Work>> onPool(QThreadPool &pool, Work work, int priority = 0,
                                               After after = [] {})
{
    using Result = std::invoke_result_t<Work>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    pool.start([promise, work = std::move(work), after = std::move(after)]() mutable {
        promise->addResult(work());
        promise->finish();
        after();
    }, priority);
    co_return co_await future;
}

} // namespace tessaro
