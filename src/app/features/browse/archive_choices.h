#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro::browse {

// One entry of a filter menu: the value the service gets and the label shown.
struct Choice {
    QString value;
    QString label;
};

// The sort orders in menu order.
[[nodiscard]] const QList<Choice> &sortChoices();
// The minimum-IMDb menu; the empty value filters nothing.
[[nodiscard]] const QList<Choice> &minimumImdbChoices();

// The label of a sort value; a value outside the menu reads as the newest order.
[[nodiscard]] QString sortLabel(const QString &value);
[[nodiscard]] QString sortChipText(const QString &sort);
[[nodiscard]] QString imdbChipText(const QString &minimumImdb);

// Inner spacing of the chips of each row, before scaling.
inline constexpr double kCategorySpacing = 10;
inline constexpr double kFilterSpacing = 14;

// A chip's width at scale 1: the label on one line in the application font at 13 px bold, the inner
// spacing on both sides and its 2-pixel border. Needs a GUI application.
[[nodiscard]] double naturalWidth(const QString &label, double horizontalSpacing);

// The one scale of both chip rows for a page `width` wide, from the chips' natural widths per row.
[[nodiscard]] double chipScale(const QList<double> &categoryWidths, const QList<double> &filterWidths, double width);
[[nodiscard]] double chipScale(const QStringList &categoryLabels, const QStringList &filterLabels, double width);

// The advanced sheet's ranges, each bound optional.
struct Ranges {
    std::optional<qint64> fromYear;
    std::optional<qint64> toYear;
    std::optional<double> fromRating;
    std::optional<double> toRating;

    friend bool operator==(const Ranges &, const Ranges &) = default;
};

// The four field texts read in the C locale (years as integers, ratings as decimals); none when a text
// is neither blank nor a number, when a range runs backwards or a rating lies outside 0 … 10.
[[nodiscard]] std::optional<Ranges> readRanges(const QString &fromYear, const QString &toYear,
                                               const QString &fromRating, const QString &toRating);

// What a range field shows for a bound: a year in decimal, a rating in its shortest exact form with at
// least one decimal ("7.0", "7.5"); empty for none.
[[nodiscard]] QString yearText(std::optional<qint64> year);
[[nodiscard]] QString ratingText(std::optional<double> rating);

} // namespace tessaro::browse
