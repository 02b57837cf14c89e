#pragma once

#include "core/models/catalog/media_item.h"

#include <QString>
#include <QStringList>

namespace tessaro::home {

// The failed view's line when the home page could not even be asked for.
inline const QString kLoadFailed = QStringLiteral("خطا در دریافت اطلاعات");

// A rating with one decimal, halves away from zero: 7 gives "7.0", 7.25 gives "7.3".
[[nodiscard]] QString formatRating(double rating);

// Only the ASCII digits of a vote count, grouped in threes from the right with commas: "1.234.567"
// gives "1,234,567"; a text without ASCII digits (Persian digits included) gives an empty text.
[[nodiscard]] QString formatVotes(const QString &votes);

// The hero's pills: the IMDb rating, the vote count and the first two genres, each when it has a value.
[[nodiscard]] QStringList heroPills(const MediaItem &item);

// The line under a row card: the year and the first genre, joined by a spaced middle dot.
[[nodiscard]] QString cardMetaLine(const MediaItem &item);

} // namespace tessaro::home
