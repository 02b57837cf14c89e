#pragma once

#include "reset_checks.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro {

class ContentRepository;
class TvAccountScreenState;

// The password reset dialog's own state, alive only while the dialog is open: its step (e-mail, code,
// new password), busy flag, message, inputs and the reset token. Answers that arrive after the dialog
// was dismissed are dropped.
class PasswordResetDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account tab when it opens the dialog")
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString primaryLabel READ primaryLabel NOTIFY changed)
    // Step 1's line naming the address the code went to.
    Q_PROPERTY(QString sentTo READ sentTo NOTIFY changed)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY inputsChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY inputsChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY inputsChanged)
    Q_PROPERTY(QString repeat READ repeat WRITE setRepeat NOTIFY inputsChanged)

public:
    PasswordResetDialogState(ContentRepository &repository, TvAccountScreenState *page, QString email,
                             QObject *parent = nullptr);

    [[nodiscard]] int step() const { return int(m_step); }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString primaryLabel() const;
    [[nodiscard]] QString sentTo() const;
    [[nodiscard]] QString closeLabel() const;
    [[nodiscard]] bool isOpen() const { return m_open; }

    [[nodiscard]] QString email() const { return m_inputs.email; }
    void setEmail(const QString &text);
    [[nodiscard]] QString code() const { return m_inputs.code; }
    void setCode(const QString &text);
    [[nodiscard]] QString newPassword() const { return m_inputs.newPassword; }
    void setNewPassword(const QString &text);
    [[nodiscard]] QString repeat() const { return m_inputs.repeat; }
    void setRepeat(const QString &text);

    // The primary button.
    Q_INVOKABLE void submit();
    // The dialog went away (its close button, a click outside it, the back action): nothing more
    // applies, and the state goes.
    Q_INVOKABLE void dismiss();

    // Ends without effect once the dialog was dismissed.
    QCoro::Task<void> submitStep();

signals:
    void changed();
    void inputsChanged();
    // The password was changed: the dialog closes.
    void finished();

private:
    static QCoro::Task<void> run(QPointer<PasswordResetDialogState> self, ContentRepository *repository,
                                 account::ResetStep step, account::ResetInputs inputs, QString resetToken);
    [[nodiscard]] static bool stillOpen(const QPointer<PasswordResetDialogState> &self);
    void endBusy(const QString &message);

    ContentRepository &m_repository;
    QPointer<TvAccountScreenState> m_page;
    account::ResetStep m_step = account::ResetStep::Email;
    account::ResetInputs m_inputs;
    QString m_resetToken;
    QString m_message;
    bool m_busy = false;
    bool m_open = true;
};

} // namespace tessaro
