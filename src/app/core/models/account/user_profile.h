#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// The editable part of the account. The logged-out value has every text empty.
class UserProfile {
    Q_GADGET
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString mobile READ mobile CONSTANT)

public:
    UserProfile() = default;
    UserProfile(QString displayName, QString email, QString mobile)
        : m_displayName(std::move(displayName))
        , m_email(std::move(email))
        , m_mobile(std::move(mobile))
    {
    }

    [[nodiscard]] const QString &displayName() const { return m_displayName; }
    [[nodiscard]] const QString &email() const { return m_email; }
    // As the service stores it.
    [[nodiscard]] const QString &mobile() const { return m_mobile; }

    friend bool operator==(const UserProfile &, const UserProfile &) = default;

private:
    QString m_displayName;
    QString m_email;
    QString m_mobile;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::UserProfile)
