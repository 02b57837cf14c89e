/*
 * Takes one video from start-up to release: it reads the settings and resume position, opens an
 * engine player, waits for the media, then seeks, sets the speed and plays. The engine's streams
 * report back through listeners that update the state, save progress and hold the wake lock. The
 * page can close, a retry can begin or the player can be replaced during a wait, so code after a
 * co_await checks for that before touching members or the engine. The stream and content id have
 * to be set before start(), which acts only once. Leaving through exit() saves progress, and the
 * destructor gives up the player.
 */
#include "features/player/tv_player_screen_state.h"

#include "app/app_services.h"
#include "core/debug/diagnostics_log.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "features/player/player_choices.h"
#include "features/player/player_limits.h"
#include "features/player/player_release.h"
#include "features/player/player_texts.h"
#include "features/player/player_wake.h"
#include "platform/platform_registry.h"
#include "platform/video_controller.h"

#include <QCoroSignal>
#include <QDateTime>
#include <QUrl>

#include <stdexcept>

namespace tessaro {

namespace {

const QString kTag = QStringLiteral("player");

// Progress saves run on by themselves; their failures change nothing.
QCoro::Task<void> saveDetached(QCoro::Task<void> saving)
{
    try {
        co_await std::move(saving);
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"save progress", caught);
    }
}

QCoro::Task<void> ignoreFailure(QCoro::Task<void> request)
{
    // Callers may drop this task or await it. retryPlayback() awaits it, and since no exception
    // comes out, a failed release does not stop the restart.
    try {
        co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"request", caught);
    }
}

} // namespace

TvPlayerScreenState::TvPlayerScreenState(QObject *parent)
    : ScreenState(parent)
{
    // Single shot, so the controls hide once after the last restart instead of the timer firing
    // again and again.
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &TvPlayerScreenState::hideControls);
    // A list view rebuilds its rows on every change of its model: only a real change is announced.
    const auto entriesMayChange = [this] {
        QVariantList entries = panelEntries();
        if (entries == m_entries)
            return;
        m_entries = std::move(entries);
        emit panelEntriesChanged();
    };
    // Both signals can alter the rows: changed() follows a new speed or track list,
    // controlsChanged() a panel opening or closing.
    connect(this, &TvPlayerScreenState::changed, this, entriesMayChange);
    connect(this, &TvPlayerScreenState::controlsChanged, this, entriesMayChange);
}

TvPlayerScreenState::~TvPlayerScreenState()
{
    m_hideTimer.stop();
    // Nothing here is awaited: the page is going.
    cancelSourceChange();
    if (m_controller) {
        // exit() has already saved, so progress is saved here only when the page goes away without
        // it.
        if (!m_exited)
            saveProgress();
        // Must come before the player is handed over, because the cancel functions call the player
        // through a plain pointer.
        cancelSubscriptions();
        player::releaseDetached(std::move(m_controller));
    }
    m_exited = true;
    setWakeLock(false);
    wakeWaiters();
}

// A variant that holds no PlayerStream yields a default-constructed one, not an error.
void TvPlayerScreenState::setStream(const QVariant &stream)
{
    m_stream = stream.value<PlayerStream>();
    emit streamChanged();
}

// A null id becomes the empty string, which switches off both resuming and saving progress.
void TvPlayerScreenState::setContentId(const QVariant &contentId)
{
    m_contentId = contentId.isNull() ? QString() : contentId.toString();
    emit streamChanged();
}

// Both values are stored before the signal, so a listener never sees the new stream with the old
// id.
void TvPlayerScreenState::setStream(PlayerStream stream, QString contentId)
{
    m_stream = std::move(stream);
    m_contentId = std::move(contentId);
    emit streamChanged();
}

// A factory set on this object wins over the platform's. With neither, the exception travels
// through runStartup() to initController(), which shows the load error.
platform::EnginePlayerFactory *TvPlayerScreenState::players() const
{
    if (m_players)
        return m_players;
    if (services() && services()->platform().videoOutput)
        return &services()->platform().videoOutput->enginePlayers();
    throw platform::VideoError("no media engine");
}

void TvPlayerScreenState::setFill(bool fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    emit changed();
}

QObject *TvPlayerScreenState::videoSource() const
{
    return m_controller ? m_controller->videoSource() : nullptr;
}

bool TvPlayerScreenState::playing() const
{
    return m_controller && m_controller->isPlaying();
}

// Reads 0 while there is no player, as duration() does, so the clocks and the progress need no
// check of their own.
double TvPlayerScreenState::position() const
{
    return m_controller ? m_controller->position() : 0;
}

