#pragma once

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro::splash {

// The start screen's fixed texts.
inline const QString kRetry = QStringLiteral("تلاش مجدد");
inline const QString kPreparing = QStringLiteral("در حال آماده\u200Cسازی");
inline const QString kLoadingHome = QStringLiteral("بارگذاری صفحه اصلی");
inline const QString kVersionPrefix = QStringLiteral("نسخه ");
inline const QString kConnectionError = QStringLiteral("خطا در برقراری ارتباط با سرور");

} // namespace tessaro::splash

namespace tessaro {

// The start screen's texts as QML reads them.
class SplashTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString retry MEMBER m_retry CONSTANT)

public:
    using QObject::QObject;

private:
    QString m_retry = splash::kRetry;
};

} // namespace tessaro
