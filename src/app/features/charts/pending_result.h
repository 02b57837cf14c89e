#pragma once

#include "core/debug/failure_trace.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <qqmlregistration.h>

#include <functional>

namespace tessaro {

// The outcome of one request that several views read: the task is awaited once, here, and every
// reader binds to the status and the value instead.
class PendingResult : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the state that starts the request")
    Q_PROPERTY(Status status READ status NOTIFY settled)
    Q_PROPERTY(QVariant value READ value NOTIFY settled)

public:
    // Empty: the request answered with nothing to show.
    enum class Status { Pending, Failed, Empty, Ready };
    Q_ENUM(Status)

    explicit PendingResult(QObject *parent = nullptr) : QObject(parent) {}

    // Follows `task`; `toValue` turns its result into the value views read, and a result `isEmpty`
    // holds for settles as Empty.
    template <typename T>
    static PendingResult *follow(QCoro::Task<T> task, std::function<QVariant(T)> toValue, QObject *parent,
                                 std::function<bool(const T &)> isEmpty = {})
    {
        auto *result = new PendingResult(parent);
        await(QPointer(result), std::move(task), std::move(toValue), std::move(isEmpty));
        return result;
    }

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QVariant value() const { return m_value; }

    // The page that shows the outcome owns it from then on.
    Q_INVOKABLE void adopt(QObject *owner) { setParent(owner); }

signals:
    void settled();

private:
    template <typename T>
    static QCoro::Task<void> await(QPointer<PendingResult> result, QCoro::Task<T> task, std::function<QVariant(T)> toValue,
                                   std::function<bool(const T &)> isEmpty)
    {
        try {
            T outcome = co_await std::move(task);
            const Status status = isEmpty && isEmpty(outcome) ? Status::Empty : Status::Ready;
            if (result)
                result->settle(status, toValue(std::move(outcome)));
        } catch (const std::exception &caught) {
            traceFailure(u"charts", u"request", caught);
            if (result)
                result->settle(Status::Failed, {});
        }
    }

    void settle(Status status, const QVariant &value)
    {
        m_status = status;
        m_value = value;
        emit settled();
    }

    Status m_status = Status::Pending;
    QVariant m_value;
};

} // namespace tessaro
