/*
 * Rounds a rating to tenths before printing it with one decimal.
 */
#include "core/utils/rating_format.h"

#include <cmath>

namespace tessaro {

QString formatRating(double rating)
{
    return QString::number(std::round(rating * 10) / 10, 'f', 1);
}

} // namespace tessaro
