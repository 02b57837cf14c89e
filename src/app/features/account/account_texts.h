/*
 * Keeps the Persian words of the account screens in one place and offers them to QML through two
 * singletons. Being inline, each constant is one object however many sources include the header.
 * AccountTexts copies the login tab's texts into members, one property each, so a new one needs a
 * constant, a member and a property. AccountDataTexts exposes a single map, so a new data page
 * text needs a constant and an entry in viewTexts(). Some names, such as kPasswordChanged, exist
 * in both namespaces with different words, so check which namespace a use resolves to.
 */
#pragma once

#include "core/widgets/shared_texts.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro::account {

// Words the account tab and its data pages both show (AccountDataTexts reads these too).
inline const QString kClose = QStringLiteral("بستن");
// Serves twice: as emailHint in AccountTexts and as "email" in viewTexts(). A rewording shows in
// both places.
inline const QString kEmail = QStringLiteral("ایمیل");
inline const QString kNewPassword = QStringLiteral("رمز عبور جدید");
// The short form. The data pages' longer kChangePasswordHeading is a separate text and does not
// follow a change made here.
inline const QString kChangePassword = QStringLiteral("تغییر رمز");

// The fixed texts of the account tab: the login and registration form, the reset dialog, the QR view.
inline const QString kLoginTitle = QStringLiteral("ورود به حساب");
inline const QString kRegister = QStringLiteral("عضویت");
inline const QString kLogin = QStringLiteral("ورود");
// Offers three ways to name the account: user name, e-mail or phone number. kUserHint below asks
// for the user name alone, so the two are not interchangeable.
inline const QString kLoginUserHint = QStringLiteral("نام کاربری / ایمیل / شماره تماس");
inline const QString kUserHint = QStringLiteral("نام کاربری");
// Marks the mobile number as optional, in step with kEnterRegistration, which asks only for user
// name, e-mail and password. If the number became required, both texts would have to change.
inline const QString kMobileHint = QStringLiteral("شماره موبایل (اختیاری)");
inline const QString kPasswordHint = QStringLiteral("رمز عبور");
inline const QString kEasyLoginButton = QStringLiteral("ورود آسان (QR)");
inline const QString kForgotPassword = QStringLiteral("فراموشی رمز عبور");
inline const QString kAccountRetry = QStringLiteral("دریافت حساب ناموفق بود؛ تلاش دوباره");

// This message and the ones down to kConnectionError have no property in AccountTexts. They are
// outcomes rather than fixed labels, so QML sees one only when C++ code passes it on.
inline const QString kEnterUserAndPassword = QStringLiteral("نام کاربری و رمز عبور را وارد کنید");
inline const QString kLoginFailed = QStringLiteral("ورود ناموفق بود");
inline const QString kEnterRegistration = QStringLiteral("نام کاربری، ایمیل و رمز عبور را وارد کنید");
// Asks the user to log in after registering, so it suits only a registration that does not open a
// session by itself.
inline const QString kRegisteredLogIn = QStringLiteral("عضویت انجام شد؛ وارد حساب شوید.");
inline const QString kRegistrationFailed = QStringLiteral("عضویت ناموفق بود");
// Takes its words from the shared texts, so an edit there changes this one too. shared_texts.h has
// to stay included above this point.
inline const QString kConnectionError = shared::kConnectionError;

// The reset dialog.
inline const QString kResetTitleEmail = QStringLiteral("بازیابی رمز عبور");
// The code's length is spelled out in words here, in kResetCodeHint and in kEnterFiveDigitCode. A
// code of another length means editing all three.
inline const QString kResetTitleCode = QStringLiteral("کد تأیید پنج‌رقمی");
inline const QString kResetEmailHint = QStringLiteral("ایمیل حساب");
inline const QString kResetCodeHint = QStringLiteral("کد پنج‌رقمی");
inline const QString kRepeatHint = QStringLiteral("تکرار رمز جدید");
// The dialog's titles and its step buttons are left out of AccountTexts, whose properties are
// CONSTANT and could not follow a dialog moving from one step to the next.
inline const QString kSendCode = QStringLiteral("ارسال کد");
inline const QString kConfirmCode = QStringLiteral("تأیید کد");
inline const QString kEnterValidEmail = QStringLiteral("ایمیل معتبر وارد کنید");
inline const QString kEnterFiveDigitCode = QStringLiteral("کد پنج‌رقمی را وارد کنید");
// The minimum of eight is part of the sentence, as a Persian digit. Changing the rule means
// changing this text and account_data::kPasswordTooShort, which repeats the number in other words.
inline const QString kPasswordTooShort = QStringLiteral("رمز باید حداقل ۸ نویسه باشد");
inline const QString kRepeatDiffers = QStringLiteral("تکرار رمز یکسان نیست");
// Sends the user on to log in with the new password. account_data::kPasswordChanged reports the
// change and stops there, so swapping them would give a wrong instruction.
inline const QString kPasswordChanged = QStringLiteral("رمز عبور تغییر کرد؛ با رمز جدید وارد شوید.");
inline const QString kPasswordChangeFailed = QStringLiteral("تغییر رمز ناموفق بود");

