// The player's controls: when they show and hide, the keys, play/pause, seeking, the wide form's icon
// buttons and the panels' entries.

#include "features/player/tv_player_screen_state.h"

#include "core/debug/failure_trace.h"
#include "core/tv/tv_focusable_state.h"
#include "features/player/player_choices.h"
#include "features/player/player_texts.h"
#include "features/player/player_keys.h"

#include <QPointer>

#include <algorithm>

namespace tessaro {

namespace {

// Requests started by a key or a button: an engine that refuses one changes nothing.
QCoro::Task<void> unanswered(QCoro::Task<void> request)
{
    // QCoro tasks start running at once, so callers drop the returned task and the request still
    // goes out. The exception has to be caught here because nobody awaits the result.
    try {
        co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"engine request", caught);
    }
}

} // namespace

// Each call restarts the hide timer, so the controls stay for hideMs after the last one, while the
// signal goes out only when they were hidden before. Locked controls neither appear nor restart
// the timer.
void TvPlayerScreenState::showControls()
{
    if (m_locked)
        return;
    m_hideTimer.start(m_limits.hideMs);
    if (!m_controlsVisible) {
        m_controlsVisible = true;
        emit controlsChanged();
    }
}

// Runs when the hide timer fires. It closes an open panel together with the controls, and does so
// even when only the panel is showing.
void TvPlayerScreenState::hideControls()
{
    if (!shown() || (!m_controlsVisible && m_panel == NoPanel))
        return;
    m_controlsVisible = false;
    m_panel = NoPanel;
    emit controlsChanged();
}

// Leaves the hide timer alone, so a caller that opens a panel decides for itself whether the timer
// runs or stops.
void TvPlayerScreenState::setPanel(Panel panel)
{
    if (panel == m_panel)
        return;
    m_panel = panel;
    emit controlsChanged();
}

// m_errorText is optional: having a value at all hides the form, even if that text were empty.
bool TvPlayerScreenState::tvFormShown() const
{
    return !m_wide && m_controlsVisible && !m_locked && m_opened && !m_errorText;
}

void TvPlayerScreenState::setWide(bool wide)
{
    if (wide == m_wide)
        return;
    m_wide = wide;
    emit controlsChanged();
}

void TvPlayerScreenState::back()
{
    // The TV form's choice list closes first; everywhere else back leaves the player.
    if (tvFormShown() && m_panel != NoPanel) {
        setPanel(NoPanel);
        return;
    }
    exit();
}

// Whether this pauses or plays is read once before the request, because isPlaying() may already
// have changed by the time the timer is decided below.
QCoro::Task<void> TvPlayerScreenState::togglePlayback()
{
    if (!m_opened || !m_controller)
        co_return;
    // The page can be destroyed during the await. The pointer then turns null, and the check after
    // the await stops the coroutine before it touches a member.
    QPointer<TvPlayerScreenState> self(this);
    platform::EnginePlayer *engine = m_controller.get();
    const bool pausing = engine->isPlaying();
    try {
        // Two awaits, not one over a choice of tasks: GCC 12 destroys such a temporary twice.
        if (pausing)
            co_await engine->pause();
        else
            co_await engine->play();
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"play pause", caught);
        co_return;
    }
    if (!self || !shown())
        co_return;
    // Starts the hide timer, which a pause then stops. In the opposite order the timer would run
    // on and the controls would vanish while paused.
    showControls();
    // Paused, the controls stay until something shows them again.
    if (pausing)
        m_hideTimer.stop();
}

// Only the lower end is bounded here: at 4 s, a step of -10 gives max(0, -6) = 0. The target comes
// from the position the engine reports at the moment of the call, and a refused seek leaves the
// controls as they were.
QCoro::Task<void> TvPlayerScreenState::seekBy(double seconds)
{
    if (!m_opened || !m_controller)
        co_return;
    QPointer<TvPlayerScreenState> self(this);
    const double target = std::max(0.0, m_controller->position() + seconds);
    try {
        co_await m_controller->seek(target);
    } catch (const std::exception &caught) {
        traceFailure(u"player", u"seek", caught);
        co_return;
    }
    if (!self || !shown())
        co_return;
    showControls();
}

