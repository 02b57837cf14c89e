#pragma once

#include "core/models/playback/artist_entry.h"

#include <QList>
#include <QString>

namespace tessaro::people {

struct FilterChoice {
    QString value;
    QString label;
};

// The two filters of the directory and their choices, "any" first.
enum class ArtistFilter { Career, Gender };
[[nodiscard]] const QList<FilterChoice> &filterChoices(ArtistFilter filter);
// The button's label for the current value; a value outside the table reads as the last choice.
[[nodiscard]] QString filterLabel(ArtistFilter filter, const QString &value);
[[nodiscard]] QString filterHeading(ArtistFilter filter);

// What tells two directory rows apart: the term id when there is one, else the id. The two kinds never
// meet, so term id 12 and id "12" are different artists.
[[nodiscard]] QString entryKey(const ArtistEntry &entry);
// The name the archive is searched for: the English name, else the Persian one.
[[nodiscard]] QString searchName(const ArtistEntry &entry);
// The profession line of a tile: each comma shown as a spaced bullet.
[[nodiscard]] QString professionText(const QString &career);

// Tiles are stretched to fill the row but never wider than this.
inline constexpr double kTileMaxWidth = 210;
inline constexpr double kTileHeight = 218;
inline constexpr double kTileGap = 10;
// The fewest columns that keep tiles at most kTileMaxWidth wide in a row `width` wide; at least one.
[[nodiscard]] int tileColumns(double width);

} // namespace tessaro::people
