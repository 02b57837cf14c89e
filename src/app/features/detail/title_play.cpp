#include "title_play.h"

#include "detail_texts.h"

#include "core/debug/diagnostics_log.h"
#include "core/models/playback/playback_exception.h"

namespace tessaro::title_page {

PlayerStream trailerStream(const MediaDetail &detail)
{
    PlayerStream::Fields fields;
    fields.streamUrl = detail.trailerPlayUrl();
    fields.quality = kTrailer;
    fields.title = detail.item().title() + kTrailerTitleSuffix;
    return PlayerStream(std::move(fields));
}

void logPlayFailure(const PlaybackException &failure)
{
    const QString status = failure.statusCode() ? QString::number(*failure.statusCode()) : QStringLiteral("null");
    DiagnosticsLog::log(QStringLiteral("play"), QStringLiteral("failed %1 %2: %3").arg(failure.code(), status, failure.message()));
}

} // namespace tessaro::title_page
