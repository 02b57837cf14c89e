/*
 * Recognises which links point at a chart and turns chart rows into the media items of the archive
 * grid. The archive screen asks the first question before each page request and sends every good
 * chart answer through the conversion.
 */
#include "archive_chart.h"

#include "core/api/json/json_read.h"
#include "core/models/catalog/uri_reference.h"

namespace tessaro::browse {

std::optional<QString> chartKind(const QString &link)
{
    const std::optional<UriReference> uri = UriReference::parse(link);
    if (!uri)
        return std::nullopt;
    const QString path = uri->path().toLower();
    // One closing slash is tolerated and nothing else: "/Top250/" gives "movies", while
    // "/top250/x" falls through to none.
    if (path == u"/top250" || path == u"/top250/")
        return QStringLiteral("movies");
    if (path == u"/toptv" || path == u"/toptv/")
        return QStringLiteral("series");
    if (path == u"/boxoffice" || path == u"/boxoffice/")
        return QStringLiteral("boxoffice");
    return std::nullopt;
}

QList<MediaItem> chartItems(const QList<TopChartEntry> &rows)
{
    QList<MediaItem> items;
    for (const TopChartEntry &row : rows) {
        if (row.postId().isEmpty())
            continue;
        MediaItem::Fields fields;
        fields.id = row.postId();
        fields.title = row.title();
        fields.year = json::integerText(row.release());
        fields.imdbRating = json::realText(row.rating());
        fields.posterUrl = row.posterUrl();
        fields.type = row.itemType();
        items.append(MediaItem(std::move(fields)));
    }
    return items;
}

} // namespace tessaro::browse