double TvPlayerScreenState::duration() const
{
    return m_controller ? m_controller->duration() : 0;
}

QString TvPlayerScreenState::subtitleText() const
{
    return m_controller ? subtitle::displayText(m_controller->subtitleText(), m_controller->secondarySubtitleText()) : QString();
}

QVariantList TvPlayerScreenState::subtitleShadows() const
{
    QVariantList list;
    for (const SubtitleShadow &shadow : style().shadows)
        list.append(QVariantMap{{QStringLiteral("x"), shadow.dx}, {QStringLiteral("y"), shadow.dy}, {QStringLiteral("blur"), shadow.blur}});
    return list;
}

// The text is stored before the waiters wake, because waitUntilLoaded() looks at it to decide
// whether to go on waiting.
void TvPlayerScreenState::setError(const QString &text)
{
    m_errorText = text;
    wakeWaiters();
    emit changed();
}

void TvPlayerScreenState::start()
{
    // Sets the flag and tests its old value in one step, so a second call neither restarts the
    // timer nor begins another start-up.
    if (std::exchange(m_started, true))
        return;
    m_hideTimer.start(m_limits.hideMs);
    initController(); // runs on by itself
}

QCoro::Task<void> TvPlayerScreenState::initController()
{
    QPointer<TvPlayerScreenState> self(this);
    // Each start-up gets its own number. If the first runs as 1 and a retry moves the counter on,
    // a late failure of the first no longer matches and is only traced.
    const quint64 generation = ++m_generation;
    try {
        co_await runStartup(generation);
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"start up", caught);
        // A start-up that a retry or the page's closing ended says nothing.
        if (self && self->shown() && self->m_generation == generation)
            self->setError(player::kVideoLoadFailed);
    }
}

QCoro::Task<void> TvPlayerScreenState::runStartup(quint64 generation)
{
    QPointer<TvPlayerScreenState> self(this);
    ContentRepository *repo = repository();
    // Both start before either is awaited; each has its own limit from now.
    QCoro::Task<UserPlayset> settings = player::valueWithin(repo->playset(), m_limits.settingsMs, UserPlayset());
    // Without a content id there is nothing to look up, so a task that gives 0 at once takes the
    // place of the request.
    QCoro::Task<qint64> resume = m_contentId.isEmpty()
        ? []() -> QCoro::Task<qint64> { co_return 0; }()
        : player::valueWithin(repo->resumePosition(m_contentId, m_stream.season(), m_stream.episode()), m_limits.settingsMs, qint64(0));
    UserPlayset playset = co_await std::move(settings);
    const qint64 resumeAt = co_await std::move(resume);
    // A newer start-up (a retry) owns the engine player from here.
    if (!self || !shown() || m_generation != generation)
        co_return;
    m_playset = playset;
    m_resumeAtMs = resumeAt;
    emit changed();
    DiagnosticsLog::log(kTag, QStringLiteral("prepared quality=%1 resumeAt=%2").arg(m_playset.quality()).arg(m_resumeAtMs));

    // The source follows the quality in the settings, and the subtitle list follows the source, so
    // the order of these lines matters. If no source is found, the stream's own address is used.
    m_currentSource = player::preferredSource(m_stream, m_playset.quality());
    m_externalSubtitle = player::preferredSubtitle(player::subtitlesFor(m_stream, m_currentSource));
    const QString url = m_currentSource ? m_currentSource->streamUrl() : m_stream.streamUrl();
    if (url.isEmpty()) {
        setError(player::kNoPlayLink);
        co_return;
    }

    if (m_controller) {
        // Never drop a player without releasing it.
        cancelSubscriptions();
        player::releaseDetached(std::move(m_controller));
    }
    m_controller = players()->createPlayer();
    // A plain pointer kept across the waits below. It may dangle after any of them, so
    // current(engine) is asked before the engine is used again.
    platform::EnginePlayer *engine = m_controller.get();
    emit changed();
    // Listening begins before the open request, so errors and tracks reported while it runs are
    // not missed.
    listenTo(*engine);

    co_await engine->setNetworkTimeout(20);
    if (!self || !shown() || !current(engine))
        co_return;
    DiagnosticsLog::log(kTag, QStringLiteral("open %1 sources=%2 resumeAt=%3")
                                  .arg(DiagnosticsLog::safeUrl(url))
                                  .arg(m_stream.sources().size())
                                  .arg(m_resumeAtMs));
    co_await engine->open(url);
    if (!self || !shown() || !current(engine))
        co_return;
    // From here keys, ticks and progress saves take effect; until now they were turned away by
    // this flag.
    m_opened = true;
    emit changed();

    const bool loaded = co_await waitUntilLoaded(engine);
    if (!self || !shown() || !current(engine))
        co_return;
    DiagnosticsLog::log(kTag, loaded ? QStringLiteral("loaded duration=") + player::durationText(engine->duration())
                                     : QStringLiteral("load timeout/error: ") + (m_errorText ? *m_errorText : QStringLiteral("null")));
    if (!loaded) {
        // A report already named the cause; a wait that ended otherwise was a time-out.
        if (!m_errorText)
            setError(player::kLoadTimeout);
        co_return;
    }
    // Handles tracks the engine already knows. If the stream has reported the same list before,
    // m_subtitleApplied prevents a second selection.
    onTracks(engine, engine->tracks());
    const qint64 durationMs = static_cast<qint64>(engine->duration() * 1000);
    // Resumes only inside the video: a saved 90000 ms in a video of 60000 ms is ignored and it
    // plays from the beginning. The same happens when the duration is still 0.
    if (m_resumeAtMs > 0 && m_resumeAtMs < durationMs) {
        co_await engine->seek(static_cast<double>(m_resumeAtMs) / 1000.0);
        if (!self || !shown() || !current(engine))
            co_return;
    }
    // Applies a speed chosen while the video was loading. This and the seek come before play(), so
    // playback does not begin at the wrong place or speed.
    co_await engine->setSpeed(m_rate);
    if (!self || !shown() || !current(engine))
        co_return;
    co_await engine->play();
    if (!self || !shown() || !current(engine))
        co_return;
    emit changed();
}

