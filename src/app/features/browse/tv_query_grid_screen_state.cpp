/*
 * Fills a grid page by page: setLoader asks for the first page and onScroll for later ones. Both
 * go through loadMore, whose guard allows one request at a time and none after an empty page.
 */
#include "tv_query_grid_screen_state.h"

#include "browse_texts.h"
#include "core/debug/failure_trace.h"

namespace tessaro {

TvQueryGridScreenState::TvQueryGridScreenState(QObject *parent)
    : ScreenState(parent)
{
}

void TvQueryGridScreenState::setLoader(QObject *loader)
{
    auto *pages = qobject_cast<GridPageLoader *>(loader);
    if (m_loader == pages)
        return;
    m_loader = pages;
    emit loaderChanged();
    loadMore();
}

void TvQueryGridScreenState::onScroll(double offset, double maxOffset)
{
    // With a maxOffset of 2000, offsets above 1400 ask for more; a grid too short to scroll passes
    // at 0 of 0.
    if (offset > maxOffset - kPagingDistance)
        loadMore();
}

void TvQueryGridScreenState::loadMore()
{
    if (m_loading || m_ended || !m_loader)
        return;
    fetch();
}

QCoro::Task<void> TvQueryGridScreenState::fetch()
{
    QPointer<TvQueryGridScreenState> self(this);
    m_loading = true;
    m_error.clear();
    emit changed();
    QList<MediaItem> page;
    bool answered = true;
    try {
        QCoro::Task<QList<MediaItem>> request = m_loader->load(m_page);
        page = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"search", u"load grid", caught);
        answered = false;
    }
    if (!self)
        co_return;
    m_loading = false;
    if (answered) {
        m_items.append(page);
        m_ended = page.isEmpty();
        // Advances only after an answer, so the next loadMore after a failure asks for the same
        // page.
        ++m_page;
    } else {
        m_error = browse::kLoadFailed;
    }
    emit changed();
}

} // namespace tessaro
