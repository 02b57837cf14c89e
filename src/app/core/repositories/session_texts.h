#pragma once

#include <QStringView>

// The client's own texts of the login, registration, password-reset and QR login results.
namespace tessaro::texts {

// Login refused without a message of the service
inline constexpr QStringView kWrongCredentials = u"نام کاربری یا رمز عبور اشتباه است";
// Login got no reply, and neither the time-out nor the connection text applies
inline constexpr QStringView kLoginFailed = u"ورود انجام نشد. دوباره تلاش کنید.";
// Registered without a session: log in now
inline constexpr QStringView kRegisteredLogInNow = u"عضویت انجام شد؛ اکنون وارد حساب شوید.";
// Registration refused or failed without a message
inline constexpr QStringView kRegistrationFailed = u"ثبت‌نام ناموفق بود";
// Followed by the name of the error that broke the registration
inline constexpr QStringView kRegistrationErrorPrefix = u"خطای ثبت‌نام: ";
// Sending the reset code failed
inline constexpr QStringView kResetCodeRequestFailed = u"ارسال کد بازیابی ناموفق بود";
// The reset code was not accepted
inline constexpr QStringView kCodeNotAccepted = u"کد معتبر نیست";
// Checking the reset code failed
inline constexpr QStringView kCodeCheckFailed = u"تأیید کد ناموفق بود";
// Changing the password failed
inline constexpr QStringView kPasswordChangeFailed = u"تغییر رمز ناموفق بود";
// The QR login expired
inline constexpr QStringView kQrLoginExpired = u"کد ورود منقضی شده است";
// Checking the QR login failed
inline constexpr QStringView kQrCheckFailed = u"خطا در بررسی ورود QR";

} // namespace tessaro::texts
