/*
 * Keeps the shell's Persian texts in one place, as inline constants for C++ and, for those QML
 * needs from here, as read-only properties of a singleton. Being inline, each constant is one
 * object shared by all sources that include the header. The singleton copies its values from the
 * constants, so a wording is changed in the constant alone.
 */
#pragma once

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro::shell {

// The fixed texts of the header and the shell's dialogs.
inline const QString kCategories = QStringLiteral("دسته بندی ها");
inline const QString kBuySubscription = QStringLiteral("خرید اشتراک");
inline const QString kExitQuestion = QStringLiteral("برای خروج از اپلیکیشن Tessaro اطمینان دارید؟");
inline const QString kYes = QStringLiteral("بله");
inline const QString kNo = QStringLiteral("خیر");
// The last word contains a zero-width non-joiner, which keeps two letters from joining; retyping
// it without one changes how it looks.
inline const QString kGetUpdate = QStringLiteral("دریافت به‌روزرسانی");
inline const QString kLater = QStringLiteral("بعدا");

// The update dialog; its body is "نسخه جدید ", the version, " آماده نصب است" and the size in brackets.
inline const QString kUpdateRequired = QStringLiteral("به‌روزرسانی لازم است");
inline const QString kUpdateReady = QStringLiteral("نسخهٔ جدید آماده است");
// The space at the end belongs to the text, as does the one that begins kReadyToInstallSuffix:
// version 2.1 gives "نسخه جدید 2.1 آماده نصب است".
inline const QString kNewVersionPrefix = QStringLiteral("نسخه جدید ");
inline const QString kReadyToInstallSuffix = QStringLiteral(" آماده نصب است");
// Holds only the closing bracket; whoever builds the text adds the opening one, as in "(48
// مگابایت)".
inline const QString kMegabytesSuffix = QStringLiteral(" مگابایت)");
// The Arabic percent sign, U+066A, not the ASCII one.
inline const QString kPercentSign = QStringLiteral("٪");
inline const QString kInstallerFailed = QStringLiteral("دریافت یا بازکردن نصب‌کننده ناموفق بود");

// The TV menu's items and the side rail's tabs and entries.
inline const QString kHome = QStringLiteral("خانه");
inline const QString kPurchase = QStringLiteral("خرید");
inline const QString kAccount = QStringLiteral("حساب");
inline const QString kEasyLogin = QStringLiteral("ورود آسان");
// Also the title of the page that tabRoot() gives for the Playset tab, so menu, rail and page
// change together.
inline const QString kPlayset = QStringLiteral("تنظیمات پخش");
// The side rail's name for the Home tab; the record from menu::home() uses kHome for the same tab.
inline const QString kHomePage = QStringLiteral("صفحه اصلی");
// Labels the rail's Categories tab, whose root is the archive route.
inline const QString kArchive = QStringLiteral("آرشیو");
inline const QString kArtists = QStringLiteral("هنرمندان");
inline const QString kPlayHistory = QStringLiteral("سابقه پخش");
inline const QString kLists = QStringLiteral("لیست ها");
inline const QString kDownloads = QStringLiteral("دانلودها");
// Ends in a space because the version follows directly.
inline const QString kVersionPrefix = QStringLiteral("نسخه ");
// Serves both account tiles of the rail when logged in; logged out, they have separate texts.
inline const QString kDashboard = QStringLiteral("داشبورد");
inline const QString kLogIntoAccount = QStringLiteral("ورود به حساب");
inline const QString kUserAccount = QStringLiteral("حساب کاربری");
inline const QString kLogInOrJoin = QStringLiteral("ورود یا عضویت");
inline const QString kLogInSlashJoin = QStringLiteral("ورود / عضویت");

} // namespace tessaro::shell

namespace tessaro {

// The shell's texts as QML reads them.
class ShellTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString categories MEMBER m_categories CONSTANT)
    Q_PROPERTY(QString buySubscription MEMBER m_buySubscription CONSTANT)
    Q_PROPERTY(QString exitQuestion MEMBER m_exitQuestion CONSTANT)
    Q_PROPERTY(QString yes MEMBER m_yes CONSTANT)
    Q_PROPERTY(QString no MEMBER m_no CONSTANT)
    Q_PROPERTY(QString getUpdate MEMBER m_getUpdate CONSTANT)
    Q_PROPERTY(QString later MEMBER m_later CONSTANT)

public:
    using QObject::QObject;

private:
    // A MEMBER property needs a real data member, hence these copies. QString shares its data
    // implicitly, so the characters are not duplicated.
    QString m_categories = shell::kCategories;
    QString m_buySubscription = shell::kBuySubscription;
    QString m_exitQuestion = shell::kExitQuestion;
    QString m_yes = shell::kYes;
    QString m_no = shell::kNo;
    QString m_getUpdate = shell::kGetUpdate;
    QString m_later = shell::kLater;
};

} // namespace tessaro
