/*
 * Converts Gregorian dates to Jalali ones and writes them with Persian digits. formatNumeric hands
 * the date fields to toJalali, which turns them into one running day count and then peels off
 * 33-year cycles, 4-year groups, single years and months.
 */
#include "core/utils/jalali_date.h"

#include "core/utils/text_rules.h"

namespace tessaro {

namespace {

constexpr char16_t kPersianZero = u'\u06F0';

// Floor division keeps the arithmetic right for years before 1, where the operands turn negative.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    // C++ division truncates toward zero: -1 / 4 gives 0, and this lowers it to -1.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

qint64 floorMod(qint64 a, qint64 b)
{
    return a - floorDiv(a, b) * b;
}

} // namespace

std::array<int, 3> JalaliDate::toJalali(int gregorianYear, int gregorianMonth, int gregorianDay)
{
    static constexpr int daysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const qint64 gy = gregorianYear;
    // From March on, the year's own leap day counts too, so the leap terms look one year ahead.
    const qint64 gy2 = gregorianMonth > 2 ? gy + 1 : gy;
    // qBound keeps the table index in range for a bad month.
    qint64 days = 355666 + 365 * gy + floorDiv(gy2 + 3, 4) - floorDiv(gy2 + 99, 100) + floorDiv(gy2 + 399, 400)
        + gregorianDay + daysBeforeMonth[qBound(1, gregorianMonth, 12) - 1];
    qint64 jy = -1595 + 33 * floorDiv(days, 12053); // 12053 days make one 33-year cycle
    days = floorMod(days, 12053);
    jy += 4 * floorDiv(days, 1461);
    days = floorMod(days, 1461);
    // The first year of a group has 366 days, 0 to 365; day 366 thus becomes day 0 of the second.
    if (days > 365) {
        jy += floorDiv(days - 1, 365);
        days = floorMod(days - 1, 365);
    }
    const bool firstHalf = days < 186; // the first six months have 31 days, the next five 30
    const qint64 month = firstHalf ? 1 + days / 31 : 7 + (days - 186) / 30;
    const qint64 day = firstHalf ? 1 + days % 31 : 1 + (days - 186) % 30;
    return {int(jy), int(month), int(day)};
}

QString JalaliDate::formatNumeric(const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    if (!date.isValid())
        return {};
    const auto [year, month, day] = toJalali(date.year(), date.month(), date.day());
    const auto twoDigits = [](int n) { return persianDigits(n).rightJustified(2, QChar(kPersianZero)); };
    return persianDigits(year) + u'/' + twoDigits(month) + u'/' + twoDigits(day);
}

} // namespace tessaro
