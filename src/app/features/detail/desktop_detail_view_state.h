#pragma once

#include "app/screen_state.h"
#include "core/models/catalog/media_detail.h"
#include "core/models/catalog/season.h"
#include "core/models/playback/comment_records.h"
#include "core/models/playback/post_vote_result.h"
#include "core/services/downloads/download_job_item.h"
#include "title_info_rows.h"
#include "title_vote.h"

#include <QCoroTask>
#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tessaro {

class CommentListModel;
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
    Q_PROPERTY(bool series READ series NOTIFY detailChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(bool bookmarked READ bookmarked NOTIFY bookmarkedChanged)
    Q_PROPERTY(bool voting READ voting NOTIFY votesChanged)
    Q_PROPERTY(tessaro::title_vote::Vote myVote READ myVote NOTIFY votesChanged)
    Q_PROPERTY(QString likesText READ likesText NOTIFY votesChanged)
    Q_PROPERTY(QString dislikesText READ dislikesText NOTIFY votesChanged)
    Q_PROPERTY(QString satisfactionText READ satisfactionText NOTIFY votesChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool commentsHeld READ commentsHeld NOTIFY commentsChanged)
    Q_PROPERTY(bool commentsLoading READ commentsLoading NOTIFY commentsChanged)
    // The download box's expanded season cards (numbers) and quality cards ("season:index").
    Q_PROPERTY(QVariantList openSeasons READ openSeasonList NOTIFY openCardsChanged)
    Q_PROPERTY(QStringList openGroups READ openGroupList NOTIFY openCardsChanged)
    // Counts finished poster fetches of the users' list cards: a binding that reads it asks again.
    Q_PROPERTY(int listPostersRevision READ listPostersRevision NOTIFY listPostersChanged)
    Q_PROPERTY(tessaro::CommentListModel *commentList READ commentList CONSTANT)
    Q_PROPERTY(QString commentSort READ commentSort NOTIFY commentsChanged)
    Q_PROPERTY(QString commentNotice READ commentNotice NOTIFY commentNoticeChanged)
    Q_PROPERTY(QString commentText READ commentText WRITE setCommentText NOTIFY commentTextChanged)
    Q_PROPERTY(qint64 replyToId READ replyToId NOTIFY commentNoticeChanged)
    Q_PROPERTY(bool canLoadMoreComments READ canLoadMoreComments NOTIFY commentsChanged)
    // The title's information rows (title_info::Row): the wide page's table and the TV layout's list.
    Q_PROPERTY(QVariantList moreInfoRows READ moreInfoRows NOTIFY detailChanged)
    Q_PROPERTY(QVariantList tvInfoRows READ tvInfoRows NOTIFY detailChanged)

public:
    static constexpr int kTrailerLockMs = 2000;
    static constexpr int kDownloadsScroll = 520;
    static constexpr int kListLookupsAtOnce = 6;
    // The tab of the users' lists, whose cards show the posters fetched for them.
    static constexpr int kUserListsTab = 3;

    // How the download box hands links on; the sheet of the downloads screen unless a test says else.
    using SheetOpener = std::function<QCoro::Task<void>(QObject *context, QList<DownloadJobItem> items, QString quality)>;

    explicit DesktopDetailViewState(QObject *parent = nullptr);

    void setTrailerLockMs(int ms) { m_trailerLockMs = ms; }
    void setSheetOpener(SheetOpener opener) { m_sheetOpener = std::move(opener); }

    void setDetail(const MediaDetail &detail);
    void setSeasons(const QList<Season> &seasons);
    [[nodiscard]] const MediaDetail &mediaDetail() const { return m_detail; }

    [[nodiscard]] bool series() const { return !m_seasons.isEmpty(); }
    [[nodiscard]] int selectedTab() const { return m_selectedTab; }
    [[nodiscard]] bool bookmarked() const { return m_bookmarked; }
    [[nodiscard]] bool voting() const { return m_voting; }
    [[nodiscard]] title_vote::Vote myVote() const { return m_myVote; }
    [[nodiscard]] QString likesText() const;
    [[nodiscard]] QString dislikesText() const;
    [[nodiscard]] QString satisfactionText() const;
    [[nodiscard]] bool playing() const { return m_playing; }
    [[nodiscard]] bool commentsHeld() const { return m_comments.has_value(); }
    [[nodiscard]] bool commentsLoading() const { return m_commentsLoading; }
    [[nodiscard]] const std::optional<CommentsPage> &heldComments() const { return m_comments; }
    [[nodiscard]] CommentListModel *commentList() const { return m_commentList; }
    [[nodiscard]] const QString &commentSort() const { return m_commentSort; }
    [[nodiscard]] const QString &commentNotice() const { return m_commentNotice; }
    [[nodiscard]] const QString &commentText() const { return m_commentText; }
    void setCommentText(const QString &text);
    [[nodiscard]] qint64 replyToId() const { return m_replyToId; }
    [[nodiscard]] bool canLoadMoreComments() const;
    [[nodiscard]] int listPostersRevision() const { return m_listPostersRevision; }
    [[nodiscard]] QVariantList moreInfoRows() const;
    [[nodiscard]] QVariantList tvInfoRows() const;
    [[nodiscard]] QVariantList openSeasonList() const;
    [[nodiscard]] QStringList openGroupList() const;

    // The play lock shared by both forms of the page: one play at a time, held while its player shows.
    // Answers whether the caller now holds it.
    bool claimPlay();
    void releasePlay() { setPlaying(false); }

    // Header metrics and chips, for the view.
    Q_INVOKABLE double posterWidth(double pageWidth) const;
    Q_INVOKABLE double headerHeight(double pageWidth) const;
    Q_INVOKABLE QStringList peopleNames(const QString &names) const;
    Q_INVOKABLE QString formatRating(double rating) const;
    // The fact's text as its information row shows it; empty when absent.
    Q_INVOKABLE QString infoValue(tessaro::title_info::Kind kind) const;

    Q_INVOKABLE void selectTab(int tab);
    Q_INVOKABLE void vote(tessaro::title_vote::Vote vote);
    Q_INVOKABLE void toggleBookmark();
    Q_INVOKABLE void playFilm();
    Q_INVOKABLE void playEpisode(int season, int episode);
    Q_INVOKABLE void playTrailer();
    Q_INVOKABLE void playLatestEpisode();
    Q_INVOKABLE void showEpisodes();
    Q_INVOKABLE void showDownloads();
    // The archive filtered by the fact's value; nothing for a fact that filters nothing.
    Q_INVOKABLE void openArchive(tessaro::title_info::Kind kind, const QString &value);
    Q_INVOKABLE void openActor(const QString &termId, const QString &name);

    // Download box.
    Q_INVOKABLE void toggleSeason(qint64 season);
    Q_INVOKABLE void toggleGroup(const QString &key);
    Q_INVOKABLE QString groupKey(qint64 season, int index) const;
    Q_INVOKABLE QString subtitleLabel(const QString &subtitleType) const;
    Q_INVOKABLE QString filmVersionLabel(const QVariant &link) const;
    Q_INVOKABLE QString groupVersionLabel(const QVariant &group) const;
    Q_INVOKABLE QColor linkTone(const QVariant &link) const;
    Q_INVOKABLE QColor groupTone(const QVariant &group) const;
    // Whether a button filled with the tone has a white label.
    Q_INVOKABLE bool lightLabelOn(const QColor &tone) const;
    Q_INVOKABLE int episodeColumns(double gridWidth) const;
    Q_INVOKABLE QString episodeLabel(const QVariant &episode) const;
    Q_INVOKABLE void openDownload(const QVariant &link);
    Q_INVOKABLE void openEpisodeDownload(const QVariant &group, const QVariant &episode);
    Q_INVOKABLE void downloadGroup(const QVariant &group);
    Q_INVOKABLE void copyGroup(const QVariant &group);

    // Related titles, more information, users' lists.
    Q_INVOKABLE void openRelated(const QString &id);
    // The posters of a users' list card: the fetched six once they came, else the preview's own. Only
    // reads: the fetches start when the tab is shown (a card's binding asks this, and a fetch that
    // answered at once inside it would change what the binding reads).
    Q_INVOKABLE QStringList listPosters(const QVariant &preview) const;
    Q_INVOKABLE void openRelatedList(const QVariant &preview);

    // Comments.
    Q_INVOKABLE void chooseCommentSort(const QString &sort);
    Q_INVOKABLE void loadMoreComments();
    Q_INVOKABLE void rateComment(qint64 commentId, tessaro::title_vote::Vote vote);
    Q_INVOKABLE void replyToComment(qint64 commentId, const QString &author);
    Q_INVOKABLE void sendComment();

    QCoro::Task<void> handOnLink(DownloadLink link);
    QCoro::Task<void> handOnGroup(DownloadQualityGroup group);
    void copyLinks(const DownloadQualityGroup &group);
    QCoro::Task<void> openList(RelatedListPreview preview);
    QCoro::Task<void> loadComments(bool more);
    QCoro::Task<void> voteOnComment(qint64 commentId, title_vote::Vote vote);
    QCoro::Task<void> postComment();

    // Each ends without effect once the state is gone.
    QCoro::Task<void> voteFor(title_vote::Vote vote);
    QCoro::Task<void> toggleWatchlist();
    QCoro::Task<void> play(qint64 season, qint64 episode, bool trailer);
    QCoro::Task<void> playLatest();
    QCoro::Task<void> pickEpisode();

signals:
    void detailChanged();
    void selectedTabChanged();
    void bookmarkedChanged();
    void votesChanged();
    void playingChanged();
    void commentsChanged();
    // The download box was selected from the actions: scroll the page to it after the frame.
    void scrollToDownloads(int offset);
    void openCardsChanged();
    void listPostersChanged();
    void commentNoticeChanged();
    void commentTextChanged();
    // A reply was chosen: bring the comment box into view and give it the keyboard focus.
    void commentBoxWanted();

public:
    // The seasons as the views and routes take them.
    [[nodiscard]] QVariantList seasonsValue() const;

private:
    [[nodiscard]] QString titleId() const { return m_detail.item().id(); }
    [[nodiscard]] QVariant detailValue() const { return QVariant::fromValue(m_detail); }
    void setDetailValue(const QVariant &detail);
    void setSeasonsValue(const QVariantList &seasons);
    void setPlaying(bool playing);
    QCoro::Task<void> openTrailerInBrowser();
    QCoro::Task<void> handOn(QList<DownloadJobItem> items, QString quality);
    // While the users' lists tab is shown: starts the one poster fetch of each of its lists that has
    // none yet.
    void fetchShownListPosters();
    QCoro::Task<void> fetchListPosters(RelatedListPreview preview);
    void setCommentNotice(const QString &notice);

    int m_trailerLockMs = kTrailerLockMs;
    MediaDetail m_detail;
    QList<Season> m_seasons;
    bool m_detailGiven = false;
    int m_selectedTab = 0;
    bool m_bookmarked = false;
    // Bookmark clicks are not serialised: only the newest click's answer counts.
    quint64 m_bookmarkTurn = 0;
    bool m_voting = false;
    title_vote::Vote m_myVote = title_vote::Vote::NoVote;
    std::optional<PostVoteResult> m_voteResult;
    bool m_playing = false;
    std::optional<CommentsPage> m_comments;
    bool m_commentsLoading = false;
    // Each reload of the comments takes a new number; only the newest one's answer is taken.
    quint64 m_commentsGeneration = 0;
    CommentListModel *m_commentList;
    QString m_commentSort = QStringLiteral("new");
    QString m_commentNotice;
    QString m_commentText;
    qint64 m_replyToId = 0;

    SheetOpener m_sheetOpener;
    QSet<qint64> m_openSeasons;
    QSet<QString> m_openGroups;

    // One poster fetch per users' list for the page's life: the list ids fetched or fetching, and the
    // posters of those that finished.
    QSet<QString> m_listFetches;
    QHash<QString, QStringList> m_listPosters;
    int m_listPostersRevision = 0;
};

} // namespace tessaro
