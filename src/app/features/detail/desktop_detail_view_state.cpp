/*
 * Runs the title page's actions: views call the invokable methods, and those with a request start
 * a coroutine that is left to run on by itself. Such a coroutine holds a QPointer to the state and
 * checks it after a wait before touching members, since the page may have closed meanwhile. Votes
 * and plays are guarded by the flags m_voting and m_playing, bookmark clicks by a turn number.
 * Results go into members first and the notify signal follows, so bindings read the new values.
 * All play entries end in play(), which owns the lock and the error messages.
 */
#include "desktop_detail_view_state.h"

#include "comment_list_model.h"
#include "core/debug/failure_trace.h"
#include "detail_header.h"
#include "detail_texts.h"
#include "title_play.h"

#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "app/navigation/player_route.h"
#include "core/debug/diagnostics_log.h"
#include "core/models/catalog/search_filters.h"
#include "core/models/playback/playback_exception.h"
#include "core/models/playback/player_stream.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/utils/rating_format.h"
#include "core/utils/web_url.h"
#include "platform/platform_registry.h"
#include "platform/url_opener.h"

#include <QTimer>
#include <QUrl>

#include <stdexcept>

namespace tessaro {

namespace {

} // namespace

// The list model is a child of this object and is deleted with it.
DesktopDetailViewState::DesktopDetailViewState(QObject *parent)
    : ScreenState(parent)
    , m_commentList(new CommentListModel(this))
{
}

// Test and set happen without a wait in between, so two callers on the same thread cannot both get
// true. A caller that got true has to call releasePlay, or later plays stay blocked.
bool DesktopDetailViewState::claimPlay()
{
    if (m_playing)
        return false;
    setPlaying(true);
    return true;
}

void DesktopDetailViewState::setDetail(const MediaDetail &detail)
{
    m_detail = detail;
    // Later details leave the bookmark alone, so a refreshed detail cannot undo what the user
    // toggled since the first one.
    if (!m_detailGiven) {
        m_detailGiven = true;
        m_bookmarked = detail.inWatchlist();
        emit bookmarkedChanged();
    }
    // Runs before detailChanged for the same reason as in selectTab, and after m_detail is set,
    // whose lists it reads.
    fetchShownListPosters();
    emit detailChanged();
    // The vote texts are worked out from m_detail too, but they notify through votesChanged.
    emit votesChanged();
}

// series() and the information rows share detailChanged, so no separate signal is needed for the
// seasons.
void DesktopDetailViewState::setSeasons(const QList<Season> &seasons)
{
    m_seasons = seasons;
    emit detailChanged();
}

// A value of another type is ignored and the current detail stays; it does not clear the page.
void DesktopDetailViewState::setDetailValue(const QVariant &detail)
{
    if (detail.metaType() == QMetaType::fromType<MediaDetail>())
        setDetail(detail.value<MediaDetail>());
}

QVariantList DesktopDetailViewState::seasonsValue() const
{
    QVariantList list;
    for (const Season &season : m_seasons)
        list.append(QVariant::fromValue(season));
    return list;
}

// Entries that are not a Season are dropped. If none is left, the list becomes empty and series()
// turns false.
void DesktopDetailViewState::setSeasonsValue(const QVariantList &seasons)
{
    QList<Season> list;
    for (const QVariant &season : seasons) {
        if (season.metaType() == QMetaType::fromType<Season>())
            list.append(season.value<Season>());
    }
    setSeasons(list);
}

// The figures are taken from the detail and the last vote answer together, so likes, dislikes and
// satisfaction change at the same moment.
QString DesktopDetailViewState::likesText() const
{
    return title_page::countText(title_page::voteFigures(m_detail, m_voteResult).likes);
}

QString DesktopDetailViewState::dislikesText() const
{
    return title_page::countText(title_page::voteFigures(m_detail, m_voteResult).dislikes);
}

QString DesktopDetailViewState::satisfactionText() const
{
    return title_page::satisfactionLine(title_page::voteFigures(m_detail, m_voteResult));
}

double DesktopDetailViewState::posterWidth(double pageWidth) const
{
    return title_page::posterWidth(pageWidth);
}

double DesktopDetailViewState::headerHeight(double pageWidth) const
{
    return title_page::headerHeight(pageWidth, m_detail, series());
}

QStringList DesktopDetailViewState::peopleNames(const QString &names) const
{
    return title_page::peopleNames(names);
}

// The qualified name is needed: the member hides the free function, and an unqualified call would
// call itself without end.
QString DesktopDetailViewState::formatRating(double rating) const
{
    return tessaro::formatRating(rating);
}

QString DesktopDetailViewState::infoValue(title_info::Kind kind) const
{
    return title_info::valueOf(m_detail, kind);
}

// Signals real changes only, so releasing a lock that is already free does nothing.
void DesktopDetailViewState::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit playingChanged();
}