void TvPlayerScreenState::togglePlay()
{
    togglePlayback(); // runs on by itself
}

void TvPlayerScreenState::seekRelative(double seconds)
{
    seekBy(seconds); // runs on by itself
}

// Takes a share of the whole duration: 0.25 of 7200 s seeks to 1800 s. Fractions outside 0..1 are
// clamped, and an unknown duration (0 or less) does nothing, since no target could be worked out.
void TvPlayerScreenState::seekToFraction(double fraction)
{
    if (!m_opened || !m_controller || m_controller->duration() <= 0)
        return;
    unanswered(m_controller->seek(std::clamp(fraction, 0.0, 1.0) * m_controller->duration()));
}

// Returns true when the key was used up here; false leaves it to whoever holds the focus. Repeats
// are refused first, so holding a key down does not pile up seeks or toggles.
bool TvPlayerScreenState::onKey(int key, int modifiers, bool autoRepeat)
{
    if (autoRepeat)
        return false;
    const player::KeyMeaning meaning = player::keyMeaning(key, modifiers);
    // Comes before the m_opened check so that the user can leave while the video is still loading
    // or has failed.
    if (meaning == player::KeyMeaning::Exit) {
        back();
        return true;
    }
    if (!m_opened)
        return false;
    // A key without a meaning of its own still brings the controls back and restarts their timer.
    showControls();
    // An open panel takes its own keys through panelKey(), so here the press only keeps the
    // controls awake.
    if (m_panel != NoPanel)
        return false;
    switch (meaning) {
    case player::KeyMeaning::SeekBack:
        seekBy(-player::kSeekStepSeconds);
        return true;
    case player::KeyMeaning::SeekForward:
        seekBy(player::kSeekStepSeconds);
        return true;
    case player::KeyMeaning::TogglePlay:
        togglePlayback();
        return true;
    case player::KeyMeaning::Play:
        if (m_controller)
            unanswered(m_controller->play());
        return true;
    case player::KeyMeaning::Pause:
        if (m_controller)
            unanswered(m_controller->pause());
        return true;
    case player::KeyMeaning::Activate:
        // Shown controls leave Enter to the focused one.
        if (m_controlsVisible)
            return false;
        togglePlayback();
        return true;
    // Exit has already returned above; it is listed so that the switch names it.
    case player::KeyMeaning::Exit:
    case player::KeyMeaning::Other:
        break;
    }
    return false;
}

// Translates onKey() for a focused button. Releases and activation keys are passed over, so the
// button itself can react to being pressed.
int TvPlayerScreenState::controlKey(int key, int modifiers, int phase)
{
    if (phase == TvFocusableState::KeyUp || TvFocusableState::isActivationKey(key))
        return TvFocusableState::Ignored;
    // A repeat makes onKey() return false, yet the seek keys are still reported as handled below.
    // Holding Left therefore seeks once and does not move the focus either.
    const bool handled = onKey(key, modifiers, phase == TvFocusableState::KeyRepeat);
    const player::KeyMeaning meaning = player::keyMeaning(key, modifiers);
    // Left and Right seek even from a focused button, so they never move the focus; Up and Down do.
    if (handled || meaning == player::KeyMeaning::SeekBack || meaning == player::KeyMeaning::SeekForward)
        return TvFocusableState::Handled;
    return TvFocusableState::Ignored;
}

// Keys for a row of the open panel. Presses and repeats restart the hide timer, so the list stays
// open while the user walks through it; releases do not.
int TvPlayerScreenState::panelKey(int key, int modifiers, int phase)
{
    if (phase == TvFocusableState::KeyUp)
        return TvFocusableState::Ignored;
    showControls();
    if (TvFocusableState::isActivationKey(key))
        return TvFocusableState::Ignored;
    const player::KeyMeaning meaning = player::keyMeaning(key, modifiers);
    if (meaning == player::KeyMeaning::Exit) {
        // Only the first press closes the panel. The repeats of a held key are still swallowed, so
        // they do not travel on as a further back.
        if (phase == TvFocusableState::KeyDown)
            setPanel(NoPanel);
        return TvFocusableState::Handled;
    }
    // Up and Down walk the list; nothing else acts while it is open.
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        return TvFocusableState::Ignored;
    // Swallowed rather than ignored, so Left and Right neither seek nor move the focus out of the
    // list.
    return TvFocusableState::Handled;
}

