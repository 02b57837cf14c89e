#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class ContentRepository;

// The discount dialog of a plan purchase: an optional code, checked with the service before it may be
// paid with. It ends once, with no code (cancel, dismissal, the back action) or with the accepted code
// (empty when the input is empty): `result` keeps the two apart.
//
// A check answers for the text it checked: when the input changed meanwhile, the answer only ends the
// busy state, so the code paid with is always the one on screen.
class DiscountDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the purchase page opens the dialog")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString input READ input WRITE setInput NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString acceptedCode READ acceptedCode NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY changed)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)

public:
    DiscountDialogState(ContentRepository &repository, QString planId, const QString &planTitle,
                        QObject *parent = nullptr);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString input() const { return m_input; }
    // Every edit forgets the accepted code and the message.
    void setInput(const QString &text);
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString acceptedCode() const { return m_acceptedCode; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool canCancel() const { return !m_busy; }
    [[nodiscard]] bool canCheck() const;
    [[nodiscard]] bool canContinue() const;

    [[nodiscard]] bool isOpen() const { return m_open; }
    // None for no code; set once the dialog has ended.
    [[nodiscard]] const std::optional<QString> &result() const { return m_result; }

    Q_INVOKABLE void check() { checkTask(); }
    QCoro::Task<void> checkTask();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void proceed();
    // A click outside, the back action or the dialog's end from elsewhere: ends with no code.
    Q_INVOKABLE void dismiss();

signals:
    void changed();
    // The dialog has ended; `result` holds its answer.
    void finished();

private:
    void finish(std::optional<QString> result);

    ContentRepository &m_repository;
    QString m_planId;
    QString m_title;
    QString m_input;
    bool m_busy = false;
    QString m_acceptedCode;
    QString m_message;
    bool m_open = true;
    std::optional<QString> m_result;
};

} // namespace tessaro