// Accepts the tabs 0 to 4 and ignores other numbers, leaving the selection as it was.
void DesktopDetailViewState::selectTab(int tab)
{
    if (tab < 0 || tab > 4)
        return;
    if (tab != m_selectedTab) {
        m_selectedTab = tab;
        // Before the tab's cards are made, so posters that are at hand are there from their first frame.
        fetchShownListPosters();
        emit selectedTabChanged();
    }
    // Outside the change check on purpose of a retry: choosing tab 4 again while no comments are
    // held and none are loading starts another load.
    if (tab == 4 && !m_comments && !m_commentsLoading)
        loadComments(false); // runs on by itself
}

void DesktopDetailViewState::vote(title_vote::Vote vote)
{
    voteFor(vote); // runs on by itself
}

QCoro::Task<void> DesktopDetailViewState::voteFor(title_vote::Vote vote)
{
    // A second vote during a running request is dropped, not queued.
    if (m_voting || titleId().isEmpty() || vote == title_vote::Vote::NoVote)
        co_return;
    QPointer<DesktopDetailViewState> self(this);
    MessageBars *bars = services() ? services()->messageBars() : nullptr;
    // Set before the request, as the guard above has to hold for clicks that arrive while it
    // waits.
    m_voting = true;
    emit votesChanged();
    try {
        QCoro::Task<std::optional<PostVoteResult>> request =
            repository()->ratePost(titleId(), title_vote::serviceText(m_myVote), title_vote::serviceText(vote));
        const std::optional<PostVoteResult> result = co_await std::move(request);
        if (!self)
            co_return;
        // An empty answer leaves both the own vote and the counts unchanged.
        if (!result) {
            if (bars)
                bars->show(title_page::kVoteNotSaved);
        } else {
            // Read before m_voteResult is replaced, since voteAfter needs the total from before
            // this vote. The first vote takes it from the detail, say 40; if the answer says 41,
            // the next vote starts from 41.
            const qint64 previousTotal = m_voteResult ? m_voteResult->total() : m_detail.voteCount();
            m_myVote = title_page::voteAfter(m_myVote, vote, previousTotal, *result);
            m_voteResult = result;
        }
    } catch (const std::exception &caught) {
        traceFailure(u"detail", u"vote", caught);
        if (!self)
            co_return;
        if (bars)
            bars->show(title_page::kVoteFailed);
    }
    // Success, an empty answer and a failure all arrive here, so voting opens again after each of
    // them.
    m_voting = false;
    emit votesChanged();
}

void DesktopDetailViewState::toggleBookmark()
{
    toggleWatchlist(); // runs on by itself
}

QCoro::Task<void> DesktopDetailViewState::toggleWatchlist()
{
    QPointer<DesktopDetailViewState> self(this);
    // Two quick clicks take turns 1 and 2. When the first answer arrives, its 1 no longer equals
    // m_bookmarkTurn and it is dropped. The bookmark itself does not move until an answer is
    // accepted.
    const quint64 turn = ++m_bookmarkTurn;
    WatchlistToggle answer = WatchlistToggle::Failed;
    try {
        QCoro::Task<WatchlistToggle> request = repository()->toggleWatchlist(titleId());
        answer = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"detail", u"toggle watchlist", caught);
        answer = WatchlistToggle::Failed;
    }
    // A failed toggle changed nothing; an older click's answer is overtaken by the newest one.
    if (!self || turn != m_bookmarkTurn || answer == WatchlistToggle::Failed)
        co_return;
    const bool on = answer == WatchlistToggle::On;
    if (on != m_bookmarked) {
        m_bookmarked = on;
        emit bookmarkedChanged();
    }
}

