#pragma once

#include <QString>

namespace tessaro {

// A rating with one decimal, halves away from zero: 7 gives "7.0", 7.25 gives "7.3".
[[nodiscard]] QString formatRating(double rating);

} // namespace tessaro
