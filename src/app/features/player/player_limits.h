#pragma once

#include "core/debug/failure_trace.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QPromise>
#include <QTimer>

#include <memory>

namespace tessaro::player {

// The task's value, or the fallback when it fails or has not answered within the limit. The task runs
// from the call on, so two of these started one after the other run side by side; a late answer is
// dropped.
template <class T>
QCoro::Task<T> valueWithin(QCoro::Task<T> task, int limitMs, T fallback)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    const auto settle = [](const std::shared_ptr<QPromise<T>> &settled, T value) {
        if (settled->future().isFinished())
            return;
        settled->addResult(std::move(value));
        settled->finish();
    };
    [](QCoro::Task<T> running, std::shared_ptr<QPromise<T>> settled, T orElse, auto done) -> QCoro::Task<void> {
        T value = orElse;
        try {
            value = co_await std::move(running);
        } catch (const std::exception &caught) {
            traceFailure(u"player", u"request within limit", caught);
        }
        done(settled, std::move(value));
    }(std::move(task), promise, fallback, settle);
    QTimer::singleShot(limitMs, Qt::PreciseTimer, [promise, fallback, settle] { settle(promise, fallback); });
    QFuture<T> answered = promise->future();
    co_return co_await answered;
}

} // namespace tessaro::player