// The QR view.
inline const QString kEasyLogin = QStringLiteral("ورود آسان");
inline const QString kBackToForm = QStringLiteral("بازگشت به ورود/عضویت");
inline const QString kScanHint = QStringLiteral("با اسکن QR روی دستگاه دیگر وارد شوید");
// Names the QR picture, while kFetching below names nothing and so can stand in for any value
// still on its way.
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

// "دسترسی به ذخیرهٔ امن نشست ناموفق بود (code)."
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
    // Q_PROPERTY's MEMBER form needs a field in the object, hence a copy of each constant; QString
    // shares the characters, so the copies are cheap. The properties are CONSTANT and have no
    // change signal: a member altered after construction would not update the bindings that have
    // already read it.
    QString m_loginTitle = account::kLoginTitle;
    // Exposed to QML as registerText; the other properties carry their member's name without the
    // m_.
    QString m_register = account::kRegister;
    QString m_login = account::kLogin;
    QString m_close = account::kClose;
    QString m_loginUserHint = account::kLoginUserHint;
    QString m_userHint = account::kUserHint;
    // Built from the general label kEmail, not from a hint of its own. The reset dialog's e-mail
    // field has separate words in m_resetEmailHint.
    QString m_emailHint = account::kEmail;
    QString m_mobileHint = account::kMobileHint;
    QString m_passwordHint = account::kPasswordHint;
    QString m_easyLoginButton = account::kEasyLoginButton;
    QString m_forgotPassword = account::kForgotPassword;
    QString m_accountRetry = account::kAccountRetry;
    QString m_resetEmailHint = account::kResetEmailHint;
    QString m_resetCodeHint = account::kResetCodeHint;
    // Another label shared with the data pages: viewTexts() publishes the same constant as
    // "newPassword".
    QString m_newPasswordHint = account::kNewPassword;
    QString m_repeatHint = account::kRepeatHint;
    QString m_easyLogin = account::kEasyLogin;
    QString m_backToForm = account::kBackToForm;
    QString m_scanHint = account::kScanHint;
    QString m_addressCaption = account::kAddressCaption;
    QString m_codeCaption = account::kCodeCaption;
};

} // namespace tessaro

