#pragma once

#include "core/models/account_notification_item.h"
#include "core/models/dashboard_menu_item.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace tessaro {

// What the client knows about the logged-in user at a glance. Three kinds exist: mapped from the
// service (loggedIn true), the guest value (default-constructed) and the offline value (logged in,
// only the stored user name known).
class AccountInfo {
    Q_GADGET
    Q_PROPERTY(bool loggedIn READ loggedIn CONSTANT)
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString avatarUrl READ avatarUrl CONSTANT)
    Q_PROPERTY(bool subscriptionActive READ subscriptionActive CONSTANT)
    Q_PROPERTY(QString expiresLabel READ expiresLabel CONSTANT)
    Q_PROPERTY(qint64 percent READ percent CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(QString telegram READ telegram CONSTANT)
    Q_PROPERTY(QString instagram READ instagram CONSTANT)
    Q_PROPERTY(QList<tessaro::DashboardMenuItem> menu READ menu CONSTANT)
    Q_PROPERTY(QList<tessaro::AccountNotificationItem> notifications READ notifications CONSTANT)

public:
    struct Fields {
        bool loggedIn = false;
        QString username;
        QString email;
        QString displayName;
        QString avatarUrl;
        bool subscriptionActive = false;
        QString expiresLabel;
        // As the service sends it; not clamped to 0-100.
        qint64 percent = 0;
        QString statusLabel;
        QString telegram;
        QString instagram;
        QList<DashboardMenuItem> menu;
        QList<AccountNotificationItem> notifications;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    // The guest value: not logged in, every text empty, no lists.
    AccountInfo() = default;
    explicit AccountInfo(Fields fields)
        : m(std::move(fields))
    {
    }

    [[nodiscard]] static AccountInfo guest() { return {}; }
    // A session is stored but the service could not be asked.
    [[nodiscard]] static AccountInfo offline(QString storedUsername);

    [[nodiscard]] bool loggedIn() const { return m.loggedIn; }
    [[nodiscard]] const QString &username() const { return m.username; }
    [[nodiscard]] const QString &email() const { return m.email; }
    [[nodiscard]] const QString &displayName() const { return m.displayName; }
    [[nodiscard]] const QString &avatarUrl() const { return m.avatarUrl; }
    [[nodiscard]] bool subscriptionActive() const { return m.subscriptionActive; }
    [[nodiscard]] const QString &expiresLabel() const { return m.expiresLabel; }
    [[nodiscard]] qint64 percent() const { return m.percent; }
    [[nodiscard]] const QString &statusLabel() const { return m.statusLabel; }
    [[nodiscard]] const QString &telegram() const { return m.telegram; }
    [[nodiscard]] const QString &instagram() const { return m.instagram; }
    [[nodiscard]] const QList<DashboardMenuItem> &menu() const { return m.menu; }
    [[nodiscard]] const QList<AccountNotificationItem> &notifications() const { return m.notifications; }

    friend bool operator==(const AccountInfo &, const AccountInfo &) = default;

private:
    Fields m;
};

} // namespace tessaro
