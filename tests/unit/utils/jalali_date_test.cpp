#include "core/utils/jalali_date.h"

#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

#include <QCalendar>
#include <QRegularExpression>
#include <QTimeZone>

using tessaro::JalaliDate;

namespace {

QDateTime at(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0));
}

TEST(JalaliDate, FormatsKnownDatesInPersianDigits)
{
    const std::vector<std::pair<QDateTime, const char16_t *>> cases = {
        {at(2024, 3, 20), u"۱۴۰۳/۰۱/۰۱"},  // new year's day
        {at(2025, 1, 1), u"۱۴۰۳/۱۰/۱۲"},
        {at(2024, 9, 21), u"۱۴۰۳/۰۶/۳۱"},  // a 31st day
        {at(2000, 2, 29), u"۱۳۷۸/۱۲/۱۰"},
        {at(2025, 3, 20), u"۱۴۰۳/۱۲/۳۰"},  // the leap day of 1403
        {at(2024, 3, 19), u"۱۴۰۲/۱۲/۲۹"},
        {at(1979, 2, 11), u"۱۳۵۷/۱۱/۲۲"},
        {at(1, 1, 1), u"-۶۲۱/۱۰/۱۱"},      // before the era: the minus sign passes through
    };
    for (const auto &[dateTime, expected] : cases)
        EXPECT_EQ(JalaliDate::formatNumeric(dateTime), utf16(expected)) << dateTime.toString(Qt::ISODate).toStdString();
}

TEST(JalaliDate, TakesTheFieldsWithoutTimeZoneConversion)
{
    // 00:30 on 20 March at +03:30 is still 19 March in UTC; the value's own fields decide.
    const QDateTime tehran(QDate(2024, 3, 20), QTime(0, 30), QTimeZone(12600));
    EXPECT_EQ(JalaliDate::formatNumeric(tehran), QStringLiteral("۱۴۰۳/۰۱/۰۱"));
    EXPECT_EQ(JalaliDate::formatNumeric(tehran.toUTC()), QStringLiteral("۱۴۰۲/۱۲/۲۹"));
    const QDateTime utcLate(QDate(2024, 3, 19), QTime(23, 59), Qt::UTC);
    EXPECT_EQ(JalaliDate::formatNumeric(utcLate), QStringLiteral("۱۴۰۲/۱۲/۲۹"));
}

TEST(JalaliDate, InvalidValueGivesEmptyText)
{
    EXPECT_EQ(JalaliDate::formatNumeric(QDateTime()), QString());
}

// Qt's own Jalali calendar uses another leap rule, which agrees with the 33-year arithmetic from March 1898 up to
// March 2058; inside that span every day must match it.
TEST(JalaliDate, AgreesWithQtCalendarEveryDayFrom1900To2057)
{
    const QCalendar jalali(QCalendar::System::Jalali);
    const QRegularExpression shape(QStringLiteral("^[۰-۹]{4}/[۰-۹]{2}/[۰-۹]{2}$"));
    for (QDate day(1900, 1, 1); day <= QDate(2057, 12, 31); day = day.addDays(1)) {
        const std::array<int, 3> expected = {day.year(jalali), day.month(jalali), day.day(jalali)};
        ASSERT_EQ(JalaliDate::toJalali(day.year(), day.month(), day.day()), expected) << day.toString(Qt::ISODate).toStdString();
        ASSERT_TRUE(shape.match(JalaliDate::formatNumeric(QDateTime(day, QTime()))).hasMatch()) << day.toString(Qt::ISODate).toStdString();
    }
}

TEST(JalaliDate, KeepsTheArithmeticRuleWhereQtDiffers)
{
    using Date = std::array<int, 3>;
    EXPECT_EQ(JalaliDate::toJalali(2058, 3, 20), (Date{1436, 12, 30})); // Qt: 1437/01/01
    EXPECT_EQ(JalaliDate::toJalali(2058, 3, 21), (Date{1437, 1, 1}));
    EXPECT_EQ(JalaliDate::toJalali(1898, 3, 20), (Date{1276, 12, 30})); // Qt: 1276/12/29
}

} // namespace
