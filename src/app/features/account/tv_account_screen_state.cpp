/*
 * Drives the account tab's session flags, form inputs, login, registration, and account and ticket
 * loading. The shell's flags enter through setLoggedIn and setCheckingSession, and start() opens
 * the gate for the work they trigger. Network work runs in coroutines that raise a busy or loading
 * flag, await the repository, check that the page still exists and only then write members.
 * Successful logins and registrations with a session meet in applyLogin, which stores the account
 * before the shell is told. shownView derives the visible view from these members, so a change to
 * them must be followed by changed().
 */
#include "tv_account_screen_state.h"

#include "account_texts.h"
#include "app/app_services.h"
#include "app/navigation/route_table.h"
#include "app/navigation/shell_host.h"
#include "core/api/json/json_read.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/tv/after_frame.h"
#include "core/utils/text_rules.h"
#include "password_reset_dialog_state.h"
#include "platform/secure_store.h"

#include <stdexcept>

namespace tessaro {

namespace {

using account::shownOr;

// A stable name for the kind of error that broke a login after the service accepted it.
QString errorKindName(const std::exception_ptr &error)
{
    // Rethrowing is how the stored exception's type is recovered. The pointer must not be null,
    // and the specific handlers must stay ahead of std::exception, since the first match wins.
    try {
        std::rethrow_exception(error);
    } catch (const json::JsonTypeError &) {
        return QStringLiteral("JsonTypeError");
    } catch (const std::bad_alloc &) {
        return QStringLiteral("OutOfMemory");
    } catch (const std::exception &) {
        return QStringLiteral("Error");
    } catch (...) {
        return QStringLiteral("Unknown");
    }
}

} // namespace

TvAccountScreenState::TvAccountScreenState(QObject *parent)
    : ScreenState(parent)
{
    // The interval has to equal the seconds qrTick subtracts per tick: 3 * 1000 = 3000 ms. Qt's
    // default coarse timer may drift by about 5 percent, some 150 ms per tick, which the precise
    // type avoids.
    m_qrTimer.setInterval(kQrTickSeconds * 1000);
    m_qrTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_qrTimer, &QTimer::timeout, this, &TvAccountScreenState::qrTick);
}

TvAccountScreenState::~TvAccountScreenState() = default;

void TvAccountScreenState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

TvAccountScreenState::View TvAccountScreenState::shownView() const
{
    // The order of these tests is the priority. With m_loggedIn set and the account load failed,
    // the spinner test no longer holds and no account exists, so Retry shows even if m_qrMode is
    // true.
    if (m_checkingSession || m_loadingAccount)
        return View::Spinner;
    if (m_account)
        return View::Dashboard;
    if (m_loggedIn)
        return View::Retry;
    if (m_qrMode)
        return View::Qr;
    return View::Form;
}

QVariant TvAccountScreenState::accountValue() const
{
    return m_account ? QVariant::fromValue(*m_account) : QVariant();
}

void TvAccountScreenState::start()
{
    if (m_started)
        return;
    // Set before anything else, since the setters for the shell's flags load or schedule nothing
    // until it is true.
    m_started = true;
    m_qrMode = m_startInQr;
    emit changed();
    if (m_loggedIn)
        loadAccount(false);
    // While the session is still being checked nothing is scheduled here;
    // setCheckingSession(false) picks the QR start up later.
    if (m_startInQr && !m_loggedIn && !m_checkingSession)
        afterFrame(&TvAccountScreenState::startQrIfShown);
}

void TvAccountScreenState::setLoggedIn(bool loggedIn)
{
    if (loggedIn == m_loggedIn)
        return;
    m_loggedIn = loggedIn;
    emit loggedInChanged();
    if (m_started) {
        // An account already present means applyLogin ran first, so the flag coming back from the
        // shell causes no second load.
        if (loggedIn && !m_account) {
            loadAccount(false);
        } else if (!loggedIn) {
            // Without a session neither the old dashboard nor the spinner of a running load may
            // stay on screen.
            m_account.reset();
            m_loadingAccount = false;
        }
    }
    emit changed();
}

void TvAccountScreenState::setCheckingSession(bool checking)
{
    if (checking == m_checkingSession)
        return;
    m_checkingSession = checking;
    emit checkingSessionChanged();
    // Covers a check that ends after start(). If it ends before, m_started is still false and
    // start() schedules the QR login itself, so one of the two paths does it.
    if (m_started && !checking && m_startInQr && !m_loggedIn)
        afterFrame(&TvAccountScreenState::startQrIfShown);
    emit changed();
}