// A film has no season or episode and passes 0 for both; a trailer does the same, and play() does
// not read them there.
void DesktopDetailViewState::playFilm()
{
    play(0, 0, false); // runs on by itself
}

void DesktopDetailViewState::playEpisode(int season, int episode)
{
    play(season, episode, false);
}

void DesktopDetailViewState::playTrailer()
{
    play(0, 0, true);
}

void DesktopDetailViewState::playLatestEpisode()
{
    playLatest();
}

void DesktopDetailViewState::showEpisodes()
{
    pickEpisode();
}

QCoro::Task<void> DesktopDetailViewState::openTrailerInBrowser()
{
    QPointer<DesktopDetailViewState> self(this);
    MessageBars *bars = services() ? services()->messageBars() : nullptr;
    setPlaying(true);
    // The browser does not report when it is closed, so the lock ends by time. With this as the
    // context object, the timer does not fire once the state is gone.
    QTimer::singleShot(m_trailerLockMs, this, [this] { setPlaying(false); });
    const QString address = m_detail.trailerPlayUrl();
    DiagnosticsLog::log(QStringLiteral("trailer"), QStringLiteral("open in browser ") + DiagnosticsLog::safeUrl(address));
    // Strict parsing makes a malformed address an invalid URL instead of repairing it.
    const QUrl url(address, QUrl::StrictMode);
    platform::UrlOpener *opener = services() ? services()->platform().urlOpener : nullptr;
    // The order matters: the opener is called only for a web address and only if there is one. A
    // refusal by openUrl leads to the same message as a missing opener.
    if (isWebUrl(url) && opener && opener->openUrl(url))
        co_return;
    if (self && bars)
        bars->show(title_page::kTrailerNotOpened);
}

QCoro::Task<void> DesktopDetailViewState::play(qint64 season, qint64 episode, bool trailer)
{
    // These pointers are fetched before the first wait, so the progress bar can be ended later
    // without going through the state.
    QPointer<DesktopDetailViewState> self(this);
    ContentRepository *titles = repository();
    Navigator *root = services() ? services()->rootNavigator() : nullptr;
    MessageBars *bars = services() ? services()->messageBars() : nullptr;
    if (m_playing)
        co_return;
    // Branches off before the lock is taken, because openTrailerInBrowser takes it itself and lets
    // a timer release it.
    if (trailer && m_detail.trailerNeedsBrowser()) {
        co_await openTrailerInBrowser();
        co_return;
    }
    setPlaying(true);
    // A trailer's stream is built from the detail without a request, so it shows no progress.
    if (!trailer && bars)
        bars->showProgress(title_page::kFetchingLink);
    const QString id = titleId();
    // A local of the coroutine, so it lives through the wait for the link and the time the player
    // is shown.
    const title_page::PreparedPlayer prepared(services());
    try {
        PlayerStream stream;
        if (trailer) {
            stream = title_page::trailerStream(m_detail);
        } else {
            QCoro::Task<PlayerStream> request = titles->playStream(id, season, episode);
            stream = co_await std::move(request);
        }
        if (bars)
            bars->hideCurrent();
        if (!self)
            co_return;
        // Nothing but a web address goes to the player.
        if (stream.streamUrl().isEmpty() || !isWebUrl(QUrl(stream.streamUrl()))) {
            if (bars)
                bars->show(trailer ? title_page::kNoTrailerLink : title_page::kNoPlayLink);
            // This return skips the release at the end, so the lock has to be freed here.
            setPlaying(false);
            co_return;
        }
        if (root) {
            QCoro::Task<QVariant> shown =
                root->pushAndWait(QString::fromLatin1(routes::kPlayer), playerArguments(stream, id, trailer));
            // Waiting for the pushed page keeps m_playing true while the player is open.
            co_await std::move(shown);
        }
    } catch (const PlaybackException &failure) {
        // This kind of failure brings its own message for the user; the two handlers below show a
        // general one.
        title_page::logPlayFailure(failure);
        // The progress bar belongs to the window: it ends even when the page has gone.
        if (bars)
            bars->hideCurrent();
        if (self && bars)
            bars->show(failure.message());
    } catch (const std::exception &error) {
        DiagnosticsLog::log(QStringLiteral("play"),
                            QStringLiteral("unexpected: ") + DiagnosticsLog::clip(QString::fromUtf8(error.what()), 300));
        if (bars)
            bars->hideCurrent();
        if (self && bars)
            bars->show(title_page::kPlayFailed);
    } catch (...) {
        // Catches what does not derive from std::exception. Without it the exception would leave
        // the coroutine before the lock is released.
        DiagnosticsLog::log(QStringLiteral("play"), QStringLiteral("unexpected: unknown error"));
        if (bars)
            bars->hideCurrent();
        if (self && bars)
            bars->show(title_page::kPlayFailed);
    }
    if (self)
        setPlaying(false);
}