// Returns true once the media is known, and false on a time-out, an error or a page or player that
// is gone. The caller tells these apart by checking the page and engine first and m_errorText
// after.
QCoro::Task<bool> TvPlayerScreenState::waitUntilLoaded(platform::EnginePlayer *engine)
{
    QPointer<TvPlayerScreenState> self(this);
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + m_limits.loadLimitMs;
    while (self && shown() && current(engine) && !m_errorText) {
        // Either sign is enough, so a stream that reports no duration counts as loaded once its
        // picture has a width.
        if (engine->duration() > 0 || engine->videoWidth() > 0)
            co_return true;
        if (QDateTime::currentMSecsSinceEpoch() >= deadline)
            co_return false;
        // The coroutine owns the wake object and m_waiters holds only a weak reference. It is
        // registered before the await, so wakeWaiters() can end the pause early instead of leaving
        // it to the poll interval.
        auto wake = std::make_shared<player::PlayerWake>(m_limits.loadPollMs);
        m_waiters.push_back(wake);
        co_await qCoro(wake.get(), &player::PlayerWake::woke);
    }
    co_return false;
}

void TvPlayerScreenState::wakeWaiters()
{
    std::vector<std::weak_ptr<player::PlayerWake>> waiters;
    // The list is emptied first because a woken coroutine may loop and register a new wake, which
    // would change the vector being walked.
    waiters.swap(m_waiters);
    for (const auto &waiter : waiters) {
        // Waits that already ended by themselves have destroyed their wake object; lock() gives
        // null for them and they are skipped.
        if (const auto wake = waiter.lock())
            wake->wake();
    }
}

void TvPlayerScreenState::listenTo(platform::EnginePlayer &engine)
{
    platform::EnginePlayer *player = &engine;
    // The reported value is ignored and the engine is read directly, so one generic lambda serves
    // streams of different types. The captured pointer lets the handler recognise reports from a
    // player that has been replaced.
    const auto tick = [this, player](const auto &) { onVideoTick(player); };
    const auto positionId = engine.positionStream.listen(tick);
    const auto durationId = engine.durationStream.listen(tick);
    // The wake lock is settled before the tick goes out.
    const auto playingId = engine.playingStream.listen([this, player](bool playing) {
        onPlaying(player, playing);
        onVideoTick(player);
    });
    const auto videoId = engine.videoParamsStream.listen(tick);
    const auto tracksId = engine.tracksStream.listen([this, player](const QList<platform::EngineTrack> &tracks) { onTracks(player, tracks); });
    const auto errorId = engine.errorStream.listen([this, player](const QString &report) { onError(player, report); });
    const auto bufferingId = engine.bufferingStream.listen([this, player](bool buffering) { onBuffering(player, buffering); });
    const auto subtitleId = engine.subtitleTextStream.listen([this, player](bool) {
        if (current(player))
            emit subtitleChanged();
    });
    // These functions hold the plain player pointer, so cancelSubscriptions() has to run before
    // the player is released.
    m_subscriptions.push_back([player, positionId] { player->positionStream.cancel(positionId); });
    m_subscriptions.push_back([player, durationId] { player->durationStream.cancel(durationId); });
    m_subscriptions.push_back([player, playingId] { player->playingStream.cancel(playingId); });
    m_subscriptions.push_back([player, videoId] { player->videoParamsStream.cancel(videoId); });
    m_subscriptions.push_back([player, tracksId] { player->tracksStream.cancel(tracksId); });
    m_subscriptions.push_back([player, errorId] { player->errorStream.cancel(errorId); });
    m_subscriptions.push_back([player, bufferingId] { player->bufferingStream.cancel(bufferingId); });
    m_subscriptions.push_back([player, subtitleId] { player->subtitleTextStream.cancel(subtitleId); });
}

