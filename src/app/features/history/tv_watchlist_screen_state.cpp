/*
 * Loads the watchlist into its model and reloads it after a title page closes. Opening a title and
 * refreshing both go through the same reload, which replaces all rows at once and treats a failed
 * request as an empty list. Tasks check that the state still exists after each wait before using
 * it.
 */
#include "tv_watchlist_screen_state.h"

#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"

namespace tessaro {

TvWatchlistScreenState::TvWatchlistScreenState(QObject *parent)
    : ScreenState(parent)
{
}

void TvWatchlistScreenState::load()
{
    reload(); // runs on by itself
}

void TvWatchlistScreenState::refresh()
{
    refreshItems();
}

void TvWatchlistScreenState::openTitle(const QString &titleId)
{
    openTitleAndReload(titleId); // runs on by itself
}

QCoro::Task<void> TvWatchlistScreenState::openTitleAndReload(QString titleId)
{
    QPointer<TvWatchlistScreenState> self(this);
    // Without a navigator the wait is skipped and the list reloads straight away.
    if (Navigator *target = navigator()) {
        QCoro::Task<QVariant> shown =
            target->pushAndWait(QString::fromLatin1(routes::kTitle), {{QStringLiteral("titleId"), titleId}});
        co_await std::move(shown);
    }
    // The title may have left the watchlist on its page.
    if (self)
        load();
}

QCoro::Task<void> TvWatchlistScreenState::reload()
{
    QPointer<TvWatchlistScreenState> self(this);
    QList<MediaItem> titles;
    try {
        QCoro::Task<QList<MediaItem>> request = repository()->watchlistItems();
        titles = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"watchlist", u"load", caught);
        titles.clear();
    }
    if (!self)
        co_return;
    m_items.replace(titles);
    // Set before the signal so that a view reading loaded and empty on it sees the new state.
    m_loaded = true;
    emit itemsChanged();
}

QCoro::Task<void> TvWatchlistScreenState::refreshItems()
{
    QPointer<TvWatchlistScreenState> self(this);
    // A count, not a flag, since refreshes can overlap: with two running, the first to end leaves
    // 1 and refreshing stays true until the second ends.
    ++m_refreshing;
    emit refreshingChanged();
    QCoro::Task<void> loading = reload();
    co_await std::move(loading);
    // Needed again although reload makes its own check: reload returns normally when the state is
    // gone, and the counter would be freed memory.
    if (!self)
        co_return;
    --m_refreshing;
    emit refreshingChanged();
}

} // namespace tessaro
