#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <qqmlregistration.h>

#include <memory>

namespace tessaro {

// One answer a state class waits for from its view: a dialog's result, or the close of a pushed page.
// The first finish counts; the awaiting task resumes in it. Owned by the awaiting task, never by QML.
class PendingAnswer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the state that waits for it")

public:
    struct DeleteLater {
        void operator()(PendingAnswer *answer) const { answer->deleteLater(); }
    };
    // Deleted later, since the task that owns it may end inside finish().
    using Pointer = std::unique_ptr<PendingAnswer, DeleteLater>;

    [[nodiscard]] static Pointer make();

    [[nodiscard]] bool isFinished() const { return m_finished; }
    [[nodiscard]] const QString &value() const { return m_value; }

    // `value`: the dialog's choice; empty for none.
    Q_INVOKABLE void finish(const QString &value = QString());
    // Finishes when `page` is destroyed (a navigator destroys the page it popped); at once for none.
    Q_INVOKABLE void finishWhenGone(QObject *page);

    // The value, once finished.
    QCoro::Task<QString> result();

signals:
    void finished();

private:
    PendingAnswer() = default;

    QString m_value;
    bool m_finished = false;
};

} // namespace tessaro
