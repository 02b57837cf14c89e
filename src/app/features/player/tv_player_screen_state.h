#pragma once

#include "app/screen_state.h"
#include "core/models/playback/player_stream.h"
#include "core/models/playback/user_playset.h"
#include "features/player/subtitle_style.h"
#include "platform/engine_player.h"

#include <QColor>
#include <QCoroTask>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

class ContentRepository;

namespace player {
class PlayerWake;
}

// The full-screen player: reads the playback settings and the resume point, picks a source and a
// subtitle, drives one engine player, and saves the viewing progress while playing and on leaving.
// The view shows the loading, video or error state and forwards its buttons here.
class TvPlayerScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // A PlayerStream; set before start().
    Q_PROPERTY(QVariant stream READ streamValue WRITE setStream NOTIFY streamChanged)
    // The title id for resume and progress; null or empty for a trailer.
    Q_PROPERTY(QVariant contentId READ contentIdValue WRITE setContentId NOTIFY streamChanged)
    Q_PROPERTY(bool opened READ opened NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool buffering READ buffering NOTIFY changed)
    Q_PROPERTY(bool fill READ fill WRITE setFill NOTIFY changed)
    // What the video item draws; null without an engine player.
    Q_PROPERTY(QObject *videoSource READ videoSource NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY tick)
    Q_PROPERTY(double position READ position NOTIFY tick)
    Q_PROPERTY(double duration READ duration NOTIFY tick)
    // The picture's width ÷ height; 0 while unknown.
    Q_PROPERTY(double videoAspect READ videoAspect NOTIFY tick)
    // The subtitle text and its look.
    Q_PROPERTY(QString subtitleText READ subtitleText NOTIFY subtitleChanged)
    Q_PROPERTY(double subtitleFontSize READ subtitleFontSize NOTIFY changed)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor NOTIFY changed)
    Q_PROPERTY(QColor subtitleBackground READ subtitleBackground NOTIFY changed)
    Q_PROPERTY(QColor subtitleShadowColor READ subtitleShadowColor CONSTANT)
    // Each shadow as {x, y, blur}.
    Q_PROPERTY(QVariantList subtitleShadows READ subtitleShadows NOTIFY changed)
    Q_PROPERTY(QString subtitleFontFamily READ subtitleFontFamily NOTIFY changed)
    Q_PROPERTY(double subtitleMarginSide READ subtitleMarginSide CONSTANT)
    Q_PROPERTY(double subtitleMarginBottom READ subtitleMarginBottom NOTIFY changed)
    // The controls. `wide` is set by the view: the window is at least 900 logical pixels wide.
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY controlsChanged)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY controlsChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY controlsChanged)
    Q_PROPERTY(int panel READ panelValue NOTIFY controlsChanged)
    // The open panel's entries as {label, selected}, in order.
    Q_PROPERTY(QVariantList panelEntries READ panelEntries NOTIFY panelEntriesChanged)
    Q_PROPERTY(bool changingSource READ changingSource NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY streamChanged)
    Q_PROPERTY(QString sourceLabel READ sourceLabel NOTIFY changed)
    Q_PROPERTY(QString qualityBadge READ qualityBadge NOTIFY changed)
    Q_PROPERTY(QString speedBadge READ speedBadge NOTIFY changed)
    Q_PROPERTY(QString speedPill READ speedPill NOTIFY changed)
    Q_PROPERTY(bool qualityPill READ qualityPill NOTIFY changed)
    Q_PROPERTY(bool subtitlePill READ subtitlePill NOTIFY changed)
    Q_PROPERTY(QString positionText READ positionText NOTIFY tick)
    Q_PROPERTY(QString durationText READ durationText NOTIFY tick)
    // The position as a fraction of the duration, 0 while there is none.
    Q_PROPERTY(double progress READ progress NOTIFY tick)
    Q_PROPERTY(bool seekable READ seekable NOTIFY tick)