// Falls back to the episode dialog when no latest episode can be determined.
QCoro::Task<void> DesktopDetailViewState::playLatest()
{
    const std::optional<title_page::EpisodeChoice> choice = title_page::latestEpisode(m_detail, m_seasons);
    if (!choice) {
        co_await pickEpisode();
        co_return;
    }
    co_await play(choice->season, choice->episode, false);
}

QCoro::Task<void> DesktopDetailViewState::pickEpisode()
{
    QPointer<DesktopDetailViewState> self(this);
    Navigator *root = services() ? services()->rootNavigator() : nullptr;
    if (!root || m_seasons.isEmpty())
        co_return;
    const QVariantMap arguments{{QStringLiteral("seasons"), seasonsValue()},
                                {QStringLiteral("title"), m_detail.item().title()}};
    // The dialog closes itself with the choice before anything plays.
    QCoro::Task<QVariant> picking = root->showDialogAndWait(QString::fromLatin1(routes::kEpisodesDialog), arguments);
    const QVariant choice = co_await std::move(picking);
    if (!self)
        co_return;
    // A result that is not a map becomes an empty one, so a dialog closed without a choice gives
    // episode 0 and ends below. A result with season 2 and episode 5 goes on as play(2, 5, false).
    const QVariantMap picked = choice.toMap();
    const qint64 season = picked.value(QStringLiteral("season")).toLongLong();
    const qint64 episode = picked.value(QStringLiteral("episode")).toLongLong();
    if (!picked.contains(QStringLiteral("episode")) || episode < 1)
        co_return;
    co_await play(season, episode, false);
}

// The tab is changed first, so the download box is selected when the view receives the scroll
// offset.
void DesktopDetailViewState::showDownloads()
{
    selectTab(0);
    emit scrollToDownloads(kDownloadsScroll);
}

void DesktopDetailViewState::openArchive(title_info::Kind kind, const QString &value)
{
    Navigator *target = navigator();
    // Empty for a fact that has no archive filter; it is dereferenced only after the check below.
    const std::optional<QString> chip = title_info::archiveChipOf(kind);
    if (!target || !chip)
        return;
    target->push(QString::fromLatin1(routes::kArchive),
                 {{QStringLiteral("initialFilters"), QVariant::fromValue(SearchFilters::fromArchiveChip(*chip, value))},
                  {QStringLiteral("title"), title_page::archiveTitle(kind, value)},
                  {QStringLiteral("showBack"), true}});
}

void DesktopDetailViewState::openActor(const QString &termId, const QString &name)
{
    Navigator *target = navigator();
    if (!target)
        return;
    target->push(QString::fromLatin1(routes::kArtist), {{QStringLiteral("termId"), termId}, {QStringLiteral("name"), name}});
}

} // namespace tessaro
