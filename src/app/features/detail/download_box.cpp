/*
 * Prepares what the download box shows and hands on: labels, tones, grid columns, and the links
 * and jobs of an episode group. Films come as single links and series as quality groups, so labels
 * and tones exist in two forms, while the tones of both end in one colour table. The functions
 * hold no state.
 */
#include "download_box.h"

#include "core/models/catalog/dubbing.h"
#include "core/theme/theme_tokens.h"
#include "core/utils/text_rules.h"
#include "detail_texts.h"

#include <QStringList>

namespace tessaro::title_page {

QString subtitleLabel(const QString &subtitleType)
{
    // The lowered copy serves only for matching; an unrecognised type is returned below as it
    // came, with its case and spaces.
    const QString lower = trimWs(subtitleType).toLower();
    if (lower.isEmpty())
        return {};
    // Hard is tested first, so a text that names both hard and soft is labelled hard.
    if (lower.contains(u"hard") || lower.contains(u"هارد"))
        return kHardSub;
    if (lower.contains(u"soft") || lower.contains(u"سافت"))
        return kSoftSub;
    if (lower.contains(u"no_sub") || lower.contains(u"nosub"))
        return kNoSubtitle;
    return subtitleType;
}

QString filmVersionLabel(const DownloadLink &link)
{
    // Whitespace alone doesn't count as a version, but a real one is returned untrimmed.
    if (!trimWs(link.version()).isEmpty())
        return link.version();
    return link.isDubbed() ? kDubbed : kMainRelease;
}

QString groupVersionLabel(const DownloadQualityGroup &group)
{
    if (!trimWs(group.version()).isEmpty())
        return group.version();
    // Lower-casing makes the match ignore case, and the name may stand anywhere in the encoder
    // text.
    if (group.encoder().toLower().contains(u"tessaro"))
        return kOwnEncode;
    return kMainRelease;
}

namespace {

quint32 toneColour(DownloadTone tone)
{
    switch (tone) {
    case DownloadTone::Dubbed:
        return theme::kDownloadDubbed;
    case DownloadTone::NoSubtitle:
        return theme::kDownloadNoSubtitle;
    case DownloadTone::HardSubtitle:
        return theme::kDownloadHardSubtitle;
    case DownloadTone::OwnEncode:
        return theme::kDownloadOwnEncode;
    case DownloadTone::Plain:
        break;
    }
    // Reached for Plain and for any value outside the cases, so there is a colour for every input.
    return theme::kDownloadPlain;
}

} // namespace

quint32 linkTone(const DownloadLink &link)
{
    return toneColour(
        resolveDownloadTone(link.color(), link.dubbed(), link.encoder(), link.subtitleType(), link.version()));
}

quint32 groupTone(const DownloadQualityGroup &group)
{
    return toneColour(
        resolveDownloadTone(group.color(), group.dubbed(), group.encoder(), group.subtitleType(), group.version()));
}

bool lightLabelOn(quint32 tone)
{
    // Compares the colour, not the kind of tone: another tone given the same theme value would get
    // the light label too.
    return tone == theme::kDownloadHardSubtitle;
}

int episodeGridColumns(double gridWidth)
{
    // The limit itself counts as wide: 850 gives four columns, 849 two.
    return gridWidth >= kWideGridWidth ? 4 : 2;
}

QString episodeLabel(const DownloadEpisodeLink &episode)
{
    return episode.title().isEmpty() ? kEpisodePrefix + QString::number(episode.episode()) : episode.title();
}

DownloadLink episodeLink(const DownloadQualityGroup &group, const DownloadEpisodeLink &episode)
{
    DownloadLink::Fields fields;
    fields.quality = group.quality();
    fields.version = group.version();
    fields.size = group.size();
    fields.encoder = group.encoder();
    // Subtitle type, colour and dubbing are fixed here, not copied from the group.
    fields.subtitleType = QString();
    fields.color = DownloadLink::defaultColor();
    fields.dubbed = false;
    fields.url = episode.url();
    return DownloadLink(std::move(fields));
}

QList<DownloadJobItem> groupItems(const QString &title, const QString &mediaId, const DownloadQualityGroup &group)
{
    QList<DownloadJobItem> items;
    for (const DownloadEpisodeLink &episode : group.episodes()) {
        // Only a truly empty URL is skipped here; groupLinksText trims before it tests.
        if (episode.url().isEmpty())
            continue;
        DownloadJobItem item;
        item.url = episode.url();
        item.title = title + kEpisodeTitleInfix + QString::number(episode.episode());
        item.quality = group.quality();
        item.size = group.size();
        item.mediaId = mediaId;
        // The function is given no season, so the item carries 0.
        item.season = 0;
        item.episode = int(episode.episode());
        items.append(item);
    }
    return items;
}

QString groupLinksText(const DownloadQualityGroup &group)
{
    QStringList urls;
    for (const DownloadEpisodeLink &episode : group.episodes()) {
        const QString url = trimWs(episode.url());
        if (!url.isEmpty())
            urls.append(url);
    }
    return urls.join(u'\n');
}

QString groupKey(qint64 season, int index)
{
    // The colon keeps pairs apart that would otherwise run together: 1 and 11 give "1:11", 11 and
    // 1 give "11:1".
    return QString::number(season) + u':' + QString::number(index);
}

} // namespace tessaro::title_page