// The fixed texts of the account data pages: the generic rows, the profile form, the list manager, the
// new-item dialog, the playback settings and the support desk.
namespace tessaro::account_data {

// Rows and the page around them.
inline const QString kAddNew = QStringLiteral("افزودن جدید");
// Kept apart from kNothing: this one says that loading failed and asks for another try, while
// kNothing says that there are no items. Showing one for the other would mislead the user.
inline const QString kLoadFailed = QStringLiteral("اطلاعات دریافت نشد. دوباره تلاش کنید.");
inline const QString kRetry = QStringLiteral("تلاش دوباره");
inline const QString kNothing = QStringLiteral("موردی وجود ندارد");
// The spaces and the bullet belong to the value. Put after 5000 it reads "5000 تومان  •  ", so it
// expects an amount before it and more text behind it.
inline const QString kToman = QStringLiteral(" تومان  •  ");
// The same separator without the currency, for joining two pieces of text; it brings its own
// spaces, so the caller adds none.
inline const QString kDot = QStringLiteral("  •  ");
inline const QString kTicketNotReceived = QStringLiteral("تیکت دریافت نشد");
inline const QString kPlaysetTitle = QStringLiteral("تنظیمات پخش");

// The profile and password form.
inline const QString kDisplayName = QStringLiteral("نام نمایشی");
inline const QString kMobile = QStringLiteral("موبایل");
inline const QString kSaveProfile = QStringLiteral("ذخیرهٔ اطلاعات");
inline const QString kChangePasswordHeading = QStringLiteral("تغییر رمز عبور");
// Worded apart from the reset dialog's account::kRepeatHint; the two are edited separately.
inline const QString kRepeatPassword = QStringLiteral("تکرار رمز عبور جدید");
inline const QString kProfileSaved = QStringLiteral("اطلاعات ذخیره شد");
// Repeats the minimum of eight from account::kPasswordTooShort, so the two numbers have to be kept
// equal by hand.
inline const QString kPasswordTooShort = QStringLiteral("رمز جدید باید حداقل ۸ نویسه باشد");
inline const QString kPasswordsDiffer = QStringLiteral("تکرار رمز عبور یکسان نیست");
inline const QString kPasswordChanged = QStringLiteral("رمز عبور تغییر کرد");
inline const QString kPasswordChangeFailed = QStringLiteral("تغییر رمز انجام نشد؛ دوباره تلاش کنید");

// The list manager.
inline const QString kNewList = QStringLiteral("ساخت لیست جدید");
inline const QString kListsArchive = QStringLiteral("بایگانی لیست‌ها");
inline const QString kActiveLists = QStringLiteral("لیست‌های فعال");
inline const QString kYourLists = QStringLiteral("لیست‌های شما");
inline const QString kArchivedLists = QStringLiteral("لیست‌های بایگانی‌شده");
// Starts with a space because a count goes before it: 3 followed by this reads "3 لیست". Persian
// keeps the noun singular after a number, so one text serves every count.
inline const QString kListsBadge = QStringLiteral(" لیست");
inline const QString kNoLists = QStringLiteral("هنوز لیستی برای این حساب ساخته نشده است.");
// The archive has its own empty text, since kNoLists says that no list has been made for the
// account, which need not be true when only the archive is empty.
inline const QString kNoArchivedLists = QStringLiteral("لیست بایگانی‌شده‌ای وجود ندارد.");
inline const QString kSeries = QStringLiteral("سریال");
inline const QString kFilm = QStringLiteral("فیلم");
inline const QString kFirstListHint = QStringLiteral("با ساخت اولین لیست، بخش مدیریت آیتم‌ها همین‌جا فعال می‌شود.");
inline const QString kEdit = QStringLiteral("ویرایش");
inline const QString kRestore = QStringLiteral("بازگرداندن");
inline const QString kArchive = QStringLiteral("بایگانی");
inline const QString kDeleteList = QStringLiteral("حذف لیست");
inline const QString kAddTitle = QStringLiteral("افزودن اثر");
inline const QString kRemoveFromList = QStringLiteral("حذف از لیست");
inline const QString kNoTitles = QStringLiteral("هنوز اثری به این لیست اضافه نشده است.");
inline const QString kListDetailFailed = QStringLiteral("جزئیات لیست دریافت نشد");
inline const QString kListTitleHint = QStringLiteral("عنوان لیست");
inline const QString kListDescriptionHint = QStringLiteral("توضیح لیست");
inline const QString kListKind = QStringLiteral("نوع لیست");
inline const QString kMakeList = QStringLiteral("ساخت لیست");
inline const QString kCancel = QStringLiteral("انصراف");
inline const QString kListMade = QStringLiteral("لیست ساخته شد");
inline const QString kEditList = QStringLiteral("ویرایش لیست");
inline const QString kSave = QStringLiteral("ذخیره");
inline const QString kEnterListTitle = QStringLiteral("عنوان لیست را وارد کنید");
inline const QString kListEdited = QStringLiteral("لیست ویرایش شد");
inline const QString kListEditFailed = QStringLiteral("ویرایش لیست ناموفق بود");
inline const QString kListRestored = QStringLiteral("لیست بازگردانده شد");
inline const QString kListArchived = QStringLiteral("لیست بایگانی شد");
// Speaks of changing the archive state, so it fits a failure in either direction, whereas success
// has one text for archiving and another for restoring.
inline const QString kArchiveFailed = QStringLiteral("تغییر وضعیت بایگانی ناموفق بود");
inline const QString kDeleteListTitle = QStringLiteral("حذف دائمی لیست");
inline const QString kDeleteListBefore = QStringLiteral("لیست «");
inline const QString kDeleteListAfter = QStringLiteral("» و آیتم‌های آن حذف شود؟");
inline const QString kListDeleted = QStringLiteral("لیست حذف شد");
inline const QString kListDeleteFailed = QStringLiteral("حذف لیست ناموفق بود");
inline const QString kAddTitleToList = QStringLiteral("افزودن اثر به لیست");
inline const QString kTitleIdHint = QStringLiteral("شناسه اثر");
inline const QString kAdd = QStringLiteral("افزودن");
inline const QString kAddTitleFailed = QStringLiteral("افزودن اثر ناموفق بود");
inline const QString kRemoveTitleTitle = QStringLiteral("حذف اثر از لیست");
// Names no title, unlike the question about deleting a list, so it is complete as it stands and
// needs nothing joined to it.
inline const QString kRemoveTitleQuestion = QStringLiteral("این اثر از لیست حذف شود؟");
inline const QString kRemoveTitle = QStringLiteral("حذف اثر");
inline const QString kRemoveTitleFailed = QStringLiteral("حذف اثر از لیست ناموفق بود");

// The new ticket and content request dialog.
inline const QString kNewRequest = QStringLiteral("درخواست جدید");
inline const QString kNewTicket = QStringLiteral("تیکت جدید");
inline const QString kItemTitle = QStringLiteral("عنوان");
inline const QString kImdbSearch = QStringLiteral("جست‌وجو در IMDb");
inline const QString kImdbSearching = QStringLiteral("در حال جست‌وجو…");
// Ends in a colon and a space, ready for the name of the chosen item to follow directly.
inline const QString kChosen = QStringLiteral("انتخاب شد: ");
inline const QString kItemBody = QStringLiteral("توضیحات");
inline const QString kSend = QStringLiteral("ارسال");
// States the minimum of three characters as a Persian digit, so it has to change along with the
// limit that is checked.
inline const QString kTicketSubjectShort = QStringLiteral("عنوان تیکت باید حداقل ۳ کاراکتر باشد.");
inline const QString kEnterRequestTitle = QStringLiteral("عنوان درخواست را وارد کنید.");
// Gives no number, so the minimum length of a message can be altered without touching this text.
inline const QString kTicketMessageShort = QStringLiteral("متن پیام را کمی کامل‌تر بنویسید.");
inline const QString kTicketFiled = QStringLiteral("تیکت شما ثبت شد.");
inline const QString kRequestFiled = QStringLiteral("درخواست شما ثبت شد و در صف بررسی قرار گرفت.");
// Mentions neither a ticket nor a request and so serves both, while the two success texts above
// are specific.
inline const QString kSendFailed = QStringLiteral("ارسال ناموفق بود. دوباره تلاش کنید.");
inline const QString kImdbNoResult = QStringLiteral("نتیجه‌ای در IMDb پیدا نشد.");

// The playback settings.
inline const QString kPlaysetAutoSave = QStringLiteral("هر تغییر به‌صورت خودکار ذخیره می‌شود.");
inline const QString kPlaysetSaveFailed = QStringLiteral("ذخیرهٔ تنظیمات ناموفق بود");
// A prefix with its own trailing space: before kPlaysetMedium it gives "✓ متوسط".
inline const QString kChosenMark = QStringLiteral("✓ ");
// The playback settings' groups and their options.
inline const QString kPlaysetQuality = QStringLiteral("کیفیت پخش پیش‌فرض");
// The group and option texts from kPlaysetQuality to kPlaysetDepressed have no keys in
// viewTexts(), so AccountDataTexts.t does not offer them; C++ code has to supply them to a view.
inline const QString kPlaysetSize = QStringLiteral("اندازه زیرنویس");
inline const QString kPlaysetSmall = QStringLiteral("کوچک");
inline const QString kPlaysetMedium = QStringLiteral("متوسط");
inline const QString kPlaysetLarge = QStringLiteral("بزرگ");
inline const QString kPlaysetExtraLarge = QStringLiteral("خیلی بزرگ");
inline const QString kPlaysetColour = QStringLiteral("رنگ زیرنویس");
inline const QString kPlaysetWhite = QStringLiteral("سفید");
inline const QString kPlaysetYellow = QStringLiteral("زرد");
inline const QString kPlaysetCyan = QStringLiteral("نیلی");
inline const QString kPlaysetGreen = QStringLiteral("سبز");
inline const QString kPlaysetBackground = QStringLiteral("رنگ زمینه زیرنویس");
inline const QString kPlaysetNoColour = QStringLiteral("بی‌رنگ");
inline const QString kPlaysetDimDark = QStringLiteral("تیره کم‌رنگ");
inline const QString kPlaysetBlack = QStringLiteral("مشکی");
inline const QString kPlaysetSpacing = QStringLiteral("فاصله زیرنویس از پایین تصویر");
inline const QString kPlaysetDefault = QStringLiteral("پیش‌فرض");
inline const QString kPlaysetLow = QStringLiteral("کم");
inline const QString kPlaysetHigh = QStringLiteral("زیاد");
inline const QString kPlaysetStyle = QStringLiteral("نوع نمایش زیرنویس");
inline const QString kPlaysetPlain = QStringLiteral("ساده");
inline const QString kPlaysetOutline = QStringLiteral("دورخط");
inline const QString kPlaysetShadow = QStringLiteral("سایه");
inline const QString kPlaysetRaised = QStringLiteral("برجسته");
inline const QString kPlaysetDepressed = QStringLiteral("فرورفته");

// The support desk.
inline const QString kOpen = QStringLiteral("باز");
inline const QString kClosed = QStringLiteral("بسته");
inline const QString kTechnical = QStringLiteral("پشتیبانی فنی");
inline const QString kFinancial = QStringLiteral("مالی");
inline const QString kOther = QStringLiteral("سایر");
inline const QString kYourTickets = QStringLiteral("تیکت‌های شما");
// Goes straight after a count, like kListsBadge, and brings the space between them.
inline const QString kTicketsBadge = QStringLiteral(" تیکت");
inline const QString kNoTickets = QStringLiteral("هنوز تیکتی ثبت نشده است.");
inline const QString kFileTicket = QStringLiteral("ثبت تیکت جدید");
inline const QString kPickTicket = QStringLiteral("یک تیکت را انتخاب کنید تا مکالمهٔ آن نمایش داده شود.");
// Ends in "#" with no space, so that the number joins it: 42 gives "شماره #42".
inline const QString kTicketNumber = QStringLiteral("شماره #");
inline const QString kSendReply = QStringLiteral("ارسال پاسخ");
inline const QString kReplyHint = QStringLiteral("پاسخ شما");
inline const QString kTicketClosedText = QStringLiteral("این تیکت بسته شده و امکان پاسخگویی ندارد.");
inline const QString kTicketDetailFailed = QStringLiteral("جزئیات تیکت دریافت نشد.");
inline const QString kReplyFailed = QStringLiteral("پاسخ ارسال نشد؛ دوباره تلاش کنید.");
// The support desk's own confirmation. The new-item dialog confirms a ticket with kTicketFiled, so
// a change of wording may concern both.
inline const QString kTicketMade = QStringLiteral("تیکت ثبت شد.");
inline const QString kTicketSubjectHint = QStringLiteral("عنوان تیکت");
inline const QString kDepartment = QStringLiteral("دپارتمان");
inline const QString kTicketMessageHint = QStringLiteral("متن پیام");
inline const QString kSendTicket = QStringLiteral("ارسال تیکت");
// Asks for both fields at once, so the same text answers a missing subject, a missing message or
// both.
inline const QString kEnterSubjectAndMessage = QStringLiteral("عنوان و متن پیام را وارد کنید.");

// Every text above by a short name, for the views.
[[nodiscard]] QVariantMap viewTexts();

} // namespace tessaro::account_data

namespace tessaro {

// The account data pages' texts for QML: AccountDataTexts.t.<name>.
class AccountDataTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap t READ texts CONSTANT)

public:
    using QObject::QObject;

    // Passes on the one map that viewTexts() keeps, at the cost of a reference count and not of
    // copying every string. CONSTANT is true because that map does not change once built. A
    // misspelt name after t gives undefined in QML, not a build error, so a renamed key has to be
    // searched for in the views.
    [[nodiscard]] QVariantMap texts() const { return account_data::viewTexts(); }
};

} // namespace tessaro
