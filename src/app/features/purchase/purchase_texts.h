/*
 * Keeps the purchase texts in one place for C++ and QML. C++ code uses the constants directly, as
 * the discount dialog and the plan card do; QML reads the singleton, whose members are copies of
 * those constants. A text that QML needs has to be added as a constant, a member and a property.
 */
#pragma once

#include "core/widgets/shared_texts.h"

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro::purchase {

// The purchase page's fixed texts.
inline const QString kTitle = QStringLiteral("خرید اشتراک");
inline const QString kNoPlans = QStringLiteral("پلنی برای نمایش وجود ندارد");
// The leading space belongs to the text, since the day count is put directly before it: 30 gives
// "30 روزه".
inline const QString kDays = QStringLiteral(" روزه");
inline const QString kFeatureSeparator = QStringLiteral(" · ");
inline const QString kStartFailed = QStringLiteral("خطا در ایجاد پرداخت");
inline const QString kConnectionError = shared::kConnectionError;
inline const QString kActivated = QStringLiteral("اشتراک شما فعال شد ✔");
// A status holding this word shows in the accent colour.
inline const QString kActiveWord = QStringLiteral("فعال");

// The discount dialog.
inline const QString kBuyPrefix = QStringLiteral("خرید ");
// The wording says the code is optional, which matches canContinue() accepting an empty input.
inline const QString kDiscountLabel = QStringLiteral("کد تخفیف (اختیاری)");
inline const QString kCancel = QStringLiteral("انصراف");
inline const QString kCheckCode = QStringLiteral("بررسی کد");
inline const QString kContinue = QStringLiteral("ادامه پرداخت");
// Names both causes, an invalid code and a failed check, because checkTask() shows it for either.
inline const QString kCodeRefused = QStringLiteral("کد تخفیف معتبر نیست یا بررسی آن ناموفق بود");
// Shown only when the service accepts a code without sending a message of its own.
inline const QString kCodeAccepted = QStringLiteral("کد تخفیف تأیید شد");

// The payment view.
inline const QString kPaymentTitle = QStringLiteral("پرداخت اشتراک");
// The two literals join into one string, and the newline at the end of the first splits it into
// two lines.
inline const QString kPaymentHint = QStringLiteral("کد زیر را با موبایل اسکن کنید و پرداخت را کامل کنید.\n"
                                                   "پس از پرداخت، اشتراک به‌صورت خودکار فعال می‌شود.");
inline const QString kBack = QStringLiteral("بازگشت");

} // namespace tessaro::purchase

namespace tessaro {

// The texts the purchase views show as they stand.
class PurchaseTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString noPlans MEMBER m_noPlans CONSTANT)
    Q_PROPERTY(QString discountLabel MEMBER m_discountLabel CONSTANT)
    Q_PROPERTY(QString cancel MEMBER m_cancel CONSTANT)
    Q_PROPERTY(QString checkCode MEMBER m_checkCode CONSTANT)
    Q_PROPERTY(QString continueText MEMBER m_continue CONSTANT)
    Q_PROPERTY(QString paymentTitle MEMBER m_paymentTitle CONSTANT)
    Q_PROPERTY(QString paymentHint MEMBER m_paymentHint CONSTANT)
    Q_PROPERTY(QString back MEMBER m_back CONSTANT)

public:
    using QObject::QObject;

private:
    // Filled once at construction. The properties are CONSTANT and have no change signal, so
    // bindings would not notice a later change to these members.
    QString m_title = purchase::kTitle;
    QString m_noPlans = purchase::kNoPlans;
    QString m_discountLabel = purchase::kDiscountLabel;
    QString m_cancel = purchase::kCancel;
    QString m_checkCode = purchase::kCheckCode;
    QString m_continue = purchase::kContinue;
    QString m_paymentTitle = purchase::kPaymentTitle;
    QString m_paymentHint = purchase::kPaymentHint;
    QString m_back = purchase::kBack;
};

} // namespace tessaro