void TvPlayerScreenState::cancelSubscriptions()
{
    std::vector<std::function<void()>> subscriptions;
    // Swapped out first, so a second call finds an empty list and cancels nothing twice.
    subscriptions.swap(m_subscriptions);
    for (const auto &cancel : subscriptions)
        cancel();
}

// Keeps the embedded track list current and, once per player, picks the subtitle: off if the user
// chose so, otherwise a subtitle file, otherwise a preferred embedded track.
void TvPlayerScreenState::onTracks(platform::EnginePlayer *engine, const QList<platform::EngineTrack> &tracks)
{
    if (!shown() || !current(engine))
        return;
    const QList<platform::EngineTrack> embedded = player::embeddedSubtitles(tracks);
    bool differs = embedded.size() != m_embeddedSubtitles.size();
    // Only ids and their order are compared, so a list that differs in other details is not
    // announced.
    for (qsizetype index = 0; !differs && index < embedded.size(); ++index)
        differs = embedded[index].id != m_embeddedSubtitles[index].id;
    if (differs) {
        m_embeddedSubtitles = embedded;
        emit changed();
    }
    if (m_subtitleApplied)
        return;
    if (m_subtitlesOff) {
        // In each branch the flag is set before the request, so a track report caused by the
        // request cannot start another selection.
        m_subtitleApplied = true;
        ignoreFailure(engine->selectSubtitle(QStringLiteral("no")));
        return;
    }
    if (!m_externalSubtitle) {
        const auto chosen = player::preferredEmbedded(embedded);
        // The flag stays unset here, so a later report with a suitable track can still be used.
        if (!chosen)
            return;
        m_embeddedSubtitleId = chosen->id;
        m_subtitleApplied = true;
        ignoreFailure(engine->selectSubtitle(chosen->id));
        return;
    }
    m_subtitleApplied = true;
    ignoreFailure(engine->addSubtitle(m_externalSubtitle->url(), m_externalSubtitle->label(), m_externalSubtitle->lang()));
}

void TvPlayerScreenState::onVideoTick(platform::EnginePlayer *engine)
{
    if (!shown() || !m_opened || !current(engine))
        return;
    if (engine->isPlaying()) {
        // Whole tens of seconds: 9.9 s is bucket 0 and saves nothing, 10.2 s is bucket 1 and
        // saves, 19.9 s is still 1, and 20 s saves again. Only a bucket above the last saved one
        // counts, so frequent ticks do not each cause a save.
        const qint64 bucket = static_cast<qint64>(engine->position()) / 10;
        if (bucket > 0 && bucket > m_lastSavedBucket) {
            m_lastSavedBucket = bucket;
            saveProgress();
        }
    }
    // Sent while paused too, so a seek during a pause still moves the displayed position.
    emit tick();
}

// Logging comes before the check, so a late report from a replaced player is still recorded but
// does not touch the error shown.
void TvPlayerScreenState::onError(platform::EnginePlayer *engine, const QString &report)
{
    // The report may carry the stream's signed address: only its masked form is logged.
    DiagnosticsLog::log(kTag, QStringLiteral("mpv error: ") + DiagnosticsLog::clip(player::maskUrls(report), 300));
    if (!shown() || !current(engine))
        return;
    // Bounded, should an engine keep reporting while it plays on.
    m_errorReports = (m_errorReports.isEmpty() ? report : m_errorReports + u'\n' + report).right(4096);
    // The description is made from all the reports kept so far, so a later line can add to or
    // change what an earlier one suggested. The cut above keeps the newest 4096 characters.
    setError(player::describePlayerError(m_errorReports));
}