void TvAccountScreenState::setStartInQr(bool startInQr)
{
    if (startInQr == m_startInQr)
        return;
    m_startInQr = startInQr;
    emit startInQrChanged();
}

void TvAccountScreenState::afterFrame(void (TvAccountScreenState::*action)())
{
    // The callback may run after the page is destroyed, so it captures a guarded pointer and not a
    // bare this.
    QPointer<TvAccountScreenState> self(this);
    auto run = [self, action] {
        if (self)
            (self.data()->*action)();
    };
    // Without a view (a test of the state alone) the next turn of the event loop stands for the frame.
    if (m_view)
        afterNextFrame(m_view.data(), run);
    else
        QTimer::singleShot(0, this, run);
}

void TvAccountScreenState::startQrIfShown()
{
    // The restore may have started or found a session in the meantime.
    if (!m_loggedIn && !m_checkingSession)
        startQrLogin();
}

void TvAccountScreenState::setDashboardTab(dashboard_tab::Tab tab)
{
    if (tab == m_dashboardTab)
        return;
    m_dashboardTab = tab;
    emit changed();
}

void TvAccountScreenState::setInput(QString &field, const QString &text)
{
    // Equal text emits nothing, which keeps a two-way binding with the view from echoing.
    if (text == field)
        return;
    field = text;
    emit inputsChanged();
}

void TvAccountScreenState::setUsername(const QString &text)
{
    setInput(m_username, text);
}

void TvAccountScreenState::setEmail(const QString &text)
{
    setInput(m_email, text);
}

void TvAccountScreenState::setMobile(const QString &text)
{
    setInput(m_mobile, text);
}

void TvAccountScreenState::setPassword(const QString &text)
{
    setInput(m_password, text);
}

void TvAccountScreenState::chooseRegister(bool registerMode)
{
    // Runs even when the mode is unchanged, so choosing the current mode again still clears the
    // message.
    m_registerMode = registerMode;
    m_message.clear();
    emit changed();
}

void TvAccountScreenState::showNotice(const QString &text)
{
    m_message = text;
    emit changed();
}

void TvAccountScreenState::retryAccount()
{
    loadAccount(true);
}

void TvAccountScreenState::login()
{
    loginTask();
}

void TvAccountScreenState::registerAccount()
{
    registerTask();
}

QCoro::Task<void> TvAccountScreenState::loadAccount(bool forceRefresh)
{
    // Taken before the await: the page can be destroyed while the request runs, and after that no
    // member may be touched.
    QPointer<TvAccountScreenState> self(this);
    m_loadingAccount = true;
    emit changed();
    std::optional<AccountInfo> answer;
    try {
        QCoro::Task<AccountInfo> request = repository()->account(forceRefresh);
        answer = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"load account", caught);
        answer.reset();
    }
    if (!self)
        co_return;
    m_loadingAccount = false;
    if (!answer) {
        // The account stays as it was; the retry button shows while the shell reports a session.
        emit changed();
        co_return;
    }
    // An answer can arrive and still say there is no session. The account is then dropped, and no
    // tickets are requested.
    const bool loggedIn = answer->loggedIn();
    if (loggedIn)
        m_account = std::move(*answer);
    else
        m_account.reset();
    emit changed();
    if (loggedIn)
        loadTickets();
}

QCoro::Task<void> TvAccountScreenState::loadTickets()
{
    QPointer<TvAccountScreenState> self(this);
    m_loadingTickets = true;
    emit changed();
    std::optional<QList<SupportTicket>> answer;
    try {
        QCoro::Task<QList<SupportTicket>> request = repository()->supportTickets();
        answer = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"load tickets", caught);
        answer.reset();
    }
    if (!self)
        co_return;
    // A failed request keeps the earlier list, and the loading flag goes off either way.
    if (answer)
        m_tickets = std::move(*answer);
    m_loadingTickets = false;
    emit changed();
}

void TvAccountScreenState::applyLogin(const AuthResult &result)
{
    // The order matters: reportToShell can lead back into setLoggedIn(true), which loads the
    // account again if m_account is still empty.
    m_busy = false;
    m_account = result.account();
    emit changed();
    reportToShell(services());
    loadTickets();
}

void TvAccountScreenState::reportToShell(const QPointer<AppServices> &root, bool loggedIn)
{
    // Static and given a guarded root, so it works after the page has gone and does nothing once
    // the services or the shell are missing.
    if (root && root->shell())
        root->shell()->reportLoginChange(loggedIn);
}

