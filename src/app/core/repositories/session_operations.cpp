/*
 * Logs users in and out, registers them, resets passwords and runs the QR login, turning refusals
 * and failed requests into results the caller can show. Password login, a registration that brings
 * a session and an approved QR login all end in saveAuthSession, which stores the session, clears
 * the user caches and then reads the account. Logout tells the service first and then clears the
 * caches and the stored session. A message found in the service's reply goes before the client's
 * own text.
 */
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/reply_body.h"
#include "core/repositories/session_texts.h"

#include <variant>

namespace tessaro {

namespace {

using json::Json;

Json textValue(const QString &text)
{
    return json::toUtf8(text);
}

// The service's message of a failure's reply; none without a reply.
std::optional<QString> failureApiMessage(const HttpFailure &failure)
{
    const std::optional<HttpResponse> &response = failure.response();
    return response ? LumoraRepository::extractApiMessage(response->body) : std::nullopt;
}

// Chooses the text in three steps: the service's message, then the wrong-credentials text for a
// reply without one, whatever its status, and the general failure text when no reply came at all.
QString loginFailureText(const HttpFailure &failure)
{
    if (std::optional<QString> message = failureApiMessage(failure))
        return *message; // untouched, an empty one included
    if (failure.response())
        return texts::kWrongCredentials.toString();
    return LumoraRepository::failureMessage(failure, texts::kLoginFailed.toString());
}

// A registration reply either carries a session to store or is answered as it stands.
using RegistrationReading = std::variant<Json, AuthResult>;

// The variant's type tells the caller what to do: Json is session data to store, AuthResult is the
// final answer. A success whose data is missing or has an empty app_password counts as registered
// without a session, so the user is told to log in.
RegistrationReading readRegistration(const Json &body)
{
    const Json &reply = objectBody(body);
    if (!json::flag(reply, "success"))
        return AuthResult::failure(LumoraRepository::extractApiMessage(reply).value_or(texts::kRegistrationFailed.toString()));
    const Json *data = json::lenientObject(reply, "data");
    const bool issuedSession = data && !json::textFormOrEmpty(*data, "app_password").isEmpty();
    if (issuedSession)
        return *data;
    return AuthResult(true, texts::kRegisteredLogInNow.toString());
}

// The name is appended to kRegistrationErrorPrefix in the text shown; an error other than
// JsonTypeError gets the general name.
QString errorTypeName(const std::exception &error)
{
    if (dynamic_cast<const json::JsonTypeError *>(&error))
        return QStringLiteral("JsonTypeError");
    return QStringLiteral("Error");
}

// The expiry result of a QR check reply, when its status says so.
std::optional<AuthResult> qrExpiry(const Json &reply)
{
    // A reply without a status gives an empty optional, which is unequal to the text, so it does
    // not count as expired.
    if (json::textFormOrNone(json::get(reply, "status")) != QStringLiteral("expired"))
        return std::nullopt;
    return AuthResult::failure(json::firstTextForm(reply, {"message"}, texts::kQrLoginExpired.toString()));
}

} // namespace

QCoro::Task<AuthResult> LumoraRepository::login(QString username, QString password)
{
    Json body = Json::object();
    body["username"] = textValue(username);
    body["password"] = textValue(password);
    QCoro::Task<HttpResponse> request = m_api.post(QStringLiteral("/lumora/v1/auth/login"), std::move(body));
    HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return AuthResult::failure(loginFailureText(*outcome.failure));
    // A body that is no object is not treated as a refusal: the JsonTypeError goes to the caller.
    const Json &reply = objectBody(outcome.reply->body);
    if (json::flag(reply, "success")) {
        // The username typed here is the fallback for session data that names none.
        QCoro::Task<AuthResult> saving = saveAuthSession(json::requiredObject(reply, "data"), username);
        co_return co_await std::move(saving);
    }
    co_return AuthResult::failure(extractApiMessage(reply).value_or(texts::kWrongCredentials.toString()));
}

QCoro::Task<AuthResult> LumoraRepository::registerAccount(QString username, QString email, QString password,
                                                          std::optional<QString> mobile)
{
    Json body = Json::object();
    body["username"] = textValue(username);
    body["email"] = textValue(email);
    body["password"] = textValue(password);
    // An empty mobile number is treated like none, and the key is left out.
    if (mobile && !mobile->isEmpty())
        body["mobile"] = textValue(*mobile);
    QCoro::Task<HttpResponse> request = m_api.post(QStringLiteral("/lumora/v1/auth/register"), std::move(body));
    HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return AuthResult::failure(failureApiMessage(*outcome.failure).value_or(texts::kRegistrationFailed.toString()));

    // Only the reading of the reply is caught here; storing the session fails towards the caller,
    // as it does for every other way of logging in.
    RegistrationReading reading;
    try {
        // Throws for a body that is no object; the catch below turns that into a failed
        // registration.
        reading = readRegistration(outcome.reply->body);
    } catch (const std::exception &error) {
        co_return AuthResult::failure(texts::kRegistrationErrorPrefix.toString() + errorTypeName(error));
    }
    // The session is moved out of the variant, which is fine because this branch returns before
    // the variant is read again.
    if (Json *session = std::get_if<Json>(&reading)) {
        QCoro::Task<AuthResult> saving = saveAuthSession(std::move(*session), username);
        co_return co_await std::move(saving);
    }
    co_return std::get<AuthResult>(reading);
}

QCoro::Task<void> LumoraRepository::logout()
{
    // Sent while the session is still stored, so it carries the authorisation; its outcome does not
    // matter, the local session ends either way.
    QCoro::Task<HttpResponse> request = m_api.post(QStringLiteral("/lumora/v1/auth/logout"));
    // Any std::exception from the request ends here and is only traced, so a logout without a
    // connection still reaches the clearing steps below.
    try {
        co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"auth", u"logout", caught);
    }
    clearUserCaches();
    co_await m_auth.clear();
}

