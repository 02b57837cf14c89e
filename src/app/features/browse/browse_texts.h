/*
 * Holds the fixed browsing texts twice: as constants for C++ code and as read-only properties of a
 * QML singleton. Each property reads a member initialised from the constant of the same name, so
 * the wording is changed in one place and both sides follow. A new text for the views needs all
 * three: the constant, the property and the member. The sort orders and the stepped rating labels
 * have no property of their own, since the archive screen hands them over inside its menus.
 */
#pragma once

#include "core/widgets/shared_texts.h"

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro::browse {

// The fixed texts of the poster grids, the search tab, the live search and the archive.
inline const QString kNothingFound = QStringLiteral("موردی یافت نشد");
// Failed archive pages do not use this text; they carry kArchiveFailed.
inline const QString kLoadFailed = QStringLiteral("خطا در دریافت اطلاعات");

inline const QString kSearchPlaceholder = QStringLiteral("جستجو...");
inline const QString kSearching = QStringLiteral("در حال جستجو...");
inline const QString kResults = QStringLiteral("نتایج");
inline const QString kSpaceKey = QStringLiteral("فاصله");
inline const QString kBackspaceKey = QStringLiteral("⌫");
// This label and the next are each written in the script of the language they name.
inline const QString kToEnglish = QStringLiteral("EN");
inline const QString kToPersian = QStringLiteral("فا");

inline const QString kLiveSearchTitle = QStringLiteral("جستجوی زنده");
inline const QString kLiveSearchHint = QStringLiteral("نام فیلم، سریال، بازیگر...");
// Some words here and below contain a zero-width non-joiner. It has to survive editing, because
// without it the neighbouring letters join and the word takes a wrong shape.
inline const QString kNoResult = QStringLiteral("نتیجه‌ای یافت نشد.");
// The limit of two characters is part of the wording, with a Persian digit, so the text does not
// follow a change of the limit in code.
inline const QString kTooShort = QStringLiteral("حداقل ۲ کاراکتر وارد کنید.");

inline const QString kBack = QStringLiteral("برگشت");
inline const QString kArchiveLoading = QStringLiteral("در حال بارگذاری آرشیو...");
// Takes over the shared wording, so a change to the shared text changes the archive's error as
// well.
inline const QString kArchiveFailed = shared::kServerUnreachable;
inline const QString kTryAgain = QStringLiteral("تلاش دوباره");
inline const QString kLoadingMore = QStringLiteral("در حال بارگذاری موارد بیشتر...");
inline const QString kAllShown = QStringLiteral("همهٔ نتایج نمایش داده شد.");

// The filter bar and the advanced sheet. The first category chip keeps the service's blank spelling.
inline const QString kCategoriesChip = QStringLiteral("نوع: دسته بندی ها");
// Measured as the second chip of the category row, so a longer wording can shrink the chips of
// both rows.
inline const QString kAllChip = QStringLiteral("همه");
inline const QString kSortTooltip = QStringLiteral("مرتب‌سازی");
// The current label is appended directly, so the closing colon and space are needed to keep the
// two apart.
inline const QString kSortChipPrefix = QStringLiteral("مرتب‌سازی: ");
// Also the label of the "imdbRate" entry in the sort menu; a new wording shows up in that menu and
// in the sort chip.
inline const QString kImdbTooltip = QStringLiteral("امتیاز IMDb");
inline const QString kImdbChipPrefix = QStringLiteral("امتیاز IMDb: ");
// Follows the bare number in the chip text, hence the leading space.
inline const QString kAndAbove = QStringLiteral(" به بالا");
// Used in two places: as the menu entry with the empty value and as the chip text while no minimum
// is set.
inline const QString kAllRatings = QStringLiteral("همه امتیازها");
// This text and the next complete the filter row that is measured for the chip scale, after the
// sort and IMDb chips.
inline const QString kAdvancedFilter = QStringLiteral("فیلتر پیشرفته");
inline const QString kClearAll = QStringLiteral("حذف همه فیلترها");
// The genre chips are made from the service's movie genres alone, which agrees with this wording.
inline const QString kFilmGenre = QStringLiteral("ژانر فیلم");
inline const QString kCountry = QStringLiteral("کشور");
inline const QString kYearRange = QStringLiteral("بازهٔ سال انتشار");
// Either end of a range may stay blank, which leaves that side open.
inline const QString kFromYear = QStringLiteral("از سال");
inline const QString kToYear = QStringLiteral("تا سال");
inline const QString kRatingRange = QStringLiteral("بازهٔ امتیاز IMDb");
inline const QString kFromRating = QStringLiteral("از امتیاز");
inline const QString kToRating = QStringLiteral("تا امتیاز");
inline const QString kApply = QStringLiteral("اعمال فیلتر");
// One message covers every refusal of readRanges: a text that is not a number, a range that runs
// backwards, and a rating outside 0 to 10.
inline const QString kRangeInvalid = QStringLiteral("بازهٔ سال یا امتیاز معتبر نیست");

// The sort orders and the lowest IMDb ratings the archive offers.
inline const QString kSortNewest = QStringLiteral("جدیدترین");
// Wording only: requests carry the values paired with these labels in sortChoices, so a label can
// change without changing a request.
inline const QString kSortModified = QStringLiteral("تازه‌ترین تغییرات");
inline const QString kSortRelease = QStringLiteral("سال انتشار");
inline const QString kSortImdbVotes = QStringLiteral("تعداد رأی IMDb");
inline const QString kSortServiceRate = QStringLiteral("امتیاز Tessaro");
// The Persian digits are for display; the menu pairs these labels with the values "7", "8" and
// "9". A further step needs a label here and an entry in minimumImdbChoices.
inline const QString kSevenAndAbove = QStringLiteral("۷ به بالا");
inline const QString kEightAndAbove = QStringLiteral("۸ به بالا");
inline const QString kNineAndAbove = QStringLiteral("۹ به بالا");

} // namespace tessaro::browse

