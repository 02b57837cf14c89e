#pragma once

#include "app/screen_state.h"
#include "core/models/account_info.h"
#include "core/models/account/support_ticket.h"
#include "core/models/qr_login_session.h"
#include "dashboard_tab.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class AuthResult;
class ContentRepository;
class PasswordResetDialogState;

// The account tab ("account", and "qr" started in QR mode): which view shows (spinner, dashboard,
// retry button, QR login, form), the login and registration form, the password reset dialog it opens,
// the QR login with its 3-second poll, and the loading of the account and its ticket count.
//
// The shell sets loggedIn and checkingSession and hears closeRequested; every login and logout reaches
// the shell through the composition root (ShellHost::reportLoginChange), also one that completes after
// the page has gone: its session is stored. A login that succeeds sets the account before it tells
// the shell, so the shell's new flag finds it and asks for nothing more.
class TvAccountScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // The page's own view: the start of a QR login waits for its first frame.
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(bool loggedIn READ loggedIn WRITE setLoggedIn NOTIFY loggedInChanged)
    Q_PROPERTY(bool checkingSession READ checkingSession WRITE setCheckingSession NOTIFY checkingSessionChanged)
    // Read once, at start().
    Q_PROPERTY(bool startInQr READ startInQr WRITE setStartInQr NOTIFY startInQrChanged)

    Q_PROPERTY(tessaro::TvAccountScreenState::View shownView READ shownView NOTIFY changed)
    Q_PROPERTY(bool registerMode READ registerMode NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool qrMode READ qrMode NOTIFY changed)
    // Empty for none.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // The loaded AccountInfo, or null.
    Q_PROPERTY(QVariant account READ accountValue NOTIFY changed)
    Q_PROPERTY(bool loadingAccount READ loadingAccount NOTIFY changed)
    Q_PROPERTY(int ticketCount READ ticketCount NOTIFY changed)
    Q_PROPERTY(bool loadingTickets READ loadingTickets NOTIFY changed)
    Q_PROPERTY(tessaro::dashboard_tab::Tab dashboardTab READ dashboardTab WRITE setDashboardTab NOTIFY changed)

    // The form's inputs as typed; the view writes them, nothing here changes them.
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY inputsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY inputsChanged)
    Q_PROPERTY(QString mobile READ mobile WRITE setMobile NOTIFY inputsChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY inputsChanged)

    // The QR view.
    Q_PROPERTY(bool hasQrSession READ hasQrSession NOTIFY changed)
    // What the QR code encodes: the approval URL, else the code; empty without a session.
    Q_PROPERTY(QString qrData READ qrData NOTIFY changed)
    Q_PROPERTY(QString qrAddress READ qrAddress NOTIFY changed)
    Q_PROPERTY(QString qrCode READ qrCode NOTIFY changed)
    Q_PROPERTY(qint64 remainingSeconds READ remainingSeconds NOTIFY changed)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY changed)
    Q_PROPERTY(QString qrStatus READ qrStatus NOTIFY changed)
    Q_PROPERTY(bool qrPolling READ qrPolling NOTIFY changed)

