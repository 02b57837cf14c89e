#pragma once

#include "app/screen_state.h"
#include "core/models/dashboard_menu_item.h"
#include "dashboard_tab.h"
#include "tv_account_screen_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlregistration.h>

namespace tessaro {

// The account dashboard, shown by the account tab while it holds an account: what the profile bar,
// the overview's panels and the menu show, and where the tabs, tiles and social panels lead. The
// selected tab and the logout belong to the tab's state, which outlives the dashboard.
class AccountDashboardState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaro::TvAccountScreenState *accountState READ accountState WRITE setAccountState NOTIFY accountStateChanged)

    Q_PROPERTY(QString nameLine READ nameLine NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString avatarLetter READ avatarLetter NOTIFY changed)
    // A web address or empty.
    Q_PROPERTY(QString avatarSource READ avatarSource NOTIFY changed)
    // Maps {tab, key, label, logout}, in the strip's order; `key` names the tab's button.
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(tessaro::dashboard_tab::Tab currentTab READ currentTab NOTIFY changed)
    Q_PROPERTY(tessaro::AccountDashboardState::Body body READ body NOTIFY changed)
    // The data page embedded for the current tab; empty route on the overview.
    Q_PROPERTY(QString pageRoute READ pageRoute NOTIFY changed)
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY changed)

    Q_PROPERTY(QStringList notificationLines READ notificationLines NOTIFY changed)
    Q_PROPERTY(double percent READ percent NOTIFY changed)
    Q_PROPERTY(bool subscriptionActive READ subscriptionActive NOTIFY changed)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY changed)
    Q_PROPERTY(QString expiryLine READ expiryLine NOTIFY changed)
    Q_PROPERTY(QString ticketLine READ ticketLine NOTIFY changed)
    Q_PROPERTY(QString telegram READ telegram NOTIFY changed)
    Q_PROPERTY(QString instagram READ instagram NOTIFY changed)
    // Maps {key, title, route, icon}, in the grid's order.
    Q_PROPERTY(QVariantList menu READ menu CONSTANT)

public:
    // Under the profile bar: the overview, or the data page of the current tab.
    enum class Body { Overview, DataPage };
    Q_ENUM(Body)

    explicit AccountDashboardState(QObject *parent = nullptr);

    [[nodiscard]] TvAccountScreenState *accountState() const { return m_accountState.data(); }
    void setAccountState(TvAccountScreenState *state);

    [[nodiscard]] QString nameLine() const;
    [[nodiscard]] QString email() const;
    [[nodiscard]] QString avatarLetter() const;
    [[nodiscard]] QString avatarSource() const;
    [[nodiscard]] static QVariantList tabs();
    [[nodiscard]] dashboard_tab::Tab currentTab() const;
    [[nodiscard]] Body body() const;
    [[nodiscard]] QString pageRoute() const;
    [[nodiscard]] QString pageTitle() const;
    [[nodiscard]] QStringList notificationLines() const;
    [[nodiscard]] double percent() const;
    [[nodiscard]] bool subscriptionActive() const;
    [[nodiscard]] QString statusLabel() const;
    [[nodiscard]] QString expiryLine() const;
    [[nodiscard]] QString ticketLine() const;
    [[nodiscard]] QString telegram() const;
    [[nodiscard]] QString instagram() const;
    [[nodiscard]] static QVariantList menu();

    // A tab button: the logout button logs out, any other selects its tab; a value outside the strip
    // does nothing.
    Q_INVOKABLE void selectTab(tessaro::dashboard_tab::Tab tab);
    Q_INVOKABLE void openMenuTile(int index);
    // A data route selects its tab; the other tiles push their pages above the account tab.
    void openDashboardRoute(const DashboardMenuItem &item);
    // Opens only http and https links, in the browser; answers whether it asked the opener.
    Q_INVOKABLE bool openSocial(const QString &link);

signals:
    void accountStateChanged();
    void changed();

private:
    QPointer<TvAccountScreenState> m_accountState;
    QMetaObject::Connection m_watch;
};

} // namespace tessaro