void TvPlayerScreenState::pressIcon(int icon)
{
    switch (static_cast<Icon>(icon)) {
    case BackwardIcon:
        seekBy(-player::kSeekStepSeconds);
        break;
    case PlayPauseIcon:
        togglePlayback();
        break;
    case ForwardIcon:
        seekBy(player::kSeekStepSeconds);
        break;
    case SpeedIcon:
        // Pressing the icon of the open panel closes it, while pressing another panel's icon
        // switches straight over without closing first.
        setPanel(m_panel == SpeedPanel ? NoPanel : SpeedPanel);
        break;
    case QualityIcon:
        setPanel(m_panel == QualityPanel ? NoPanel : QualityPanel);
        break;
    case SubtitleIcon:
        setPanel(m_panel == SubtitlePanel ? NoPanel : SubtitlePanel);
        break;
    // Both icons flip the same fill flag.
    case ResizeIcon:
    case FullscreenIcon:
        setFill(!m_fill);
        break;
    }
    // The seek and play/pause requests are still on their way: their own ending decides the timer.
    if (m_panel == NoPanel)
        showControls();
    else
        m_hideTimer.stop();
}

// The check relies on NoPanel being the lowest and SpeedPanel the highest value of the enum; a
// panel added after SpeedPanel would be refused. Passing NoPanel closes the panel.
void TvPlayerScreenState::openPanel(int panel)
{
    if (panel < NoPanel || panel > SpeedPanel)
        return;
    setPanel(static_cast<Panel>(panel));
}

void TvPlayerScreenState::closePanel()
{
    setPanel(NoPanel);
}

// Leaves m_controlsVisible as it is. The lock works through showControls(), which then does
// nothing, and tvFormShown(), which then returns false.
void TvPlayerScreenState::lock()
{
    if (m_locked)
        return;
    m_locked = true;
    emit controlsChanged();
}

// Builds the rows of the open panel afresh, each with the action that runs when it is chosen.
// panelEntries() and choosePanelEntry() both call this, so an index from the view means the same
// row as long as the state has not changed.
std::vector<TvPlayerScreenState::PanelEntry> TvPlayerScreenState::desktopPanel() const
{
    std::vector<PanelEntry> entries;
    // Building the rows changes nothing, but their actions call methods that do, so they need a
    // pointer that is not const.
    auto *self = const_cast<TvPlayerScreenState *>(this);
    switch (m_panel) {
    case NoPanel:
        break;
    case QualityPanel: {
        // A stream without a source list still gets one row, its default source.
        const QList<StreamSource> sources = m_stream.sources().isEmpty() ? QList<StreamSource>{m_stream.defaultSource()} : m_stream.sources();
        for (const StreamSource &source : sources) {
            const bool selected = m_currentSource && m_currentSource->id() == source.id();
            // The source is captured by value because the list it comes from ends with this block,
            // before the action can run.
            entries.push_back({source.label(), selected, [self, source] { self->replaceSource(source); }});
        }
        break;
    }
    case SubtitlePanel: {
        // The off row is always index 0. While m_subtitlesOff is set no other row is marked, even
        // if a track is still remembered.
        entries.push_back({player::kSubtitlesOff, m_subtitlesOff, [self] { self->turnOffSubtitles(); }});
        for (const SubtitleTrack &file : player::subtitlesFor(m_stream, m_currentSource)) {
            const bool selected = !m_subtitlesOff && m_externalSubtitle && m_externalSubtitle->url() == file.url();
            entries.push_back({file.label(), selected, [self, file] { self->selectExternalSubtitle(file); }});
        }
        for (const platform::EngineTrack &track : m_embeddedSubtitles) {
            const bool selected = !m_subtitlesOff && m_embeddedSubtitleId == track.id;
            entries.push_back({player::embeddedSubtitleLabel(track), selected, [self, track] { self->selectEmbeddedSubtitle(track); }});
        }
        break;
    }
    case SpeedPanel:
        // The speeds are compared exactly, so a row is marked only when m_rate holds the very
        // value from the table, which is what chooseSpeed() stores.
        for (const double speed : player::kSpeeds)
            entries.push_back({player::speedEntryText(speed), speed == m_rate, [self, speed] { self->chooseSpeed(speed); }});
        break;
    }
    return entries;
}

