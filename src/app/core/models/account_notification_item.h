#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// One dashboard notification. Mapped items are trimmed and never have both texts empty.
class AccountNotificationItem {
    Q_GADGET
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)

public:
    AccountNotificationItem() = default;
    AccountNotificationItem(QString title, QString body)
        : m_title(std::move(title))
        , m_body(std::move(body))
    {
    }

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &body() const { return m_body; }

    friend bool operator==(const AccountNotificationItem &, const AccountNotificationItem &) = default;

private:
    QString m_title;
    QString m_body;
};

} // namespace tessaro
