/*
 * Checks that a rating prints with one decimal and that ties round upward.
 */
#include "core/utils/rating_format.h"

#include "test_text.h"

#include <gtest/gtest.h>

namespace {

using tessaro::formatRating;

TEST(RatingFormatting, OneDecimalWithHalvesAwayFromZero)
{
    EXPECT_EQ(formatRating(7), QStringLiteral("7.0"));
    // An exact tie in binary; half-to-even would print 7.2.
    EXPECT_EQ(formatRating(7.25), QStringLiteral("7.3"));
    EXPECT_EQ(formatRating(8.75), QStringLiteral("8.8"));
    EXPECT_EQ(formatRating(9.96), QStringLiteral("10.0"));
}

} // namespace
