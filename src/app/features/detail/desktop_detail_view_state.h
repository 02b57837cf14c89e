#pragma once

#include "app/screen_state.h"
#include "core/models/catalog/media_detail.h"
#include "core/models/catalog/season.h"
#include "core/models/playback/comment_records.h"
#include "core/models/playback/post_vote_result.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class ContentRepository;
class Navigator;

// The wide title page's state: votes, the bookmark, the play flow, the selected tab and the pages it
// opens. The title route keeps one for as long as it lives, so switching the window between the wide
// and the TV layout keeps the tab, the votes and the bookmark.
class DesktopDetailViewState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // MediaDetail; the bookmark follows the first one given.
    Q_PROPERTY(QVariant detail READ detailValue WRITE setDetailValue NOTIFY detailChanged)
    // List of Season; empty for a film.
    Q_PROPERTY(QVariantList seasons READ seasonsValue WRITE setSeasonsValue NOTIFY detailChanged)
    // Where the archive and artist pages open; the content navigator when not set.
    Q_PROPERTY(tessaro::Navigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(bool series READ series NOTIFY detailChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(bool bookmarked READ bookmarked NOTIFY bookmarkedChanged)
    Q_PROPERTY(bool voting READ voting NOTIFY votesChanged)
    Q_PROPERTY(QString myVote READ myVote NOTIFY votesChanged)
    Q_PROPERTY(QString likesText READ likesText NOTIFY votesChanged)
    Q_PROPERTY(QString dislikesText READ dislikesText NOTIFY votesChanged)
    Q_PROPERTY(QString satisfactionText READ satisfactionText NOTIFY votesChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool commentsHeld READ commentsHeld NOTIFY commentsChanged)
    Q_PROPERTY(bool commentsLoading READ commentsLoading NOTIFY commentsChanged)

public:
    static constexpr int kTrailerLockMs = 2000;
    static constexpr int kDownloadsScroll = 520;

    explicit DesktopDetailViewState(QObject *parent = nullptr);

    void setRepository(ContentRepository *repository) { m_repository = repository; }
    void setTrailerLockMs(int ms) { m_trailerLockMs = ms; }

    void setDetail(const MediaDetail &detail);
    void setSeasons(const QList<Season> &seasons);
    [[nodiscard]] const MediaDetail &mediaDetail() const { return m_detail; }
    [[nodiscard]] Navigator *navigator() const;
    void setNavigator(Navigator *navigator);

    [[nodiscard]] bool series() const { return !m_seasons.isEmpty(); }
    [[nodiscard]] int selectedTab() const { return m_selectedTab; }
    [[nodiscard]] bool bookmarked() const { return m_bookmarked; }
    [[nodiscard]] bool voting() const { return m_voting; }
    [[nodiscard]] const QString &myVote() const { return m_myVote; }
    [[nodiscard]] QString likesText() const;
    [[nodiscard]] QString dislikesText() const;
    [[nodiscard]] QString satisfactionText() const;
    [[nodiscard]] bool playing() const { return m_playing; }
    [[nodiscard]] bool commentsHeld() const { return m_comments.has_value(); }
    [[nodiscard]] bool commentsLoading() const { return m_commentsLoading; }

    // Header metrics and chips, for the view.
    Q_INVOKABLE double posterWidth(double pageWidth) const;
    Q_INVOKABLE double headerHeight(double pageWidth) const;
    Q_INVOKABLE QStringList peopleNames(const QString &names) const;
    Q_INVOKABLE QString formatRating(double rating) const;

    Q_INVOKABLE void selectTab(int tab);
    Q_INVOKABLE void vote(const QString &type);
    Q_INVOKABLE void toggleBookmark();
    Q_INVOKABLE void playFilm();
    Q_INVOKABLE void playEpisode(int season, int episode);
    Q_INVOKABLE void playTrailer();
    Q_INVOKABLE void playLatestEpisode();
    Q_INVOKABLE void showEpisodes();
    Q_INVOKABLE void showDownloads();
    Q_INVOKABLE void openArchive(const QString &key, const QString &value);
    Q_INVOKABLE void openActor(const QString &termId, const QString &name);

    // Each ends without effect once the state is gone.
    QCoro::Task<void> voteFor(QString type);
    QCoro::Task<void> toggleWatchlist();
    QCoro::Task<void> play(qint64 season, qint64 episode, bool trailer);
    QCoro::Task<void> playLatest();
    QCoro::Task<void> pickEpisode();
    QCoro::Task<void> loadComments();

signals:
    void detailChanged();
    void navigatorChanged();
    void selectedTabChanged();
    void bookmarkedChanged();
    void votesChanged();
    void playingChanged();
    void commentsChanged();
    // The download box was selected from the actions: scroll the page to it after the frame.
    void scrollToDownloads(int offset);

private:
    [[nodiscard]] ContentRepository *repository() const;
    [[nodiscard]] QString titleId() const { return m_detail.item().id(); }
    [[nodiscard]] QVariant detailValue() const { return QVariant::fromValue(m_detail); }
    void setDetailValue(const QVariant &detail);
    [[nodiscard]] QVariantList seasonsValue() const;
    void setSeasonsValue(const QVariantList &seasons);
    void setPlaying(bool playing);
    QCoro::Task<void> openTrailerInBrowser();

    ContentRepository *m_repository = nullptr;
    QPointer<Navigator> m_navigator;
    int m_trailerLockMs = kTrailerLockMs;
    MediaDetail m_detail;
    QList<Season> m_seasons;
    bool m_detailGiven = false;
    int m_selectedTab = 0;
    bool m_bookmarked = false;
    // Bookmark clicks are not serialised: only the newest click's answer counts.
    quint64 m_bookmarkTurn = 0;
    bool m_voting = false;
    QString m_myVote;
    std::optional<PostVoteResult> m_voteResult;
    bool m_playing = false;
    std::optional<CommentsPage> m_comments;
    bool m_commentsLoading = false;
};

} // namespace tessaro
