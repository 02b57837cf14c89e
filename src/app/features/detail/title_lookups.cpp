/*
 * Looks titles up in groups of limited size, starting a group only after the one before it has
 * been collected. A failed lookup still yields an entry, so entry i of the result belongs to id i.
 */
#include "title_lookups.h"

#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"

#include <vector>

namespace tessaro {

namespace {

// The id is taken by value so that it stays alive in the coroutine across the await.
QCoro::Task<std::optional<MediaItem>> findTitleQuietly(ContentRepository *repository, QString id)
{
    try {
        QCoro::Task<std::optional<MediaItem>> request = repository->findById(id);
        co_return co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"detail", u"find title", caught);
        co_return std::nullopt;
    }
}

} // namespace

QCoro::Task<QList<std::optional<MediaItem>>> findTitles(ContentRepository *repository, QStringList ids, int atOnce)
{
    QList<std::optional<MediaItem>> found;
    // A width of zero or less would keep start from advancing and the loop from ending.
    const int width = atOnce < 1 ? 1 : atOnce;
    for (qsizetype start = 0; start < ids.size(); start += width) {
        // Tasks start at once: the group runs side by side and is then collected in order.
        std::vector<QCoro::Task<std::optional<MediaItem>>> group;
        // With 14 ids and a width of 6 the groups hold 6, 6 and 2 lookups.
        for (qsizetype i = start; i < ids.size() && i < start + width; ++i)
            group.push_back(findTitleQuietly(repository, ids.at(i)));
        for (QCoro::Task<std::optional<MediaItem>> &lookup : group)
            found.append(co_await std::move(lookup));
    }
    co_return found;
}

} // namespace tessaro