namespace tessaro {

// The browsing texts for the views.
class BrowseTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString nothingFound MEMBER m_nothingFound CONSTANT)
    Q_PROPERTY(QString loadFailed MEMBER m_loadFailed CONSTANT)
    Q_PROPERTY(QString searchPlaceholder MEMBER m_searchPlaceholder CONSTANT)
    Q_PROPERTY(QString searching MEMBER m_searching CONSTANT)
    Q_PROPERTY(QString results MEMBER m_results CONSTANT)
    Q_PROPERTY(QString spaceKey MEMBER m_spaceKey CONSTANT)
    Q_PROPERTY(QString backspaceKey MEMBER m_backspaceKey CONSTANT)
    Q_PROPERTY(QString toEnglish MEMBER m_toEnglish CONSTANT)
    Q_PROPERTY(QString toPersian MEMBER m_toPersian CONSTANT)
    Q_PROPERTY(QString liveSearchTitle MEMBER m_liveSearchTitle CONSTANT)
    Q_PROPERTY(QString liveSearchHint MEMBER m_liveSearchHint CONSTANT)
    Q_PROPERTY(QString noResult MEMBER m_noResult CONSTANT)
    Q_PROPERTY(QString tooShort MEMBER m_tooShort CONSTANT)
    Q_PROPERTY(QString back MEMBER m_back CONSTANT)
    Q_PROPERTY(QString archiveLoading MEMBER m_archiveLoading CONSTANT)
    Q_PROPERTY(QString archiveFailed MEMBER m_archiveFailed CONSTANT)
    Q_PROPERTY(QString tryAgain MEMBER m_tryAgain CONSTANT)
    Q_PROPERTY(QString loadingMore MEMBER m_loadingMore CONSTANT)
    Q_PROPERTY(QString allShown MEMBER m_allShown CONSTANT)
    Q_PROPERTY(QString categoriesChip MEMBER m_categoriesChip CONSTANT)
    Q_PROPERTY(QString allChip MEMBER m_allChip CONSTANT)
    Q_PROPERTY(QString sortTooltip MEMBER m_sortTooltip CONSTANT)
    Q_PROPERTY(QString sortChipPrefix MEMBER m_sortChipPrefix CONSTANT)
    Q_PROPERTY(QString imdbTooltip MEMBER m_imdbTooltip CONSTANT)
    Q_PROPERTY(QString imdbChipPrefix MEMBER m_imdbChipPrefix CONSTANT)
    Q_PROPERTY(QString andAbove MEMBER m_andAbove CONSTANT)
    Q_PROPERTY(QString allRatings MEMBER m_allRatings CONSTANT)
    Q_PROPERTY(QString advancedFilter MEMBER m_advancedFilter CONSTANT)
    Q_PROPERTY(QString clearAll MEMBER m_clearAll CONSTANT)
    Q_PROPERTY(QString filmGenre MEMBER m_filmGenre CONSTANT)
    Q_PROPERTY(QString country MEMBER m_country CONSTANT)
    Q_PROPERTY(QString yearRange MEMBER m_yearRange CONSTANT)
    Q_PROPERTY(QString fromYear MEMBER m_fromYear CONSTANT)
    Q_PROPERTY(QString toYear MEMBER m_toYear CONSTANT)
    Q_PROPERTY(QString ratingRange MEMBER m_ratingRange CONSTANT)
    Q_PROPERTY(QString fromRating MEMBER m_fromRating CONSTANT)
    Q_PROPERTY(QString toRating MEMBER m_toRating CONSTANT)
    Q_PROPERTY(QString apply MEMBER m_apply CONSTANT)
    Q_PROPERTY(QString rangeInvalid MEMBER m_rangeInvalid CONSTANT)

