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
inline const QString kGetUpdate = QStringLiteral("دریافت به‌روزرسانی");
inline const QString kLater = QStringLiteral("بعدا");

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
    QString m_categories = shell::kCategories;
    QString m_buySubscription = shell::kBuySubscription;
    QString m_exitQuestion = shell::kExitQuestion;
    QString m_yes = shell::kYes;
    QString m_no = shell::kNo;
    QString m_getUpdate = shell::kGetUpdate;
    QString m_later = shell::kLater;
};

} // namespace tessaro
