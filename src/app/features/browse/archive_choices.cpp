/*
 * Supplies the archive's sort and rating menus, the chip texts made from them, one common scale
 * for both chip rows, and the conversion between range texts and numbers. For the scale, each
 * label is measured, the widths are added up per row, and the tighter row decides. The menus are
 * built on first use and shared by reference from then on.
 */
#include "archive_choices.h"

#include "browse_texts.h"
#include "core/api/json/json_read.h"
#include "core/theme/font_family.h"
#include "core/utils/text_rules.h"

#include <QFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tessaro::browse {

namespace {

constexpr double kChipGap = 7;
constexpr double kRowPadding = 20;

double sum(const QList<double> &values)
{
    double total = 0;
    for (double value : values)
        total += value;
    return total;
}

// How far `width` stretches a row of chips whose widths add up to `natural`.
double fit(const QList<double> &widths, double width)
{
    const double natural = sum(widths);
    // A row without any width sets no limit: 1.2 is the largest scale allowed, and returning here
    // keeps the division below from dividing by zero.
    if (natural <= 0)
        return 1.2;
    // Gaps and padding keep their size at every scale, so only the rest is shared among the chips.
    // Widths of 100, 100 and 200 on a page of 434 leave 434 - 4 - 34 = 396, a scale of 0.99.
    const double gaps = (double(widths.size()) - 1) * kChipGap + kRowPadding;
    return (width - 4 - gaps) / natural;
}

} // namespace

const QList<Choice> &sortChoices()
{
    // The newest order has to stay in front, because sortLabel falls back to the first entry.
    static const QList<Choice> choices = {
        {QStringLiteral("new"), kSortNewest},
        {QStringLiteral("modified"), kSortModified},
        {QStringLiteral("release"), kSortRelease},
        {QStringLiteral("imdbRate"), kImdbTooltip},
        {QStringLiteral("imdbVotes"), kSortImdbVotes},
        {QStringLiteral("tessaroRate"), kSortServiceRate},
    };
    return choices;
}

const QList<Choice> &minimumImdbChoices()
{
    static const QList<Choice> choices = {
        {QString(), kAllRatings},
        {QStringLiteral("7"), kSevenAndAbove},
        {QStringLiteral("8"), kEightAndAbove},
        {QStringLiteral("9"), kNineAndAbove},
    };
    return choices;
}

QString sortLabel(const QString &value)
{
    for (const Choice &choice : sortChoices()) {
        if (choice.value == value)
            return choice.label;
    }
    return sortChoices().first().label;
}

QString sortChipText(const QString &sort)
{
    return kSortChipPrefix + sortLabel(sort);
}

QString imdbChipText(const QString &minimumImdb)
{
    // The value itself goes into the text, so a minimum outside the menu is still shown as it is.
    return kImdbChipPrefix + (minimumImdb.isEmpty() ? kAllRatings : minimumImdb + kAndAbove);
}

double naturalWidth(const QString &label, double horizontalSpacing)
{
    QFont font(theme::drawnFontFamily());
    font.setPixelSize(13);
    font.setBold(true);
    QTextLayout layout(label, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Stays 0 when the layout yields no line; the result is then just the spacing and the border.
    double width = 0;
    if (line.isValid()) {
        // A line is laid out only once it has a width; this one is wide enough never to wrap.
        line.setLineWidth(1e6);
        width = line.naturalTextWidth();
    }
    layout.endLayout();
    return width + 2 * horizontalSpacing + 2;
}

double chipScale(const QList<double> &categoryWidths, const QList<double> &filterWidths, double width)
{
    // The scale is 1 at a page width of 1368. A width of 1600 gives about 1.17, and the bounds
    // take over below about 1231 and above about 1642.
    const double base = std::clamp(width / 1368, 0.9, 1.2);
    // A crowded row can pull the scale below 0.9, but a roomy one cannot lift it above the base.
    // At the floor of 0.62 a row may be wider than the page.
    const double scale = std::min({base, fit(categoryWidths, width), fit(filterWidths, width)});
    return std::clamp(scale, 0.62, 1.2);
}

double chipScale(const QStringList &categoryLabels, const QStringList &filterLabels, double width)
{
    QList<double> categories;
    for (const QString &label : categoryLabels)
        categories.append(naturalWidth(label, kCategorySpacing));
    QList<double> filters;
    for (const QString &label : filterLabels)
        filters.append(naturalWidth(label, kFilterSpacing));
    return chipScale(categories, filters, width);
}

std::optional<Ranges> readRanges(const QString &fromYear, const QString &toYear, const QString &fromRating,
                                 const QString &toRating)
{
    // Cleared by either lambda when a text is present but not a number. A blank text leaves it
    // alone, since it only means an open bound.
    bool readable = true;
    const auto year = [&readable](const QString &text) -> std::optional<qint64> {
        const QString trimmed = trimWs(text);
        if (trimmed.isEmpty())
            return std::nullopt;
        std::optional<qint64> value = json::integerText(trimmed);
        readable = readable && value.has_value();
        return value;
    };
    const auto rating = [&readable](const QString &text) -> std::optional<double> {
        const QString trimmed = trimWs(text);
        if (trimmed.isEmpty())
            return std::nullopt;
        std::optional<double> value = json::realText(trimmed);
        readable = readable && value.has_value();
        return value;
    };
    Ranges ranges{year(fromYear), year(toYear), rating(fromRating), rating(toRating)};
    if (!readable)
        return std::nullopt;
    if (ranges.fromYear && ranges.toYear && *ranges.toYear < *ranges.fromYear)
        return std::nullopt;
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // refused as well. Equal bounds such as 7 and 7 pass.
    if (ranges.fromRating && ranges.toRating && !(*ranges.fromRating <= *ranges.toRating))
        return std::nullopt;
    for (const std::optional<double> &bound : {ranges.fromRating, ranges.toRating}) {
        if (bound && !(*bound >= 0 && *bound <= 10))
            return std::nullopt;
    }
    return ranges;
}

QString yearText(std::optional<qint64> year)
{
    return year ? QString::number(*year) : QString();
}

QString ratingText(std::optional<double> rating)
{
    return rating ? json::textForm(json::Json(*rating)) : QString();
}

} // namespace tessaro::browse
