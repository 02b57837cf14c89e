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
    enum class Status { Pending, Failed, Ready };
    Q_ENUM(Status)

    explicit PendingResult(QObject *parent = nullptr) : QObject(parent) {}

    // Follows `task`; `toValue` turns its result into the value views read.
    template <typename T>
    static PendingResult *follow(QCoro::Task<T> task, std::function<QVariant(T)> toValue, QObject *parent)
    {
        auto *result = new PendingResult(parent);
        await(QPointer(result), std::move(task), std::move(toValue));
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
    static QCoro::Task<void> await(QPointer<PendingResult> result, QCoro::Task<T> task, std::function<QVariant(T)> toValue)
    {
        try {
            T outcome = co_await std::move(task);
            if (result)
                result->settle(Status::Ready, toValue(std::move(outcome)));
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