public:
    // How long the start-up waits and the controls stay; tests shorten them.
    struct Limits {
        int settingsMs = 3000;
        int loadPollMs = 200;
        int loadLimitMs = 30000;
        int hideMs = 3000;
    };

    enum Panel { NoPanel, QualityPanel, SubtitlePanel, SpeedPanel };
    Q_ENUM(Panel)
    // The wide form's icon buttons, left to right.
    enum Icon { BackwardIcon, PlayPauseIcon, ForwardIcon, SpeedIcon, QualityIcon, SubtitleIcon, ResizeIcon, FullscreenIcon };
    Q_ENUM(Icon)

    // One row of a panel.
    struct PanelEntry {
        QString label;
        bool selected = false;
        std::function<void()> choose;
    };

    explicit TvPlayerScreenState(QObject *parent = nullptr);
    ~TvPlayerScreenState() override;

    // Seams for tests: they take precedence over the services' engine players.
    void setEnginePlayers(platform::EnginePlayerFactory *players) { m_players = players; }
    void setLimits(Limits limits) { m_limits = limits; }

    [[nodiscard]] QVariant streamValue() const { return QVariant::fromValue(m_stream); }
    void setStream(const QVariant &stream);
    [[nodiscard]] QVariant contentIdValue() const { return m_contentId.isEmpty() ? QVariant() : QVariant(m_contentId); }
    void setContentId(const QVariant &contentId);
    void setStream(PlayerStream stream, QString contentId);

    [[nodiscard]] bool opened() const { return m_opened; }
    [[nodiscard]] QString errorText() const { return m_errorText.value_or(QString()); }
    [[nodiscard]] bool buffering() const { return m_buffering; }
    [[nodiscard]] bool fill() const { return m_fill; }
    void setFill(bool fill);
    [[nodiscard]] QObject *videoSource() const;
    [[nodiscard]] bool playing() const;
    [[nodiscard]] double position() const;
    [[nodiscard]] double duration() const;
    [[nodiscard]] double videoAspect() const { return m_controller ? m_controller->videoAspect() : 0; }
    [[nodiscard]] QString subtitleText() const;
    [[nodiscard]] double subtitleFontSize() const { return style().fontSize; }
    [[nodiscard]] QColor subtitleColor() const { return style().color; }
    [[nodiscard]] QColor subtitleBackground() const { return style().background; }
    [[nodiscard]] QColor subtitleShadowColor() const { return QColor::fromRgba(subtitle::kShadowColour); }
    [[nodiscard]] QVariantList subtitleShadows() const;
    [[nodiscard]] QString subtitleFontFamily() const { return style().fontFamily; }
    [[nodiscard]] double subtitleMarginSide() const { return 40; }
    [[nodiscard]] double subtitleMarginBottom() const { return style().marginBottom; }

    // What the start-up chose; for tests and the controls.
    [[nodiscard]] const UserPlayset &playset() const { return m_playset; }
    [[nodiscard]] qint64 resumeAtMs() const { return m_resumeAtMs; }
    [[nodiscard]] const std::optional<StreamSource> &currentSource() const { return m_currentSource; }
    [[nodiscard]] const std::optional<SubtitleTrack> &externalSubtitle() const { return m_externalSubtitle; }
    [[nodiscard]] const QList<platform::EngineTrack> &embeddedSubtitleTracks() const { return m_embeddedSubtitles; }
    [[nodiscard]] bool engineCreated() const { return m_controller != nullptr; }
    [[nodiscard]] qint64 lastSavedBucket() const { return m_lastSavedBucket; }
    void setSubtitlesOff(bool off) { m_subtitlesOff = off; }
    void setRate(double rate) { m_rate = rate; }
    [[nodiscard]] bool subtitlesOff() const { return m_subtitlesOff; }
    [[nodiscard]] const std::optional<QString> &embeddedSubtitleId() const { return m_embeddedSubtitleId; }
    [[nodiscard]] bool hideTimerRunning() const { return m_hideTimer.isActive(); }

    // The controls.
    [[nodiscard]] bool wide() const { return m_wide; }
    void setWide(bool wide);
    [[nodiscard]] bool controlsVisible() const { return m_controlsVisible; }
    [[nodiscard]] bool locked() const { return m_locked; }
    [[nodiscard]] Panel panel() const { return m_panel; }
    [[nodiscard]] int panelValue() const { return m_panel; }
    [[nodiscard]] double rate() const { return m_rate; }
    [[nodiscard]] bool changingSource() const { return m_change != nullptr; }
    [[nodiscard]] QString title() const { return m_stream.title(); }
    [[nodiscard]] QString sourceLabel() const;
    [[nodiscard]] QString qualityBadge() const;
    [[nodiscard]] QString speedBadge() const;
    [[nodiscard]] QString speedPill() const;
    [[nodiscard]] bool qualityPill() const;
    [[nodiscard]] bool subtitlePill() const;
    [[nodiscard]] QString positionText() const;
    [[nodiscard]] QString durationText() const;
    [[nodiscard]] double progress() const;
    [[nodiscard]] bool seekable() const;
    // The TV form is on screen.
    [[nodiscard]] bool tvFormShown() const;
    // The open panel's entries with their actions; none while no panel is open.
    [[nodiscard]] std::vector<PanelEntry> desktopPanel() const;
    [[nodiscard]] QVariantList panelEntries() const;

    Q_INVOKABLE void showControls();
    Q_INVOKABLE void hideControls();
    // A key of the player: tells whether it was taken. Repeats are never taken.
    Q_INVOKABLE bool onKey(int key, int modifiers, bool autoRepeat);
    // A key on a focused TV button or a TV panel row (phase: TvFocusableState.KeyPhase), answering a
    // TvFocusableState.KeyResult.
    Q_INVOKABLE int controlKey(int key, int modifiers, int phase);
    Q_INVOKABLE int panelKey(int key, int modifiers, int phase);
    // The window's back action: closes the TV form's choice list, else leaves.
    Q_INVOKABLE void back();
    Q_INVOKABLE void togglePlay();
    Q_INVOKABLE void seekRelative(double seconds);
    // Seeks to that fraction of the duration.
    Q_INVOKABLE void seekToFraction(double fraction);
    // A wide-form icon button (Icon).
    Q_INVOKABLE void pressIcon(int icon);
    // A TV-form pill (Panel).
    Q_INVOKABLE void openPanel(int panel);
    Q_INVOKABLE void closePanel();
    Q_INVOKABLE void choosePanelEntry(int index);
    Q_INVOKABLE void lock();

    // The same, awaitable.
    QCoro::Task<void> togglePlayback();
    QCoro::Task<void> seekBy(double seconds);
    QCoro::Task<void> replaceSource(StreamSource source);
    QCoro::Task<void> selectExternalSubtitle(SubtitleTrack file);
    QCoro::Task<void> selectEmbeddedSubtitle(platform::EngineTrack track);
    QCoro::Task<void> turnOffSubtitles();
    QCoro::Task<void> chooseSpeed(double rate);

    // Each starts its task and returns.
    Q_INVOKABLE void start();
    // The error view's retry; ignored while a retry runs.
    Q_INVOKABLE void retry();
    // The error view's browser button: http and https links only.
    Q_INVOKABLE void openExternally();
    // Back and the exit keys: saves once, then asks the view to close.
    Q_INVOKABLE void exit();
    // The window was minimised or hidden: playback pauses and does not resume by itself.
    Q_INVOKABLE void windowHidden();

    // The same, awaitable.
    QCoro::Task<void> initController();
    QCoro::Task<void> retryPlayback();

