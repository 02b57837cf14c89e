/*
 * Keeps the dashboard's Persian texts as shared constants for C++ and hands six of them to QML
 * through a singleton. The tab and menu tables take their labels and titles from these constants,
 * so one edit can reach several places. The QML object takes its values once, at construction.
 */
#pragma once

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro::dashboard {

// The account dashboard's fixed texts.
inline const QString kGuestName = QStringLiteral("کاربر Zelvano");
inline const QString kNoLetter = QStringLiteral("؟");
// Written with a zero-width non-joiner, so it does not compare equal to kMenuTickets, which has a
// blank there.
inline const QString kTickets = QStringLiteral("تیکت‌ها");
inline const QString kViewAll = QStringLiteral("مشاهده همه");
inline const QString kLoadingTickets = QStringLiteral("در حال دریافت تیکت‌ها...");
inline const QString kNoTickets = QStringLiteral("هنوز تیکتی برای نمایش وجود ندارد.");
// The leading blank separates it from what is put in front, such as a count.
inline const QString kTicketsRegistered = QStringLiteral(" تیکت ثبت شده است.");
// The trailing blank separates the label from the date put after it.
inline const QString kExpiryPrefix = QStringLiteral("تاریخ انقضا: ");
inline const QString kUnlimited = QStringLiteral("نامحدود");
inline const QString kTelegram = QStringLiteral("Zelvano در تلگرام");
inline const QString kInstagram = QStringLiteral("Zelvano در اینستاگرام");
// The subscription badge's own words when the service gives no label.
inline const QString kSubscriptionActive = QStringLiteral("اشتراک شما فعال است");
inline const QString kSubscriptionInactive = QStringLiteral("اشتراک شما غیرفعال است");

// The tabs' names and their pages' titles.
inline const QString kOverview = QStringLiteral("نمای کلی");
// Both the label and the page title of the transactions tab; the menu tile for the same route
// shows kMenuPurchaseRecords instead.
inline const QString kPaymentRecords = QStringLiteral("سوابق پرداخت");
inline const QString kLists = QStringLiteral("لیست‌ها");
inline const QString kRequests = QStringLiteral("درخواست‌ها");
// Shared by the edit tab's label, its page title and the edit menu tile.
inline const QString kEditProfile = QStringLiteral("ویرایش اطلاعات");
inline const QString kLogOut = QStringLiteral("خروج از حساب کاربری");

// The menu tiles' titles, which keep their blanks.
inline const QString kMenuPurchase = QStringLiteral("خرید اشتراک");
inline const QString kMenuPurchaseRecords = QStringLiteral("سوابق خرید");
inline const QString kMenuTickets = QStringLiteral("تیکت ها");
inline const QString kMenuHistory = QStringLiteral("سابقه تماشا");
inline const QString kMenuLists = QStringLiteral("لیست ها");
inline const QString kMenuRequests = QStringLiteral("درخواست ها");
inline const QString kMenuPlayset = QStringLiteral("تنظیمات پخش آنلاین");
inline const QString kMenuBookmarks = QStringLiteral("نشان‌شده");

} // namespace tessaro::dashboard

namespace tessaro {

// The texts the dashboard's views show as they stand.
class DashboardTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString tickets MEMBER m_tickets CONSTANT)
    Q_PROPERTY(QString viewAll MEMBER m_viewAll CONSTANT)
    Q_PROPERTY(QString telegram MEMBER m_telegram CONSTANT)
    Q_PROPERTY(QString instagram MEMBER m_instagram CONSTANT)
    Q_PROPERTY(QString subscriptionActive MEMBER m_subscriptionActive CONSTANT)
    Q_PROPERTY(QString subscriptionInactive MEMBER m_subscriptionInactive CONSTANT)

public:
    using QObject::QObject;

private:
    // These copies share the constants' character data, as QString is implicitly shared. They must
    // not change after construction: the properties are CONSTANT, so QML bindings would not
    // follow.
    QString m_tickets = dashboard::kTickets;
    QString m_viewAll = dashboard::kViewAll;
    QString m_telegram = dashboard::kTelegram;
    QString m_instagram = dashboard::kInstagram;
    QString m_subscriptionActive = dashboard::kSubscriptionActive;
    QString m_subscriptionInactive = dashboard::kSubscriptionInactive;
};

} // namespace tessaro
