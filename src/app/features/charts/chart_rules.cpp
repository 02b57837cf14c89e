/*
 * Turns chart rows into display texts and title cards, and picks a chart's texts by kind and its
 * column count by width. The number helpers hand back text they cannot read unchanged, so it still
 * shows. meta and itemOf both format the running time with runtime, which keeps the chips and the
 * title card in agreement.
 */
#include "chart_rules.h"

#include "charts_texts.h"

#include "core/api/json/json_read.h"
#include "core/utils/rating_format.h"

namespace tessaro::charts {

QString votes(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char(','));
    const std::optional<qint64> value = json::integerText(digits);
    if (!value)
        return text;
    // Millions are tested first because they also exceed 999. The limit applies to the exact
    // count: 999,999 still gets a K, 1,000,000 the first M.
    if (*value > 999999)
        return formatRating(double(*value) / 1000000.0) + QLatin1Char('M');
    if (*value > 999)
        return formatRating(double(*value) / 1000.0) + QLatin1Char('K');
    return text;
}

QString runtime(const QString &text)
{
    const std::optional<qint64> minutes = json::integerText(text);
    // A negative running time is no duration: shown as the service wrote it.
    if (!minutes || *minutes < 0)
        return text;
    // Both parts are written even when zero: 59 gives "0h 59m" and 120 gives "2h 0m".
    return QString::number(*minutes / 60) + QStringLiteral("h ") + QString::number(*minutes % 60) + QLatin1Char('m');
}

QStringList meta(const TopChartEntry &entry)
{
    QStringList chips;
    if (!entry.extra().isEmpty())
        chips.append(entry.extra());
    if (!entry.runtime().isEmpty())
        chips.append(runtime(entry.runtime()));
    if (!entry.release().isEmpty())
        chips.append(entry.release());
    return chips;
}

MediaItem itemOf(const TopChartEntry &entry)
{
    MediaItem::Fields fields;
    fields.id = entry.postId();
    fields.title = entry.title();
    fields.year = json::integerText(entry.release());
    fields.imdbRating = json::realText(entry.rating());
    fields.posterUrl = entry.posterUrl();
    fields.backdropUrl = entry.posterUrl();
    fields.type = entry.itemType();
    fields.duration = runtime(entry.runtime());
    // Passed on as written, without the shortening that votes does.
    fields.imdbVotes = entry.votes();
    return MediaItem(std::move(fields));
}

QString chartTitle(const QString &kind)
{
    if (kind == u"boxoffice")
        return kBoxOfficeTitle;
    if (kind == u"series")
        return kSeriesTitle;
    return kMoviesTitle;
}

QString chartSubtitle(const QString &kind)
{
    if (kind == u"boxoffice")
        return kBoxOfficeSubtitle;
    if (kind == u"series")
        return kSeriesSubtitle;
    return kMoviesSubtitle;
}

int chartColumns(double width)
{
    // The widest limit comes first: 1040 gives three columns, 1039 gives two, 679 gives one.
    if (width >= 1040)
        return 3;
    if (width >= 680)
        return 2;
    return 1;
}

} // namespace tessaro::charts
