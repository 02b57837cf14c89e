#pragma once

#include <QDateTime>
#include <QString>

#include <array>

namespace tessaro {

// Dates the client formats itself, in the Jalali (Solar Hijri) calendar with Persian digits.
class JalaliDate {
public:
    // year/month/day in Persian digits, month and day filled to two digits with the Persian zero. The fields are
    // taken as the value holds them, without any time-zone conversion. An invalid value gives the empty text.
    static QString formatNumeric(const QDateTime &dateTime);

    // The Jalali {year, month, day} of a Gregorian date (month 1 to 12).
    static std::array<int, 3> toJalali(int gregorianYear, int gregorianMonth, int gregorianDay);
};

} // namespace tessaro
