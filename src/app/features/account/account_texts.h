#pragma once

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro::account {

// The fixed texts of the account tab: the login and registration form, the reset dialog, the QR view.
inline const QString kLoginTitle = QStringLiteral("ورود به حساب");
inline const QString kRegister = QStringLiteral("عضویت");
inline const QString kLogin = QStringLiteral("ورود");
inline const QString kClose = QStringLiteral("بستن");
inline const QString kLoginUserHint = QStringLiteral("نام کاربری / ایمیل / شماره تماس");
inline const QString kUserHint = QStringLiteral("نام کاربری");
inline const QString kEmailHint = QStringLiteral("ایمیل");
inline const QString kMobileHint = QStringLiteral("شماره موبایل (اختیاری)");
inline const QString kPasswordHint = QStringLiteral("رمز عبور");
inline const QString kEasyLoginButton = QStringLiteral("ورود آسان (QR)");
inline const QString kForgotPassword = QStringLiteral("فراموشی رمز عبور");
inline const QString kAccountRetry = QStringLiteral("دریافت حساب ناموفق بود؛ تلاش دوباره");

inline const QString kEnterUserAndPassword = QStringLiteral("نام کاربری و رمز عبور را وارد کنید");
inline const QString kLoginFailed = QStringLiteral("ورود ناموفق بود");
inline const QString kEnterRegistration = QStringLiteral("نام کاربری، ایمیل و رمز عبور را وارد کنید");
inline const QString kRegisteredLogIn = QStringLiteral("عضویت انجام شد؛ وارد حساب شوید.");
inline const QString kRegistrationFailed = QStringLiteral("عضویت ناموفق بود");
inline const QString kConnectionError = QStringLiteral("خطا در برقراری ارتباط");

// The reset dialog.
inline const QString kResetTitleEmail = QStringLiteral("بازیابی رمز عبور");
inline const QString kResetTitleCode = QStringLiteral("کد تأیید پنج‌رقمی");
inline const QString kResetTitlePassword = QStringLiteral("رمز عبور جدید");
inline const QString kResetEmailHint = QStringLiteral("ایمیل حساب");
inline const QString kResetCodeHint = QStringLiteral("کد پنج‌رقمی");
inline const QString kNewPasswordHint = QStringLiteral("رمز عبور جدید");
inline const QString kRepeatHint = QStringLiteral("تکرار رمز جدید");
inline const QString kSendCode = QStringLiteral("ارسال کد");
inline const QString kConfirmCode = QStringLiteral("تأیید کد");
inline const QString kChangePassword = QStringLiteral("تغییر رمز");
inline const QString kEnterValidEmail = QStringLiteral("ایمیل معتبر وارد کنید");
inline const QString kEnterFiveDigitCode = QStringLiteral("کد پنج‌رقمی را وارد کنید");
inline const QString kPasswordTooShort = QStringLiteral("رمز باید حداقل ۸ نویسه باشد");
inline const QString kRepeatDiffers = QStringLiteral("تکرار رمز یکسان نیست");
inline const QString kPasswordChanged = QStringLiteral("رمز عبور تغییر کرد؛ با رمز جدید وارد شوید.");
inline const QString kPasswordChangeFailed = QStringLiteral("تغییر رمز ناموفق بود");

// The QR view.
inline const QString kEasyLogin = QStringLiteral("ورود آسان");
inline const QString kBackToForm = QStringLiteral("بازگشت به ورود/عضویت");
inline const QString kScanHint = QStringLiteral("با اسکن QR روی دستگاه دیگر وارد شوید");
inline const QString kFetchingQr = QStringLiteral("در حال دریافت QR...");
inline const QString kAddressCaption = QStringLiteral("آدرس ورود آسان");
inline const QString kCodeCaption = QStringLiteral("کد ورود آسان");
inline const QString kFetching = QStringLiteral("در حال دریافت...");
inline const QString kWaitingApproval = QStringLiteral("در انتظار تأیید ورود...");
inline const QString kNoLoginCode = QStringLiteral("کد ورود در دسترس نیست");
inline const QString kQrCreateError = QStringLiteral("خطا در ساخت کد ورود");
inline const QString kCodeExpired = QStringLiteral("مهلت کد منقضی شد");
inline const QString kEasyLoginFailed = QStringLiteral("ورود آسان ناموفق بود");
inline const QString kNoValue = QStringLiteral("-");

// "دسترسی به ذخیرهٔ امن نشست در مک ناموفق بود (code)."
[[nodiscard]] QString secureStoreFailure(int code);
// "خطا در تکمیل ورود (name)."
[[nodiscard]] QString loginCompletionFailure(const QString &errorName);
// "کد ارسال‌شده به email را وارد کنید."
[[nodiscard]] QString codeSentTo(const QString &email);
// "انقضا تا N ثانیه", N in ASCII digits.
[[nodiscard]] QString expiresIn(qint64 seconds);

// The service's message, or the fallback when it sent none or an empty one: a refusal still needs words.
QString shownOr(const std::optional<QString> &message, const QString &fallback);

} // namespace tessaro::account