signals:
    void streamChanged();
    void changed();
    void tick();
    void subtitleChanged();
    void controlsChanged();
    void panelEntriesChanged();
    // Pop this page.
    void exitRequested();

private:
    struct SourceChange;

    [[nodiscard]] platform::EnginePlayerFactory *players() const;
    [[nodiscard]] SubtitleStyle style() const { return subtitle::styleOf(m_playset); }
    [[nodiscard]] bool shown() const { return !m_exited; }
    [[nodiscard]] bool current(const platform::EnginePlayer *player) const { return player && m_controller.get() == player; }

    QCoro::Task<void> runStartup(quint64 generation);
    QCoro::Task<bool> waitUntilLoaded(platform::EnginePlayer *player);
    void listenTo(platform::EnginePlayer &player);
    void cancelSubscriptions();
    void onTracks(platform::EnginePlayer *player, const QList<platform::EngineTrack> &tracks);
    void onVideoTick(platform::EnginePlayer *player);
    void onError(platform::EnginePlayer *player, const QString &report);
    void onBuffering(platform::EnginePlayer *player, bool buffering);
    void onPlaying(platform::EnginePlayer *player, bool playing);
    void saveProgress();
    void setError(const QString &text);
    void setWakeLock(bool enabled);
    void wakeWaiters();
    void setPanel(Panel panel);
    // Ends a source change that is still running and releases the players it holds.
    void cancelSourceChange();

    PlayerStream m_stream;
    QString m_contentId;
    platform::EnginePlayerFactory *m_players = nullptr;
    Limits m_limits;

    std::unique_ptr<platform::EnginePlayer> m_controller;
    std::vector<std::function<void()>> m_subscriptions;
    std::vector<std::weak_ptr<player::PlayerWake>> m_waiters;
    bool m_started = false;
    // Counts the start-ups; a failure of an earlier one is not shown.
    quint64 m_generation = 0;
    bool m_retrying = false;
    bool m_opened = false;
    std::optional<QString> m_errorText;
    // The engine's reports since the error text was last cleared: one failure comes as several (the
    // server's status, then "Failed to open"), and its text is chosen from them together.
    QString m_errorReports;
    bool m_buffering = false;
    std::optional<StreamSource> m_currentSource;
    std::optional<SubtitleTrack> m_externalSubtitle;
    QList<platform::EngineTrack> m_embeddedSubtitles;
    std::optional<QString> m_embeddedSubtitleId;
    bool m_subtitlesOff = false;
    bool m_subtitleApplied = false;
    UserPlayset m_playset;
    double m_rate = 1.0;
    bool m_fill = false;
    qint64 m_resumeAtMs = 0;
    qint64 m_lastSavedBucket = 0;
    bool m_exited = false;
    bool m_wakeLockHeld = false;
    bool m_wide = true;
    bool m_controlsVisible = true;
    bool m_locked = false;
    Panel m_panel = NoPanel;
    QTimer m_hideTimer;
    std::shared_ptr<SourceChange> m_change;
    QVariantList m_entries;
};

} // namespace tessaro