// Passes on only label and mark; the actions stay in C++, and the view answers with a row index.
QVariantList TvPlayerScreenState::panelEntries() const
{
    QVariantList list;
    for (const PanelEntry &entry : desktopPanel())
        list.append(QVariantMap{{QStringLiteral("label"), entry.label}, {QStringLiteral("selected"), entry.selected}});
    return list;
}

// The index is checked against rows built now, so one left over from a longer list is ignored.
void TvPlayerScreenState::choosePanelEntry(int index)
{
    std::vector<PanelEntry> entries = desktopPanel();
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    // The action may change the panel, and with it the entries: run a copy.
    const std::function<void()> choose = entries[static_cast<std::size_t>(index)].choose;
    choose();
}

// The new speed shows at once, before the engine agrees. Chosen before the video is open, it is
// only stored, and runStartup() hands it to the engine later.
QCoro::Task<void> TvPlayerScreenState::chooseSpeed(double rate)
{
    QPointer<TvPlayerScreenState> self(this);
    const double before = m_rate;
    m_rate = rate;
    emit changed();
    if (m_opened && m_controller) {
        try {
            co_await m_controller->setSpeed(rate);
        } catch (const std::exception &caught) {
            // The comparison protects a newer choice: if 1.5 fails after the user has already
            // picked 2.0, m_rate stays 2.0. A failure also leaves the panel open.
            traceFailure(u"player", u"set speed", caught);
            // The engine plays on at the old speed: the controls say so too.
            if (self && shown() && m_rate == rate) {
                m_rate = before;
                emit changed();
            }
            co_return;
        }
    }
    if (self && shown())
        setPanel(NoPanel);
}

QString TvPlayerScreenState::positionText() const
{
    return player::clockText(position());
}

QString TvPlayerScreenState::durationText() const
{
    return player::clockText(duration());
}

// Both times are cut to whole milliseconds first: 30.5 s of 122 s is 30500 / 122000 = 0.25. A
// duration under one millisecond gives 0, which also avoids dividing by zero.
double TvPlayerScreenState::progress() const
{
    const qint64 durationMs = static_cast<qint64>(duration() * 1000);
    if (durationMs < 1)
        return 0;
    return std::clamp(static_cast<double>(static_cast<qint64>(position() * 1000)) / static_cast<double>(durationMs), 0.0, 1.0);
}

// Uses the same one-millisecond threshold as progress(), so a bar that can be dragged also has a
// usable length.
bool TvPlayerScreenState::seekable() const
{
    return m_opened && static_cast<qint64>(duration() * 1000) >= 1;
}

QString TvPlayerScreenState::speedBadge() const
{
    return player::speedBadgeText(m_rate);
}

QString TvPlayerScreenState::speedPill() const
{
    return player::speedPillText(m_rate);
}

QString TvPlayerScreenState::sourceLabel() const
{
    return m_currentSource ? m_currentSource->label() : QString();
}

// A source with an empty label counts like no source: the stream's own quality text is used
// instead.
QString TvPlayerScreenState::qualityBadge() const
{
    return m_currentSource && !m_currentSource->label().isEmpty() ? m_currentSource->label() : m_stream.quality();
}

// With fewer than two sources there is nothing to choose between.
bool TvPlayerScreenState::qualityPill() const
{
    return m_stream.sources().size() >= 2;
}

// The file subtitles depend on the current source, so this answer can change when the source does.
bool TvPlayerScreenState::subtitlePill() const
{
    return !player::subtitlesFor(m_stream, m_currentSource).isEmpty() || !m_embeddedSubtitles.isEmpty();
}

} // namespace tessaro
