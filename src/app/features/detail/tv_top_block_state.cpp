/*
 * Carries out the actions of the title page's top block: playing, opening the episodes picker,
 * toggling the watchlist and moving to cast, list and related pages. Plays and trailers go through
 * start, which claims the page, gets a stream, shows the player and then releases the claim. The
 * player, the picker and user lists open on the root navigator, while cast and related titles use
 * the page's own. Coroutines watch this object through a QPointer, as it can be destroyed while
 * they wait.
 */
#include "tv_top_block_state.h"

#include "cast_search_loader.h"
#include "core/debug/failure_trace.h"
#include "desktop_detail_view_state.h"
#include "detail_texts.h"
#include "title_play.h"

#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "app/navigation/player_route.h"
#include "core/debug/diagnostics_log.h"
#include "core/models/playback/playback_exception.h"
#include "core/repositories/content_repository.h"
#include "core/utils/rating_format.h"
#include "core/utils/web_url.h"
#include "platform/platform_registry.h"
#include "platform/url_opener.h"

namespace tessaro {

TvTopBlockState::TvTopBlockState(QObject *parent)
    : ScreenState(parent)
{
}

void TvTopBlockState::setPage(DesktopDetailViewState *page)
{
    if (m_page == page)
        return;
    // Drops every connection from the old page to this object, so its playing state no longer
    // raises busyChanged here.
    if (m_page)
        disconnect(m_page, nullptr, this, nullptr);
    m_page = page;
    if (m_page)
        connect(m_page, &DesktopDetailViewState::playingChanged, this, &TvTopBlockState::busyChanged);
    emit pageChanged();
    // busy is read from the page, so a new page can change it without any playingChanged.
    emit busyChanged();
}

bool TvTopBlockState::busy() const
{
    return m_page && m_page->playing();
}

void TvTopBlockState::play()
{
    start(0, 0, false); // runs on by itself
}

void TvTopBlockState::playTrailer()
{
    // The zeros are placeholders: the trailer path does not read season or episode.
    start(0, 0, true);
}

void TvTopBlockState::playEpisode(int season, int episode)
{
    start(season, episode, false);
}

QCoro::Task<void> TvTopBlockState::openTrailerInBrowser()
{
    QPointer<TvTopBlockState> self(this);
    // Strict parsing makes a malformed address an invalid URL, where the tolerant mode would try
    // to repair it.
    const QUrl url(m_page->mediaDetail().trailerPlayUrl(), QUrl::StrictMode);
    // An address that is no web page does nothing.
    if (!isWebUrl(url))
        co_return;
    DiagnosticsLog::log(QStringLiteral("trailer"), QStringLiteral("open in browser ") + DiagnosticsLog::safeUrl(url.toString()));
    platform::UrlOpener *opener = services() ? services()->platform().urlOpener : nullptr;
    // A missing opener and an opener that returns false both lead to the message below; success
    // ends silently.
    if (opener && opener->openUrl(url))
        co_return;
    if (self && services())
        services()->messageBars()->show(title_page::kPlayFailed);
}

QCoro::Task<void> TvTopBlockState::start(qint64 season, qint64 episode, bool trailer)
{
    QPointer<TvTopBlockState> self(this);
    QPointer<DesktopDetailViewState> page(m_page);
    // claimPlay stands last so that the claim is taken only when the play can go on. A refused
    // claim ends the press without a message, and once it is granted the code has to reach
    // releasePlay.
    if (!page || !services() || !page->claimPlay())
        co_return;
    MessageBars *bars = services()->messageBars();
    Navigator *root = services()->rootNavigator();
    // A copy, so the title and its trailer stay readable if the page goes away during the waits
    // below.
    const MediaDetail detail = page->mediaDetail();
    const QString id = detail.item().id();
    try {
        // A browser trailer branches off before PreparedPlayer, so no engine is prepared for it.
        if (trailer && detail.trailerNeedsBrowser()) {
            co_await openTrailerInBrowser();
        } else {
            // Lives until the end of this block, across the fetch of the link and the wait on the
            // player, so an unused engine is dropped on failure as well.
            const title_page::PreparedPlayer prepared(services());
            PlayerStream stream;
            if (trailer) {
                stream = title_page::trailerStream(detail);
            } else {
                QCoro::Task<PlayerStream> request = page->repository()->playStream(id, season, episode);
                stream = co_await std::move(request);
            }
            // Both are tested again after the fetch: when the block or the page has gone in the
            // meantime, no player and no message appears.
            if (self && page) {
                // Nothing but a web address goes to the player.
                if (!isWebUrl(QUrl(stream.streamUrl()))) {
                    bars->show(trailer ? title_page::kNoTrailerLink : title_page::kNoPlayLink);
                } else if (root) {
                    QCoro::Task<QVariant> shown =
                        root->pushAndWait(QString::fromLatin1(routes::kPlayer), playerArguments(stream, id, trailer));
                    // Waiting here holds the claim, and so blocks a second play, until the pushed
                    // player's task ends.
                    co_await std::move(shown);
                }
            }
        }
    } catch (const PlaybackException &failure) {
        // Logged even when the block has gone; only the message depends on it. This handler comes
        // before the general one so that the user sees the failure's own message.
        title_page::logPlayFailure(failure);
        if (self)
            bars->show(failure.message());
    } catch (...) {
        DiagnosticsLog::log(QStringLiteral("play"), QStringLiteral("unexpected error"));
        if (self)
            bars->show(title_page::kPlayFailed);
    }
    // Reached after success and after both handlers. It tests the page and not this object,
    // because the claim belongs to the page and must be given back even if the block was
    // destroyed.
    if (page)
        page->releasePlay();
}

void TvTopBlockState::openEpisodes()
{
    Navigator *root = services() ? services()->rootNavigator() : nullptr;
    // A title without seasons opens no picker.
    if (!root || !m_page || m_page->seasonsValue().isEmpty())
        return;
    root->push(QString::fromLatin1(routes::kEpisodesPicker), {{QStringLiteral("seasons"), m_page->seasonsValue()},
                                                  {QStringLiteral("title"), m_page->mediaDetail().item().title()},
                                                  {QStringLiteral("picker"), QVariant::fromValue<QObject *>(this)}});
}

void TvTopBlockState::toggleWatchlist()
{
    if (m_page)
        m_page->toggleBookmark();
}

void TvTopBlockState::openCast(const QString &name)
{
    Navigator *target = m_page ? m_page->navigator() : nullptr;
    if (!target || !services())
        return;
    // Made without a parent because it has to exist before the grid that will own it: it is one of
    // the arguments of the push.
    auto *loader = new CastSearchLoader(m_page->repository(), name);
    QQuickItem *grid = target->push(QString::fromLatin1(routes::kQueryGrid),
                                    {{QStringLiteral("title"), name},
                                     {QStringLiteral("loader"), QVariant::fromValue<QObject *>(loader)}});
    // The grid owns its loader; without a grid nobody does.
    if (grid)
        loader->setParent(grid);
    else
        delete loader;
}

void TvTopBlockState::openUserList(const QString &listId, const QString &title)
{
    showUserList(listId, title); // runs on by itself
}

// The strings are taken by value because openUserList does not wait, and its arguments may be gone
// before the request returns.
QCoro::Task<void> TvTopBlockState::showUserList(QString listId, QString title)
{
    QPointer<TvTopBlockState> self(this);
    if (!services() || !m_page)
        co_return;
    std::optional<UserListDetail> detail;
    try {
        QCoro::Task<std::optional<UserListDetail>> request = m_page->repository()->userListDetail(listId);
        detail = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"detail", u"open list", caught);
        co_return; // a raised failure opens nothing
    }
    if (!self || !services())
        co_return;
    QVariantList items;
    // An absent list still opens the page, with no items, unlike a raised failure, which has
    // already returned above.
    if (detail) {
        for (const MediaItem &item : detail->items())
            items.append(QVariant::fromValue(item));
    }
    if (Navigator *root = services()->rootNavigator())
        root->push(QString::fromLatin1(routes::kListItems), {{QStringLiteral("title"), title}, {QStringLiteral("items"), items}});
}

void TvTopBlockState::openRelated(const QString &id)
{
    // Uses replace where openCast pushes, so the related title takes the place of the current
    // page.
    if (Navigator *target = m_page ? m_page->navigator() : nullptr)
        target->replace(QString::fromLatin1(routes::kTitle), {{QStringLiteral("titleId"), id}});
}

QString TvTopBlockState::ratingText(const QVariant &rating) const
{
    bool ok = false;
    const double value = rating.toDouble(&ok);
    // An invalid, null or non-numeric rating shows as a dash. A text such as "8.4" converts and is
    // formatted, and so is a rating of 0.
    return rating.isValid() && !rating.isNull() && ok ? formatRating(value) : QStringLiteral("-");
}

} // namespace tessaro
