#pragma once

#include "core/utils/text_rules.h"
#include "features/player/player_keys.h"
#include "platform/engine_player.h"

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

#include <array>

namespace tessaro::player {

// The speeds the controls offer, slowest first.
inline constexpr std::array<double, 6> kSpeeds{0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

// The fixed texts of the controls and the failed view.
inline const QString kBack = QStringLiteral("بازگشت");
inline const QString kRewind = persianDigits(kSeekStepSeconds) + QStringLiteral(" ثانیه عقب");
inline const QString kPlayPause = QStringLiteral("پخش / مکث");
inline const QString kForward = persianDigits(kSeekStepSeconds) + QStringLiteral(" ثانیه جلو");
inline const QString kSpeed = QStringLiteral("سرعت پخش");
inline const QString kQuality = QStringLiteral("کیفیت");
inline const QString kSubtitle = QStringLiteral("زیرنویس");
inline const QString kPictureSize = QStringLiteral("اندازهٔ تصویر");
inline const QString kFullScreen = QStringLiteral("تمام صفحه");
inline const QString kPreparing = QStringLiteral("در حال آماده‌سازی پخش...");
inline const QString kTryAgain = QStringLiteral("تلاش دوباره");
inline const QString kOpenInBrowser = QStringLiteral("باز کردن لینک در مرورگر");

// The texts the states and panels show.
inline const QString kSpeedPill = QStringLiteral("سرعت");
inline const QString kSubtitleTrackPrefix = QStringLiteral("زیرنویس ");
inline const QString kPersian = QStringLiteral("فارسی");
inline const QString kSubtitlesOff = QStringLiteral("خاموش");
inline const QString kVideoLoadFailed = QStringLiteral("خطا در بارگذاری ویدئو");
inline const QString kNoPlayLink = QStringLiteral("لینک پخش موجود نیست");
inline const QString kLoadTimeout = QStringLiteral("پاسخی از سرور پخش دریافت نشد (زمان اتصال تمام شد). اینترنت یا VPN را بررسی کنید.");
inline const QString kChangeFailed = QStringLiteral("تغییر تنظیمات پخش ناموفق بود");
inline const QString kSubtitleFailed = QStringLiteral("بارگذاری زیرنویس ناموفق بود");

// The engine's failure reports as the failed view words them; %1 is the status code.
inline const QString kStreamRefused = QStringLiteral("سرور پخش دسترسی به این لینک را نداد (%1). وضعیت ورود و اشتراک را بررسی کنید.");
inline const QString kStreamNotFound = QStringLiteral("فایل ویدئو روی سرور پخش پیدا نشد (404).");
inline const QString kStreamTooManyRequests = QStringLiteral("تعداد درخواست به سرور پخش زیاد است (429)؛ کمی بعد تلاش کنید.");
inline const QString kStreamServerDown = QStringLiteral("سرور پخش موقتاً پاسخگو نیست (%1).");
inline const QString kStreamTimedOut = QStringLiteral("زمان اتصال به سرور پخش تمام شد. اینترنت یا VPN را بررسی کنید.");
inline const QString kStreamUnreachable = QStringLiteral("دسترسی به سرور پخش ممکن نیست. اینترنت یا VPN را بررسی کنید.");
inline const QString kStreamUnknownFormat = QStringLiteral("فرمت فایل پخش شناخته نشد.");

// A playback time: "05:07" under an hour, "1:02:03" from one hour on; parts of a second are dropped.
[[nodiscard]] QString clockText(double seconds);
// A speed as the speed panel lists it: whole speeds bare ("1x", "2x"), the others with two decimals.
[[nodiscard]] QString speedEntryText(double rate);
// A speed as the wide form's badge shows it: always two decimals ("1.00x").
[[nodiscard]] QString speedBadgeText(double rate);
// The TV form's speed pill: "سرعت" at the normal speed, else the shortest decimal form ("1.5x", "2.0x").
[[nodiscard]] QString speedPillText(double rate);
// What the subtitle panel calls an engine track: its title, else its language, else its number.
[[nodiscard]] QString embeddedSubtitleLabel(const platform::EngineTrack &track);

} // namespace tessaro::player

namespace tessaro {

// The player's fixed texts as QML reads them.
class PlayerTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString back MEMBER m_back CONSTANT)
    Q_PROPERTY(QString rewind MEMBER m_rewind CONSTANT)
    Q_PROPERTY(QString playPause MEMBER m_playPause CONSTANT)
    Q_PROPERTY(QString forward MEMBER m_forward CONSTANT)
    Q_PROPERTY(QString speed MEMBER m_speed CONSTANT)
    Q_PROPERTY(QString quality MEMBER m_quality CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER m_subtitle CONSTANT)
    Q_PROPERTY(QString pictureSize MEMBER m_pictureSize CONSTANT)
    Q_PROPERTY(QString fullScreen MEMBER m_fullScreen CONSTANT)
    Q_PROPERTY(QString preparing MEMBER m_preparing CONSTANT)
    Q_PROPERTY(QString tryAgain MEMBER m_tryAgain CONSTANT)
    Q_PROPERTY(QString openInBrowser MEMBER m_openInBrowser CONSTANT)

public:
    using QObject::QObject;

private:
    QString m_back = player::kBack;
    QString m_rewind = player::kRewind;
    QString m_playPause = player::kPlayPause;
    QString m_forward = player::kForward;
    QString m_speed = player::kSpeed;
    QString m_quality = player::kQuality;
    QString m_subtitle = player::kSubtitle;
    QString m_pictureSize = player::kPictureSize;
    QString m_fullScreen = player::kFullScreen;
    QString m_preparing = player::kPreparing;
    QString m_tryAgain = player::kTryAgain;
    QString m_openInBrowser = player::kOpenInBrowser;
};

} // namespace tessaro
