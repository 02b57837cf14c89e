#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// The outcome of checking an e-mailed reset code. A non-empty resetToken means the code was accepted.
class PasswordCodeVerification {
    Q_GADGET
    Q_PROPERTY(QString resetToken READ resetToken CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    PasswordCodeVerification() = default;
    PasswordCodeVerification(QString resetToken, QString message)
        : m_resetToken(std::move(resetToken))
        , m_message(std::move(message))
    {
    }

    [[nodiscard]] const QString &resetToken() const { return m_resetToken; }
    [[nodiscard]] const QString &message() const { return m_message; }

    friend bool operator==(const PasswordCodeVerification &, const PasswordCodeVerification &) = default;

private:
    QString m_resetToken;
    QString m_message;
};

} // namespace tessaro
