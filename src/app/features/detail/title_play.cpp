/*
 * Supports one press of play with the trailer's stream, a log line for a failure and a guard that
 * ties a prepared player engine to a scope.
 */
#include "title_play.h"

#include "detail_texts.h"

#include "app/app_services.h"
#include "core/debug/diagnostics_log.h"
#include "core/models/playback/playback_exception.h"
#include "platform/platform_registry.h"
#include "platform/video_player.h"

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
    // A failure without a status code is logged as "null", so the line keeps the same parts.
    const QString status = failure.statusCode() ? QString::number(*failure.statusCode()) : QStringLiteral("null");
    DiagnosticsLog::log(QStringLiteral("play"), QStringLiteral("failed %1 %2: %3").arg(failure.code(), status, failure.message()));
}

PreparedPlayer::PreparedPlayer(AppServices *services)
{
    // Without services or a video output the pointer stays null, and the destructor tests the same
    // pointer, so dropPrepared runs only where prepare was called.
    if (services && services->platform().videoOutput)
        m_players = &services->platform().videoOutput->enginePlayers();
    if (m_players)
        m_players->prepare();
}

PreparedPlayer::~PreparedPlayer()
{
    if (m_players)
        m_players->dropPrepared();
}

} // namespace tessaro::title_page
