#include "title_play.h"

#include "detail_texts.h"

namespace tessaro::title_page {

bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

PlayerStream trailerStream(const MediaDetail &detail)
{
    PlayerStream::Fields fields;
    fields.streamUrl = detail.trailerPlayUrl();
    fields.quality = kTrailerQuality;
    fields.title = detail.item().title() + kTrailerTitleSuffix;
    return PlayerStream(std::move(fields));
}

} // namespace tessaro::title_page
