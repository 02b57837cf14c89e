/*
 * Builds the card-only detail and decides how a trailer opens. trailerNeedsBrowser judges the
 * address trailerPlayUrl returns, so both agree on which trailer is meant.
 */
#include "core/models/catalog/media_detail.h"

#include "core/models/catalog/media_url_resolver.h"
#include "core/utils/text_rules.h"

#include <QUrl>

namespace tessaro {

namespace {

// Sites whose trailer links are pages, never files; sub-domains match too.
constexpr const char *kVideoSharingHosts[] = {"youtube.com", "youtu.be", "vimeo.com", "aparat.com"};
constexpr const char *kMediaFileExtensions[] = {".mp4", ".mkv", ".webm", ".m3u8", ".mov", ".avi", ".ts"};

} // namespace

MediaDetail MediaDetail::aroundItem(MediaItem item)
{
    Fields fields;
    fields.item = std::move(item);
    return MediaDetail(std::move(fields));
}

QString MediaDetail::trailerPlayUrl() const
{
    // Trimmed before the choice, so a file address of blanks falls back to the trailer page.
    const QString file = trimWs(m_fields.trailerFileUrl);
    return MediaUrlResolver::resolveWebUrl(file.isEmpty() ? trimWs(m_fields.trailerUrl) : file);
}

bool MediaDetail::trailerNeedsBrowser() const
{
    const QUrl url(trailerPlayUrl());
    const QString host = url.host().toLower();
    // With no playable address there is nothing to open in a browser.
    if (host.isEmpty())
        return false;
    for (const char *sharingHost : kVideoSharingHosts) {
        if (host.contains(QLatin1String(sharingHost)))
            return true;
    }
    // The path leaves out the query, so "/a.MP4?x=1" still ends in ".mp4" once lower-cased.
    const QString path = url.path(QUrl::FullyEncoded).toLower();
    for (const char *extension : kMediaFileExtensions) {
        if (path.endsWith(QLatin1String(extension)))
            return false;
    }
    return true;
}

} // namespace tessaro