public:
    using QObject::QObject;

private:
    // The default initialisers fill the members on construction. CONSTANT makes the properties
    // read-only and without a change signal, so a member altered later would not reach bindings
    // that have already been evaluated.
    QString m_nothingFound = browse::kNothingFound;
    QString m_loadFailed = browse::kLoadFailed;
    QString m_searchPlaceholder = browse::kSearchPlaceholder;
    QString m_searching = browse::kSearching;
    QString m_results = browse::kResults;
    QString m_spaceKey = browse::kSpaceKey;
    QString m_backspaceKey = browse::kBackspaceKey;
    QString m_toEnglish = browse::kToEnglish;
    QString m_toPersian = browse::kToPersian;
    QString m_liveSearchTitle = browse::kLiveSearchTitle;
    QString m_liveSearchHint = browse::kLiveSearchHint;
    QString m_noResult = browse::kNoResult;
    QString m_tooShort = browse::kTooShort;
    QString m_back = browse::kBack;
    QString m_archiveLoading = browse::kArchiveLoading;
    // The archive screen stores the same constant as its error, so a view gets equal wording from
    // either source.
    QString m_archiveFailed = browse::kArchiveFailed;
    QString m_tryAgain = browse::kTryAgain;
    QString m_loadingMore = browse::kLoadingMore;
    QString m_allShown = browse::kAllShown;
    QString m_categoriesChip = browse::kCategoriesChip;
    QString m_allChip = browse::kAllChip;
    QString m_sortTooltip = browse::kSortTooltip;
    // Only the bare prefix. The finished chip text, prefix and label together, comes from
    // sortChipText.
    QString m_sortChipPrefix = browse::kSortChipPrefix;
    QString m_imdbTooltip = browse::kImdbTooltip;
    QString m_imdbChipPrefix = browse::kImdbChipPrefix;
    QString m_andAbove = browse::kAndAbove;
    QString m_allRatings = browse::kAllRatings;
    QString m_advancedFilter = browse::kAdvancedFilter;
    QString m_clearAll = browse::kClearAll;
    QString m_filmGenre = browse::kFilmGenre;
    QString m_country = browse::kCountry;
    QString m_yearRange = browse::kYearRange;
    QString m_fromYear = browse::kFromYear;
    QString m_toYear = browse::kToYear;
    QString m_ratingRange = browse::kRatingRange;
    QString m_fromRating = browse::kFromRating;
    QString m_toRating = browse::kToRating;
    QString m_apply = browse::kApply;
    // The same wording applyRanges puts in the message bar when it refuses the typed ranges.
    QString m_rangeInvalid = browse::kRangeInvalid;
};

} // namespace tessaro
