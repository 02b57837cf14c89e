#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// A started QR login: the other device opens approveUrl (the QR image encodes it), this one polls
// with token until the login is approved or expires.
class QrLoginSession {
    Q_GADGET
    Q_PROPERTY(QString token READ token CONSTANT)
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString approveUrl READ approveUrl CONSTANT)
    Q_PROPERTY(qint64 expiresInSeconds READ expiresInSeconds CONSTANT)

public:
    static constexpr qint64 kDefaultLifetimeSeconds = 300;

    QrLoginSession() = default;
    QrLoginSession(QString token, QString code, QString approveUrl, qint64 expiresInSeconds)
        : m_token(std::move(token))
        , m_code(std::move(code))
        , m_approveUrl(std::move(approveUrl))
        , m_expiresInSeconds(expiresInSeconds)
    {
    }

    // Never empty in a session the repository hands out.
    [[nodiscard]] const QString &token() const { return m_token; }
    // May be empty.
    [[nodiscard]] const QString &code() const { return m_code; }
    // May be empty.
    [[nodiscard]] const QString &approveUrl() const { return m_approveUrl; }
    [[nodiscard]] qint64 expiresInSeconds() const { return m_expiresInSeconds; }

    friend bool operator==(const QrLoginSession &, const QrLoginSession &) = default;

private:
    QString m_token;
    QString m_code;
    QString m_approveUrl;
    qint64 m_expiresInSeconds = kDefaultLifetimeSeconds;
};

} // namespace tessaro
