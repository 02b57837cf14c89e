#pragma once

#include "core/models/catalog/download_links.h"
#include "core/services/downloads/download_job_item.h"
#include "features/detail/detail_texts.h"

#include <QList>
#include <QString>

namespace tessaro::title_page {

// From this grid width on the episode grid has four columns, else two.
inline constexpr double kWideGridWidth = 850;

// The subtitle type as a label: hard, soft and none by what the lower-cased, trimmed text contains;
// any other text as it came; empty for a blank one.
[[nodiscard]] QString subtitleLabel(const QString &subtitleType);
// A film link's version label: its own version, else dubbed or the main release.
[[nodiscard]] QString filmVersionLabel(const DownloadLink &link);
// A quality group's version label: its own version, else the exclusive encode or the main release.
[[nodiscard]] QString groupVersionLabel(const DownloadQualityGroup &group);
// A link's or group's tone as theme ARGB.
[[nodiscard]] quint32 linkTone(const DownloadLink &link);
[[nodiscard]] quint32 groupTone(const DownloadQualityGroup &group);
// Whether a tone's button label is white rather than dark.
[[nodiscard]] bool lightLabelOn(quint32 tone);
[[nodiscard]] int episodeGridColumns(double gridWidth);
// The text of an episode button.
[[nodiscard]] QString episodeLabel(const DownloadEpisodeLink &episode);
// The link an episode button hands on: the group's facts and the episode's URL, plain colour.
[[nodiscard]] DownloadLink episodeLink(const DownloadQualityGroup &group, const DownloadEpisodeLink &episode);
// One item per episode whose URL is not empty (taken as it came), titled with the episode number.
[[nodiscard]] QList<DownloadJobItem> groupItems(const QString &title, const QString &mediaId,
                                                const DownloadQualityGroup &group);
// The group's trimmed, non-empty URLs, one per line, without a final line feed.
[[nodiscard]] QString groupLinksText(const DownloadQualityGroup &group);
// The key of a quality group's open state: season, colon, index within the season.
[[nodiscard]] QString groupKey(qint64 season, int index);

} // namespace tessaro::title_page