void TvPlayerScreenState::onBuffering(platform::EnginePlayer *engine, bool buffering)
{
    if (!shown() || !current(engine) || buffering == m_buffering)
        return;
    m_buffering = buffering;
    emit changed();
}

// Without the check, a late report from a replaced player could drop the lock while the new one
// plays.
void TvPlayerScreenState::onPlaying(platform::EnginePlayer *engine, bool playing)
{
    if (current(engine))
        setWakeLock(playing && m_opened && shown());
}

// m_wakeLockHeld remembers the last state passed on, so repeated calls do not reach the platform.
// It stays unchanged when there is no wake lock to switch.
void TvPlayerScreenState::setWakeLock(bool enabled)
{
    if (enabled == m_wakeLockHeld)
        return;
    platform::WakeLock *lock = services() ? services()->platform().wakeLock : nullptr;
    if (!lock)
        return;
    m_wakeLockHeld = enabled;
    lock->setEnabled(enabled);
}

void TvPlayerScreenState::saveProgress()
{
    if (!m_opened || !m_controller || m_contentId.isEmpty())
        return;
    ContentRepository *repo = nullptr;
    // The destructor calls this method, and an exception leaving a destructor would end the
    // program. Without a repository the save is simply skipped.
    try {
        repo = repository();
    } catch (const std::logic_error &) {
        return;
    }
    // Read now: the engine player may be gone by the time the save runs.
    const double positionMs = static_cast<double>(static_cast<qint64>(m_controller->position() * 1000));
    // The inner cast drops fractions of a millisecond: 61.2345 s becomes 61234.
    const double durationMs = static_cast<double>(static_cast<qint64>(m_controller->duration() * 1000));
    saveDetached(repo->saveProgress(m_contentId, m_stream.season(), m_stream.episode(), m_stream.title(), m_stream.posterUrl(), positionMs,
                                    durationMs));
}

void TvPlayerScreenState::retry()
{
    retryPlayback(); // runs on by itself
}

QCoro::Task<void> TvPlayerScreenState::retryPlayback()
{
    // A second press while one runs would release the same player twice and start two players.
    if (m_retrying)
        co_return;
    m_retrying = true;
    // Raised before the release is awaited, so a start-up still running sees at its next
    // generation check that it has been replaced.
    ++m_generation;
    QPointer<TvPlayerScreenState> self(this);
    // A source change still running would swap or release players under the new start-up.
    cancelSourceChange();
    cancelSubscriptions();
    if (m_controller) {
        // Moving the player out leaves m_controller null during the release, and changed() lets
        // the view let go of the video source before the player goes.
        std::unique_ptr<platform::EnginePlayer> player = std::move(m_controller);
        setWakeLock(false);
        wakeWaiters();
        emit changed();
        // Awaited, unlike the detached releases elsewhere, so the new player is not created until
        // this release has ended or failed.
        co_await ignoreFailure(player->release());
    }
    if (!self)
        co_return;
    if (!shown()) {
        m_retrying = false;
        co_return;
    }
    // Clears what belonged to the old player. The chosen speed and subtitles being off are the
    // user's choices and stay, and the start-up works out source and resume position again.
    m_opened = false;
    m_buffering = false;
    m_errorText.reset();
    m_errorReports.clear();
    m_embeddedSubtitles.clear();
    m_embeddedSubtitleId.reset();
    // The new player has no subtitle selected yet, so onTracks() must be allowed to choose again.
    m_subtitleApplied = false;
    emit changed();
    // Busy until the new start-up has ended, so a second press cannot start another beside it.
    co_await initController();
    if (self)
        m_retrying = false;
}

void TvPlayerScreenState::openExternally()
{
    // The same choice of address as in runStartup(), so the other application gets the link that
    // was tried here.
    const QString url = m_currentSource ? m_currentSource->streamUrl() : m_stream.streamUrl();
    if (!player::mayOpenExternally(url))
        return;
    if (platform::UrlOpener *opener = services() ? services()->platform().urlOpener : nullptr)
        opener->openUrl(QUrl(url));
}

// Saves, marks the page as left and asks to be closed. The player is not released here; the
// destructor does that, and m_exited keeps it from saving a second time.
void TvPlayerScreenState::exit()
{
    if (m_exited)
        return;
    saveProgress();
    m_exited = true;
    setWakeLock(false);
    wakeWaiters();
    emit exitRequested();
}

// Pauses only a video that is playing; one still loading or already paused gets no request, and
// the player stays open.
void TvPlayerScreenState::windowHidden()
{
    if (m_controller && m_opened && m_controller->isPlaying())
        ignoreFailure(m_controller->pause());
}

} // namespace tessaro
