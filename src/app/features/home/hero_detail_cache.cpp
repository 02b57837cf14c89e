/*
 * Keeps title details for a limited time and lets simultaneous callers share one request. A fetch
 * joins the pending request for its id or starts one, then waits for it to settle; the runner
 * stores a successful detail and wakes the waiters. Fetch does not look at stored entries, so a
 * caller wanting the kept detail asks fresh first.
 */
#include "hero_detail_cache.h"

#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"

#include <QCoroSignal>

namespace tessaro {

void PendingHeroDetail::settle(std::optional<MediaDetail> result)
{
    // Result and flag are set before the signal, because a waiter woken by it reads the result.
    m_result = std::move(result);
    m_settled = true;
    emit settled();
}

HeroDetailCache::HeroDetailCache(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
{
}

std::optional<MediaDetail> HeroDetailCache::fresh(const QString &id)
{
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd())
        return std::nullopt;
    // The limit is inclusive: 900 seconds still counts as fresh, 901 does not.
    if (it->at.secsTo(m_clock()) <= kFreshSeconds)
        return it->detail;
    m_entries.erase(it);
    return std::nullopt;
}

QCoro::Task<std::optional<MediaDetail>> HeroDetailCache::fetch(ContentRepository &repository, QString id)
{
    std::shared_ptr<PendingHeroDetail> pending = m_inFlight.value(id);
    if (!pending) {
        pending = std::make_shared<PendingHeroDetail>();
        // Listed before it starts: a repository that answers at once must find it there to remove it.
        m_inFlight.insert(id, pending);
        run(m_self, repository, id, pending); // runs on by itself; its task is not awaited
    }
    // A request answered at once has already sent its signal, and waiting for it now would never
    // end.
    if (!pending->isSettled())
        co_await qCoro(pending.get(), &PendingHeroDetail::settled);
    co_return pending->result();
}

QCoro::Task<void> HeroDetailCache::run(std::weak_ptr<HeroDetailCache *> cache, ContentRepository &repository,
                                       QString id, std::shared_ptr<PendingHeroDetail> pending)
{
    std::optional<MediaDetail> detail;
    try {
        QCoro::Task<std::optional<MediaDetail>> request = repository.mediaDetail(id);
        detail = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"home", u"hero detail", caught);
        // A detail that cannot be read leaves the hero item as the home page gave it.
        detail.reset();
    }
    // The cache may be destroyed during the request, so it is reached only through the weak
    // pointer.
    if (const std::shared_ptr<HeroDetailCache *> alive = cache.lock())
        (*alive)->finish(id, pending, std::move(detail));
    else
        pending->settle(std::move(detail));
}

void HeroDetailCache::finish(const QString &id, const std::shared_ptr<PendingHeroDetail> &pending,
                             std::optional<MediaDetail> detail)
{
    // Removes the entry only if it is still this very request.
    if (m_inFlight.value(id) == pending)
        m_inFlight.remove(id);
    // Only a real detail is stored, so a failed title can be requested again.
    if (detail)
        m_entries.insert(id, Entry{m_clock(), *detail});
    // Comes last, so woken waiters find the detail stored and the request no longer listed.
    pending->settle(std::move(detail));
}

} // namespace tessaro
