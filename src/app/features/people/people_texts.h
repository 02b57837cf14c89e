/*
 * Keeps the wording of the artists directory and the artist page in one place, as inline constants
 * that C++ code reads directly. A QML singleton hands part of them to the views: each of its
 * members starts as a copy of one constant, and a property exposes that member under a QML name.
 * The properties are CONSTANT and have no change signal, so a text must have its final value when
 * the singleton is built. A new text for QML therefore needs a constant, a member and a property.
 */
#pragma once

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro::people {

// The artists directory.
inline const QString kSearchHint = QStringLiteral("جستجوی هنرمند");
inline const QString kCareerHeading = QStringLiteral("نوع هنرمند");
inline const QString kGenderHeading = QStringLiteral("جنسیت هنرمند");
inline const QString kDirectoryFailed = QStringLiteral("دریافت هنرمندان ناموفق بود.");
inline const QString kDirectoryLoading = QStringLiteral("در حال بارگذاری هنرمندان…");
// Ends in three full stops, while kDirectoryLoading ends in the single ellipsis character; code
// that compares these texts must match the exact form.
inline const QString kDirectoryLoadingMore = QStringLiteral("در حال بارگیری بیشتر...");
inline const QString kDirectoryMore = QStringLiteral("نمایش هنرمندان بیشتر");

// The artist page.
inline const QString kProfileLoading = QStringLiteral("در حال بارگذاری اطلاعات هنرمند…");
inline const QString kNoProfile = QStringLiteral("اطلاعات هنرمند دریافت نشد");
inline const QString kTryAgain = QStringLiteral("تلاش دوباره");
inline const QString kShowWorksArchive = QStringLiteral("نمایش آرشیو آثار");
inline const QString kBack = QStringLiteral("برگشت");
inline const QString kProfession = QStringLiteral("حرفه");
inline const QString kBirthDate = QStringLiteral("تاریخ تولد");
inline const QString kBirthPlace = QStringLiteral("محل تولد");
inline const QString kAge = QStringLiteral("سن");
inline const QString kDeathDate = QStringLiteral("تاریخ درگذشت");
// Serves as the gender filter's first choice too, so a new wording here also changes that filter.
inline const QString kGender = QStringLiteral("جنسیت");
// A zero-width non-joiner stands between the two halves of the word; without it the letters would
// join and the word would be misspelt.
inline const QString kBiography = QStringLiteral("زندگی‌نامه");
inline const QString kWorks = QStringLiteral("آثار هنرمند");
inline const QString kShowArchive = QStringLiteral("نمایش آرشیو");
// Says that no works are registered, which is an empty answer; a failed request has its own text
// in kWorksFailed.
inline const QString kNoWorks = QStringLiteral("هنوز فیلم یا سریالی از این هنرمند در Tessaro ثبت نشده است.");
// Holds both the failure and the call to try again, so it needs no separate retry label beside it.
inline const QString kWorksFailed = QStringLiteral("بارگذاری آثار ناموفق بود. تلاش دوباره");
inline const QString kWorksLoading = QStringLiteral("در حال بارگذاری آثار…");
inline const QString kMoreWorks = QStringLiteral("نمایش آثار بیشتر");
// The trailing space is part of the text, so a name can be appended directly.
inline const QString kArtistArchivePrefix = QStringLiteral("آرشیو بازیگر: ");
// The Persian comma with its space: joining kActor and kWriter with it gives "بازیگر، نویسنده".
inline const QString kListSeparator = QStringLiteral("، ");

// The artists' filters; the gender filter's first choice is kGender.
inline const QString kCareerAny = QStringLiteral("نوع");
inline const QString kActor = QStringLiteral("بازیگر");
inline const QString kDirector = QStringLiteral("کارگردان");
inline const QString kWriter = QStringLiteral("نویسنده");
inline const QString kMale = QStringLiteral("مرد");
inline const QString kFemale = QStringLiteral("زن");

} // namespace tessaro::people

namespace tessaro {

// The texts of the artists directory and the artist page for the views.
class PeopleTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString searchHint MEMBER m_searchHint CONSTANT)
    Q_PROPERTY(QString profileLoading MEMBER m_profileLoading CONSTANT)
    Q_PROPERTY(QString noProfile MEMBER m_noProfile CONSTANT)
    Q_PROPERTY(QString tryAgain MEMBER m_tryAgain CONSTANT)
    Q_PROPERTY(QString showWorksArchive MEMBER m_showWorksArchive CONSTANT)
    Q_PROPERTY(QString back MEMBER m_back CONSTANT)
    Q_PROPERTY(QString biography MEMBER m_biography CONSTANT)
    Q_PROPERTY(QString works MEMBER m_works CONSTANT)
    Q_PROPERTY(QString showArchive MEMBER m_showArchive CONSTANT)
    Q_PROPERTY(QString noWorks MEMBER m_noWorks CONSTANT)

public:
    using QObject::QObject;

private:
    // The class lives in tessaro and the constants in tessaro::people, hence the people:: prefix.
    // The MEMBER properties read these fields directly, without getters.
    QString m_searchHint = people::kSearchHint;
    QString m_profileLoading = people::kProfileLoading;
    QString m_noProfile = people::kNoProfile;
    QString m_tryAgain = people::kTryAgain;
    QString m_showWorksArchive = people::kShowWorksArchive;
    QString m_back = people::kBack;
    QString m_biography = people::kBiography;
    QString m_works = people::kWorks;
    QString m_showArchive = people::kShowArchive;
    QString m_noWorks = people::kNoWorks;
};

} // namespace tessaro
