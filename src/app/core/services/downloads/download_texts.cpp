/*
 * Builds the Persian texts that show a download's size, speed, time left and failure. Each
 * function works from its arguments alone and keeps no state. formatSpeed is formatBytes with a
 * suffix, so both share one choice of unit and rounding.
 */
#include "core/services/downloads/download_texts.h"

#include <array>
#include <cerrno>
#include <cmath>

namespace tessaro::download_texts {

QString formatBytes(double count)
{
    if (count < 1024)
        return QString::number(qint64(count)) + QStringLiteral(" B");
    static constexpr std::array<const char *, 4> kUnits{"KB", "MB", "GB", "TB"};
    double value = count / 1024;
    std::size_t unit = 0;
    // Stops at TB, the last unit, so larger counts just grow in TB. 1536 bytes gives "1.5 KB",
    // while 157286400 gives "150 MB" without a decimal.
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    return QString::number(value, 'f', value >= 100 ? 0 : 1) + u' ' + QLatin1String(kUnits[unit]);
}

QString formatSpeed(double bytesPerSecond)
{
    return formatBytes(bytesPerSecond) + QStringLiteral("/s");
}

QString formatEta(double seconds)
{
    const qint64 hours = qint64(seconds / 3600);
    const qint64 minutes = qint64(seconds / 60);
    // minutes counts the whole time: 3700 seconds is 1 hour and 61 minutes, of which 61 - 60 = 1
    // is shown beside the hour.
    if (hours < 1) {
        if (minutes > 0)
            return QString::number(minutes) + QStringLiteral(" دقیقه");
        // Less than a second left still shows as 1.
        return QString::number(std::clamp<qint64>(qint64(seconds), 1, 59)) + QStringLiteral(" ثانیه");
    }
    QString text = QString::number(hours) + QStringLiteral(" ساعت");
    if (minutes - 60 * hours >= 1)
        text += QStringLiteral(" و ") + QString::number(minutes - 60 * hours) + QStringLiteral(" دقیقه");
    return text;
}

QString describeStatus(int code)
{
    const QString number = QString::number(code);
    if (code == 401 || code == 403)
        return QStringLiteral("دسترسی دانلود ندارید (") + number + QStringLiteral("). وضعیت ورود و اشتراک را بررسی کنید.");
    if (code == 404)
        return QStringLiteral("فایل روی سرور دانلود پیدا نشد (404).");
    if (code == 429)
        return QStringLiteral("تعداد درخواست زیاد است (429)؛ کمی بعد دوباره تلاش کنید.");
    // The specific codes must be tested before this range, which would swallow them.
    if (code < 500)
        return QStringLiteral("پاسخ نامعتبر از سرور دانلود (HTTP ") + number + QStringLiteral(").");
    return QStringLiteral("سرور دانلود پاسخگو نیست (") + number + QStringLiteral(").");
}

QString fileErrorText(std::optional<int> osError)
{
    // An empty optional equals no error code, so it falls through to the general text.
    if (osError == EPERM || osError == EACCES)
        return QStringLiteral("دسترسی لازم برای ذخیره فایل در این مسیر وجود ندارد.");
    if (osError == ENOSPC)
        return QStringLiteral("فضای کافی برای دانلود ندارید.");
    return QStringLiteral("خطا در ذخیره فایل دانلود.");
}

} // namespace tessaro::download_texts
