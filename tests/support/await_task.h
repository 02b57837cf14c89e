#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>
#include <utility>

namespace tessaro::testing {

namespace detail {
template <typename T>
QCoro::Task<void> captureTask(QCoro::Task<T> task, std::optional<T> &result, std::exception_ptr &error)
{
    try {
        result = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
}

inline QCoro::Task<void> captureTask(QCoro::Task<void> task, std::exception_ptr &error)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
}
} // namespace detail

// Runs the task to its end in a nested event loop and rethrows its error: QCoro::waitFor alone never
// returns from a task that throws.
template <typename T>
T awaitTask(QCoro::Task<T> task)
{
    std::optional<T> result;
    std::exception_ptr error;
    QCoro::waitFor(detail::captureTask(std::move(task), result, error));
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void awaitTask(QCoro::Task<void> task)
{
    std::exception_ptr error;
    QCoro::waitFor(detail::captureTask(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
}

} // namespace tessaro::testing
