#include "account_texts.h"

namespace tessaro::account {

QString secureStoreFailure(int code)
{
    return QStringLiteral("دسترسی به ذخیرهٔ امن نشست در مک ناموفق بود (") + QString::number(code) + QStringLiteral(").");
}

QString loginCompletionFailure(const QString &errorName)
{
    return QStringLiteral("خطا در تکمیل ورود (") + errorName + QStringLiteral(").");
}

QString codeSentTo(const QString &email)
{
    return QStringLiteral("کد ارسال‌شده به ") + email + QStringLiteral(" را وارد کنید.");
}

QString expiresIn(qint64 seconds)
{
    return QStringLiteral("انقضا تا ") + QString::number(seconds) + QStringLiteral(" ثانیه");
}

QString shownOr(const std::optional<QString> &message, const QString &fallback)
{
    return message && !message->isEmpty() ? *message : fallback;
}

} // namespace tessaro::account