// Shares its reply handling with resetPasswordWithCode through postForResult; only route, body and
// fallback text differ.
QCoro::Task<AuthResult> LumoraRepository::requestPasswordCode(QString email)
{
    Json body = Json::object();
    body["email"] = textValue(email);
    QCoro::Task<AuthResult> request = postForResult(QStringLiteral("/lumora/v1/auth/password/request"), std::move(body),
                                                    texts::kResetCodeRequestFailed.toString());
    co_return co_await std::move(request);
}

// The reset token is the value verifyPasswordCode reads from its reply. The two passwords are not
// compared here; both go to the service.
QCoro::Task<AuthResult> LumoraRepository::resetPasswordWithCode(QString email, QString password,
                                                               QString passwordConfirm, QString resetToken)
{
    Json body = Json::object();
    body["email"] = textValue(email);
    body["reset_token"] = textValue(resetToken);
    body["password"] = textValue(password);
    body["password_confirm"] = textValue(passwordConfirm);
    QCoro::Task<AuthResult> request = postForResult(QStringLiteral("/lumora/v1/auth/password/reset"), std::move(body),
                                                    texts::kPasswordChangeFailed.toString());
    co_return co_await std::move(request);
}

// The fallback covers a failed request only. A reply that arrives passes on its own success flag
// and message, and the message may be absent.
QCoro::Task<AuthResult> LumoraRepository::postForResult(QString path, Json body, QString fallback)
{
    QCoro::Task<HttpResponse> request = m_api.post(std::move(path), std::move(body));
    HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return AuthResult::failure(failureApiMessage(*outcome.failure).value_or(fallback));
    const Json &reply = objectBody(outcome.reply->body);
    co_return AuthResult(json::flag(reply, "success"), json::textFormOrNone(json::get(reply, "message")));
}

// A failed request or a refusal answers an empty reset token with a text. A success without a
// token in its data leaves it empty too, so the token, not the message, shows whether the reset
// can go on.
QCoro::Task<PasswordCodeVerification> LumoraRepository::verifyPasswordCode(QString code, QString email)
{
    Json body = Json::object();
    body["email"] = textValue(email);
    body["code"] = textValue(code);
    QCoro::Task<HttpResponse> request = m_api.post(QStringLiteral("/lumora/v1/auth/password/verify"), std::move(body));
    HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return PasswordCodeVerification({}, failureApiMessage(*outcome.failure).value_or(texts::kCodeCheckFailed.toString()));
    const Json &reply = objectBody(outcome.reply->body);
    if (!json::flag(reply, "success"))
        co_return PasswordCodeVerification({}, extractApiMessage(reply).value_or(texts::kCodeNotAccepted.toString()));
    QString resetToken;
    if (const Json *data = json::lenientObject(reply, "data"))
        resetToken = json::textFormOrEmpty(*data, "reset_token");
    co_return PasswordCodeVerification(std::move(resetToken),
                                       json::textFormOrEmpty(reply, "message"));
}