namespace tessaro {

// The texts the account views show as they stand.
class AccountTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString loginTitle MEMBER m_loginTitle CONSTANT)
    Q_PROPERTY(QString registerText MEMBER m_register CONSTANT)
    Q_PROPERTY(QString login MEMBER m_login CONSTANT)
    Q_PROPERTY(QString close MEMBER m_close CONSTANT)
    Q_PROPERTY(QString loginUserHint MEMBER m_loginUserHint CONSTANT)
    Q_PROPERTY(QString userHint MEMBER m_userHint CONSTANT)
    Q_PROPERTY(QString emailHint MEMBER m_emailHint CONSTANT)
    Q_PROPERTY(QString mobileHint MEMBER m_mobileHint CONSTANT)
    Q_PROPERTY(QString passwordHint MEMBER m_passwordHint CONSTANT)
    Q_PROPERTY(QString easyLoginButton MEMBER m_easyLoginButton CONSTANT)
    Q_PROPERTY(QString forgotPassword MEMBER m_forgotPassword CONSTANT)
    Q_PROPERTY(QString accountRetry MEMBER m_accountRetry CONSTANT)
    Q_PROPERTY(QString resetEmailHint MEMBER m_resetEmailHint CONSTANT)
    Q_PROPERTY(QString resetCodeHint MEMBER m_resetCodeHint CONSTANT)
    Q_PROPERTY(QString newPasswordHint MEMBER m_newPasswordHint CONSTANT)
    Q_PROPERTY(QString repeatHint MEMBER m_repeatHint CONSTANT)
    Q_PROPERTY(QString easyLogin MEMBER m_easyLogin CONSTANT)
    Q_PROPERTY(QString backToForm MEMBER m_backToForm CONSTANT)
    Q_PROPERTY(QString scanHint MEMBER m_scanHint CONSTANT)
    Q_PROPERTY(QString addressCaption MEMBER m_addressCaption CONSTANT)
    Q_PROPERTY(QString codeCaption MEMBER m_codeCaption CONSTANT)

public:
    using QObject::QObject;

private:
    QString m_loginTitle = account::kLoginTitle;
    QString m_register = account::kRegister;
    QString m_login = account::kLogin;
    QString m_close = account::kClose;
    QString m_loginUserHint = account::kLoginUserHint;
    QString m_userHint = account::kUserHint;
    QString m_emailHint = account::kEmailHint;
    QString m_mobileHint = account::kMobileHint;
    QString m_passwordHint = account::kPasswordHint;
    QString m_easyLoginButton = account::kEasyLoginButton;
    QString m_forgotPassword = account::kForgotPassword;
    QString m_accountRetry = account::kAccountRetry;
    QString m_resetEmailHint = account::kResetEmailHint;
    QString m_resetCodeHint = account::kResetCodeHint;
    QString m_newPasswordHint = account::kNewPasswordHint;
    QString m_repeatHint = account::kRepeatHint;
    QString m_easyLogin = account::kEasyLogin;
    QString m_backToForm = account::kBackToForm;
    QString m_scanHint = account::kScanHint;
    QString m_addressCaption = account::kAddressCaption;
    QString m_codeCaption = account::kCodeCaption;
};

} // namespace tessaro