QCoro::Task<void> TvAccountScreenState::loginTask()
{
    if (m_busy)
        co_return;
    // Emptiness as typed: a user name of blanks passes and goes out trimmed, as an empty one.
    if (m_username.isEmpty() || m_password.isEmpty()) {
        m_message = account::kEnterUserAndPassword;
        emit changed();
        co_return;
    }
    QPointer<TvAccountScreenState> self(this);
    // Fetched while the page exists, because services() cannot be called on it after the await.
    QPointer<AppServices> root(services());
    m_busy = true;
    m_message.clear();
    emit changed();

    std::optional<AuthResult> result;
    std::optional<int> storeCode;
    std::exception_ptr failure;
    try {
        // Only the user name is trimmed; the password goes out exactly as typed.
        QCoro::Task<AuthResult> request = repository()->login(trimWs(m_username), m_password);
        result = co_await std::move(request);
    } catch (const platform::SecureStoreError &error) {
        storeCode = error.code();
    } catch (...) {
        traceBoundaryFailure(u"account", u"login");
        failure = std::current_exception();
    }
    // With the page gone a successful login is still reported, but no message is set.
    if (!self) {
        if (result && result->success())
            reportToShell(root);
        co_return;
    }
    if (result && result->success()) {
        applyLogin(*result);
        co_return;
    }
    m_busy = false;
    if (result)
        m_message = shownOr(result->message(), account::kLoginFailed);
    else if (storeCode)
        m_message = account::secureStoreFailure(*storeCode);
    else
        m_message = account::loginCompletionFailure(errorKindName(failure));
    emit changed();
}

QCoro::Task<void> TvAccountScreenState::registerTask()
{
    if (m_busy)
        co_return;
    const QString username = trimWs(m_username);
    const QString email = trimWs(m_email);
    // Unlike loginTask, the names are tested after trimming, so a user name or e-mail of blanks is
    // refused here. The password is tested as typed.
    if (username.isEmpty() || email.isEmpty() || m_password.isEmpty()) {
        m_message = account::kEnterRegistration;
        emit changed();
        co_return;
    }
    const QString mobile = trimWs(m_mobile);
    QPointer<TvAccountScreenState> self(this);
    QPointer<AppServices> root(services());
    m_busy = true;
    m_message.clear();
    emit changed();

    std::optional<AuthResult> result;
    try {
        // The mobile number is optional: blanks trim to empty and are sent as no value, not as an
        // empty string.
        QCoro::Task<AuthResult> request = repository()->registerAccount(
            username, email, m_password, mobile.isEmpty() ? std::nullopt : std::optional<QString>(mobile));
        result = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"register", caught);
        result.reset();
    }
    // Success alone is not a login. Only an answer whose account is logged in goes to applyLogin;
    // a success without one shows a message and switches to the login form.
    const bool withSession = result && result->success() && result->account() && result->account()->loggedIn();
    if (!self) {
        if (withSession)
            reportToShell(root);
        co_return;
    }
    if (withSession) {
        m_registerMode = false;
        applyLogin(*result);
        co_return;
    }
    m_busy = false;
    if (!result) {
        m_message = account::kConnectionError;
    } else if (result->success()) {
        m_message = shownOr(result->message(), account::kRegisteredLogIn);
        m_registerMode = false;
    } else {
        m_message = shownOr(result->message(), account::kRegistrationFailed);
    }
    emit changed();
}

PasswordResetDialogState *TvAccountScreenState::makeResetDialog()
{
    const QString email = trimWs(m_email);
    // The trimmed e-mail is preferred; if it is empty, the trimmed user name fills the dialog.
    return new PasswordResetDialogState(*repository(), this, email.isEmpty() ? trimWs(m_username) : email, this);
}

PasswordResetDialogState *TvAccountScreenState::showForgotPassword()
{
    PasswordResetDialogState *dialog = makeResetDialog();
    if (services()) {
        const QVariantMap arguments{{QStringLiteral("resetState"), QVariant::fromValue<QObject *>(dialog)}};
        // When the navigator does not open the dialog, its state is dismissed at once. Without
        // services no dialog is attempted and the state is returned undismissed.
        if (!services()->rootNavigator()->showDialog(QString::fromLatin1(routes::kPasswordResetDialog), arguments))
            dialog->dismiss();
    }
    return dialog;
}

} // namespace tessaro