public:
    static constexpr int kQrTickSeconds = 3;

    // What the tab shows; the first that holds wins: the spinner while the session or the account is
    // being checked, the dashboard with an account, the retry button for a session without one, the QR
    // login, the form.
    enum class View { Spinner, Dashboard, Retry, Qr, Form };
    Q_ENUM(View)

    explicit TvAccountScreenState(QObject *parent = nullptr);
    ~TvAccountScreenState() override;

    // Tests hand a tick they drive themselves.
    void setQrTickMs(int ms) { m_qrTimer.setInterval(ms); }

    [[nodiscard]] QQuickItem *view() const { return m_view.data(); }
    void setView(QQuickItem *view);
    [[nodiscard]] bool loggedIn() const { return m_loggedIn; }
    void setLoggedIn(bool loggedIn);
    [[nodiscard]] bool checkingSession() const { return m_checkingSession; }
    void setCheckingSession(bool checking);
    [[nodiscard]] bool startInQr() const { return m_startInQr; }
    void setStartInQr(bool startInQr);

    [[nodiscard]] View shownView() const;
    [[nodiscard]] bool registerMode() const { return m_registerMode; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool qrMode() const { return m_qrMode; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] const std::optional<AccountInfo> &account() const { return m_account; }
    [[nodiscard]] QVariant accountValue() const;
    [[nodiscard]] bool loadingAccount() const { return m_loadingAccount; }
    [[nodiscard]] int ticketCount() const { return int(m_tickets.size()); }
    [[nodiscard]] const QList<SupportTicket> &tickets() const { return m_tickets; }
    [[nodiscard]] bool loadingTickets() const { return m_loadingTickets; }
    [[nodiscard]] dashboard_tab::Tab dashboardTab() const { return m_dashboardTab; }
    void setDashboardTab(dashboard_tab::Tab tab);

    [[nodiscard]] QString username() const { return m_username; }
    void setUsername(const QString &text);
    [[nodiscard]] QString email() const { return m_email; }
    void setEmail(const QString &text);
    [[nodiscard]] QString mobile() const { return m_mobile; }
    void setMobile(const QString &text);
    [[nodiscard]] QString password() const { return m_password; }
    void setPassword(const QString &text);

    [[nodiscard]] bool hasQrSession() const { return m_qrSession.has_value(); }
    [[nodiscard]] const std::optional<QrLoginSession> &qrSession() const { return m_qrSession; }
    [[nodiscard]] QString qrData() const;
    [[nodiscard]] QString qrAddress() const;
    [[nodiscard]] QString qrCode() const;
    [[nodiscard]] qint64 remainingSeconds() const { return m_remainingSeconds; }
    [[nodiscard]] QString countdownText() const;
    [[nodiscard]] QString qrStatus() const;
    [[nodiscard]] bool qrPolling() const { return m_qrTimer.isActive(); }

    // The page is complete: QR mode from startInQr, the account when the shell has a session, the QR
    // login after the first frame when the tab is "qr" and the shell knows of no session.
    Q_INVOKABLE void start();
    // The mode switch: both clear the message and keep every input.
    Q_INVOKABLE void chooseRegister(bool registerMode);
    Q_INVOKABLE void login();
    Q_INVOKABLE void registerAccount();
    Q_INVOKABLE void retryAccount();
    Q_INVOKABLE void startQrLogin();
    // Ends the session, whatever the service or the store answer; the shell hears of it even when
    // the page has gone by then. The dashboard tab stays as it was.
    Q_INVOKABLE void logout();
    // The QR view's back button: the form again; message and busy flag stay.
    Q_INVOKABLE void qrBack();
    Q_INVOKABLE void close() { emit closeRequested(); }
    // Opens the reset dialog on the root navigator, filled with the e-mail (else the user name).
    Q_INVOKABLE tessaro::PasswordResetDialogState *showForgotPassword();
    // The dialog's state, filled as the dialog opens, without the dialog.
    [[nodiscard]] PasswordResetDialogState *makeResetDialog();
    // A notice for the form's message line (the reset dialog's success).
    void showNotice(const QString &text);

    // Each ends without effect once the page is gone.
    QCoro::Task<void> loadAccount(bool forceRefresh);
    QCoro::Task<void> loadTickets();
    QCoro::Task<void> loginTask();
    QCoro::Task<void> registerTask();
    QCoro::Task<void> startQrTask();
    QCoro::Task<void> logoutTask();
    // The body of the QR timer: counts down, expires, or sends one poll it does not wait for.
    void qrTick();

signals:
    void viewChanged();
    void loggedInChanged();
    void checkingSessionChanged();
    void startInQrChanged();
    void changed();
    void inputsChanged();
    // For the shell: go to the home tab.
    void closeRequested();

private:
    void setInput(QString &field, const QString &text);
    void afterFrame(void (TvAccountScreenState::*action)());
    void startQrIfShown();
    // A successful login of any kind: the account first, then the shell, then the tickets.
    void applyLogin(const AuthResult &result);
    void stopQrTimer();
    static QCoro::Task<void> pollQr(QPointer<TvAccountScreenState> self, ContentRepository *repository,
                                    QPointer<AppServices> root, QString token);
    // Tells the shell of a login or logout, also one whose page has gone.
    static void reportToShell(const QPointer<AppServices> &root, bool loggedIn = true);

    QPointer<QQuickItem> m_view;
    bool m_started = false;
    bool m_loggedIn = false;
    bool m_checkingSession = false;
    bool m_startInQr = false;

    QString m_username;
    QString m_email;
    QString m_mobile;
    QString m_password;

    bool m_registerMode = false;
    bool m_busy = false;
    bool m_qrMode = false;
    QString m_message;
    std::optional<QrLoginSession> m_qrSession;
    QTimer m_qrTimer;
    qint64 m_remainingSeconds = 0;
    std::optional<AccountInfo> m_account;
    bool m_loadingAccount = false;
    QList<SupportTicket> m_tickets;
    bool m_loadingTickets = true;
    dashboard_tab::Tab m_dashboardTab = dashboard_tab::Tab::Overview;
};

} // namespace tessaro