// A failed request, a refusal and a missing token all answer no session, without a text that tells
// them apart.
QCoro::Task<std::optional<QrLoginSession>> LumoraRepository::createQrLogin()
{
    QCoro::Task<HttpResponse> request = m_api.get(QStringLiteral("/lumora/v1/auth/qr"));
    HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return std::nullopt;
    // A reply without a body reads as an empty object here and so ends as no session, where login
    // would throw.
    const Json &reply = objectBodyOrEmpty(outcome.reply->body);
    if (!json::flag(reply, "success"))
        co_return std::nullopt;
    const Json &data = json::objectOrEmpty(reply, "data");
    QString token = json::textFormOrEmpty(data, "token");
    // pollQrLogin identifies the login by this token alone, so without it there would be nothing
    // to poll.
    if (token.isEmpty())
        co_return std::nullopt;
    // The lifetime is read through its text form, so 120.0 and 12.5 are not whole seconds.
    const qint64 expiresIn =
        json::textFormInteger(json::get(data, "expires_in")).value_or(QrLoginSession::kDefaultLifetimeSeconds);
    co_return QrLoginSession(std::move(token), json::textFormOrEmpty(data, "code"),
                             json::textFormOrEmpty(data, "approve_url"), expiresIn);
}

// Makes one check of a QR login. No value means it is still open; a result means it was approved,
// has expired or could not be checked. Expiry is looked for in error replies as well as in
// successful ones, so it reads the same whichever HTTP status carries it.
QCoro::Task<std::optional<AuthResult>> LumoraRepository::pollQrLogin(QString token)
{
    Json body = Json::object();
    body["token"] = textValue(token);
    QCoro::Task<HttpResponse> request = m_api.post(QStringLiteral("/lumora/v1/auth/qr/check"), std::move(body));
    HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure) {
        const std::optional<HttpResponse> &response = outcome.failure->response();
        // Tested before the general message: an error reply with status "expired" and no message
        // then gets the expiry text instead of kQrCheckFailed.
        if (std::optional<AuthResult> expired = response ? qrExpiry(response->body) : std::nullopt)
            co_return expired;
        co_return AuthResult::failure(failureApiMessage(*outcome.failure).value_or(texts::kQrCheckFailed.toString()));
    }
    const Json &reply = objectBodyOrEmpty(outcome.reply->body);
    const Json *data = json::lenientObject(reply, "data");
    if (json::textFormOrNone(json::get(reply, "status")) == QStringLiteral("approved") && data) {
        // Nobody typed a username in a QR login, so the fallback parameter keeps its default.
        QCoro::Task<AuthResult> saving = saveAuthSession(*data);
        co_return co_await std::move(saving);
    }
    // Expired ends the login; anything else (still waiting, approved without a session) polls again.
    co_return qrExpiry(reply);
}

// Takes its arguments by value, so they live in the coroutine's frame and stay valid across the
// awaits, whatever the caller does with its own copies.
QCoro::Task<AuthResult> LumoraRepository::saveAuthSession(Json data, QString fallbackUsername)
{
    // Fields the service left out do not stop the login: missing texts are stored as empty, a
    // missing user id as 0, and a missing username as the fallback.
    const std::optional<QString> username = json::text(data, "username");
    const std::optional<QString> appPassword = json::text(data, "app_password");
    const std::optional<QString> restNonce = json::text(data, "rest_nonce");
    const std::optional<qint64> userId = json::integer(data, "user_id");
    QCoro::Task<void> saving = m_auth.saveSession(appPassword.value_or(QString()), restNonce.value_or(QString()),
                                                  userId.value_or(0), username.value_or(fallbackUsername));
    // The order matters: the session is stored first so that the account read below runs under it,
    // and the caches are cleared in between so that nothing held for an earlier user is answered.
    // An exception from the account read reaches the caller with the session already stored.
    co_await std::move(saving);
    clearUserCaches();
    AccountInfo account = co_await this->account(true);
    co_return AuthResult::ok(std::move(account));
}

} // namespace tessaro
