// The changes made from the panels: another source on a new engine player, the subtitle choices.

#include "features/player/tv_player_screen_state.h"

#include "app/app_services.h"
#include "core/debug/failure_trace.h"
#include "core/widgets/message_bar/message_bars.h"
#include "features/player/player_choices.h"
#include "features/player/player_release.h"
#include "features/player/player_texts.h"

#include <QPointer>

namespace tessaro {

using player::releaseDetached;

// The players one source change holds: the new one until it is swapped in, then the old one until it
// is released. Whoever ends the change early (a retry, the page closing) releases what is left.
struct TvPlayerScreenState::SourceChange {
    std::unique_ptr<platform::EnginePlayer> incoming;
    std::unique_ptr<platform::EnginePlayer> outgoing;
    bool cancelled = false;

    void releaseAll()
    {
        releaseDetached(std::move(incoming));
        releaseDetached(std::move(outgoing));
    }
};

void TvPlayerScreenState::cancelSourceChange()
{
    if (const std::shared_ptr<SourceChange> change = std::exchange(m_change, nullptr)) {
        change->cancelled = true;
        change->releaseAll();
    }
}

QCoro::Task<void> TvPlayerScreenState::replaceSource(StreamSource source)
{
    // One change at a time: a second would note the same old player and release it twice.
    if (!m_opened || !m_controller || m_change)
        co_return;
    const QList<SubtitleTrack> files = player::subtitlesFor(m_stream, source);
    std::optional<SubtitleTrack> subtitle;
    if (m_externalSubtitle) {
        for (const SubtitleTrack &file : files) {
            if (file.lang() == m_externalSubtitle->lang()) {
                subtitle = file;
                break;
            }
        }
    }
    if (!subtitle)
        subtitle = player::preferredSubtitle(files);
    const QString url = source.streamUrl();
    if (url.isEmpty())
        co_return;

    QPointer<TvPlayerScreenState> self(this);
    const double position = m_controller->position();
    const bool wasPlaying = m_controller->isPlaying();
    auto change = std::make_shared<SourceChange>();
    m_change = change;
    emit changed();
    const auto ended = [&self, &change] { return !self || change->cancelled || !self->shown(); };
    const auto fail = [this, &change] {
        change->releaseAll();
        m_change.reset();
        // The error view shows what happened; the sheet would cover it.
        setPanel(NoPanel);
        // An engine report about the new stream already named the cause.
        if (!m_errorText)
            setError(player::kChangeFailed);
        else
            emit changed();
    };

    try {
        change->incoming = players()->createPlayer();
        co_await change->incoming->open(url);
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"open source", caught);
        if (ended()) {
            change->releaseAll();
            co_return;
        }
        // The old player plays on under the error view.
        fail();
        co_return;
    }
    if (ended()) {
        change->releaseAll();
        co_return;
    }

    cancelSubscriptions();
    change->outgoing = std::move(m_controller);
    m_controller = std::move(change->incoming);
    platform::EnginePlayer *engine = m_controller.get();
    m_currentSource = source;
    m_externalSubtitle = subtitle;
    if (!m_subtitlesOff)
        m_embeddedSubtitleId.reset();
    m_embeddedSubtitles.clear();
    m_subtitleApplied = false;
    emit changed();
    listenTo(*engine);
    onTracks(engine, engine->tracks());

    // The engine refuses a seek until the file has loaded: the open request answers before that.
    const bool loaded = co_await waitUntilLoaded(engine);
    if (ended()) {
        change->releaseAll();
        co_return;
    }
    if (!loaded) {
        fail();
        co_return;
    }
    try {
        co_await engine->seek(position);
        if (ended()) {
            change->releaseAll();
            co_return;
        }
        co_await engine->setSpeed(m_rate);
        if (ended()) {
            change->releaseAll();
            co_return;
        }
        if (wasPlaying) {
            co_await engine->play();
            if (ended()) {
                change->releaseAll();
                co_return;
            }
        }
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"start source", caught);
        if (ended()) {
            change->releaseAll();
            co_return;
        }
        // The new player is in use: the old one must not play on beside it.
        fail();
        co_return;
    }

    std::unique_ptr<platform::EnginePlayer> old = std::move(change->outgoing);
    m_change.reset();
    emit changed();
    try {
        co_await old->release();
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"release old source", caught);
    }
    if (!self || !shown())
        co_return;
    setPanel(NoPanel);
}

QCoro::Task<void> TvPlayerScreenState::selectExternalSubtitle(SubtitleTrack file)
{
    if (!m_opened || !m_controller)
        co_return;
    QPointer<TvPlayerScreenState> self(this);
    try {
        co_await m_controller->addSubtitle(file.url(), file.label(), file.lang());
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"add subtitle", caught);
        if (self && shown()) {
            if (MessageBars *bars = services() ? services()->messageBars() : nullptr)
                bars->show(player::kSubtitleFailed);
        }
        co_return;
    }
    if (!self || !shown())
        co_return;
    m_subtitlesOff = false;
    m_externalSubtitle = file;
    m_embeddedSubtitleId.reset();
    m_subtitleApplied = true;
    m_panel = NoPanel;
    emit changed();
    emit controlsChanged();
}

QCoro::Task<void> TvPlayerScreenState::selectEmbeddedSubtitle(platform::EngineTrack track)
{
    if (!m_opened || !m_controller)
        co_return;
    QPointer<TvPlayerScreenState> self(this);
    try {
        co_await m_controller->selectSubtitle(track.id);
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"select subtitle", caught);
        co_return;
    }
    if (!self || !shown())
        co_return;
    m_subtitlesOff = false;
    m_externalSubtitle.reset();
    m_embeddedSubtitleId = track.id;
    m_subtitleApplied = true;
    m_panel = NoPanel;
    emit changed();
    emit controlsChanged();
}

QCoro::Task<void> TvPlayerScreenState::turnOffSubtitles()
{
    if (!m_opened || !m_controller)
        co_return;
    QPointer<TvPlayerScreenState> self(this);
    try {
        co_await m_controller->selectSubtitle(QStringLiteral("no"));
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"subtitles off", caught);
        co_return;
    }
    if (!self || !shown())
        co_return;
    m_subtitlesOff = true;
    m_externalSubtitle.reset();
    m_embeddedSubtitleId.reset();
    m_subtitleApplied = true;
    m_panel = NoPanel;
    emit changed();
    emit controlsChanged();
}

} // namespace tessaro
