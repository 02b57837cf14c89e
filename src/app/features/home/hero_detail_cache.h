#pragma once

#include "core/models/catalog/media_detail.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tessaro {

class ContentRepository;

// One detail request of the hero, shared by everyone who waits for it.
class PendingHeroDetail : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] bool isSettled() const { return m_settled; }
    // The detail, or none when the request yielded nothing or failed.
    [[nodiscard]] const std::optional<MediaDetail> &result() const { return m_result; }
    void settle(std::optional<MediaDetail> result);

signals:
    void settled();

private:
    std::optional<MediaDetail> m_result;
    bool m_settled = false;
};

// The hero's memory of title details, owned by the composition root: what arrived in the last 15
// minutes, and the requests on their way. It outlives every hero section, so a request started for a
// hero that is gone still fills it, and each title is asked for at most once at a time.
class HeroDetailCache {
public:
    using Clock = std::function<QDateTime()>;

    // An entry this old is still used; an older one is dropped.
    static constexpr qint64 kFreshSeconds = 900;

    // The clock tells when a detail arrived and how old an entry is; the wall clock by default.
    explicit HeroDetailCache(Clock clock = {});

    // The title's detail when it arrived at most kFreshSeconds ago; an older entry is removed.
    [[nodiscard]] std::optional<MediaDetail> fresh(const QString &id);

    // Joins the title's request on its way, or starts one with `repository`, which must outlive it.
    // A detail that arrives is kept in the cache, whoever waits for it. Never raises: a request that
    // yields nothing or fails answers none.
    QCoro::Task<std::optional<MediaDetail>> fetch(ContentRepository &repository, QString id);

    [[nodiscard]] bool isInFlight(const QString &id) const { return m_inFlight.contains(id); }

private:
    struct Entry {
        QDateTime at;
        MediaDetail detail;
    };

    // A request that ends after the cache is gone still settles its waiters, and touches nothing else.
    static QCoro::Task<void> run(std::weak_ptr<HeroDetailCache *> cache, ContentRepository &repository, QString id,
                                 std::shared_ptr<PendingHeroDetail> pending);
    void finish(const QString &id, const std::shared_ptr<PendingHeroDetail> &pending,
                std::optional<MediaDetail> detail);

    Clock m_clock;
    // Held by the cache alone: requests in flight see through a weak pointer whether it still exists.
    std::shared_ptr<HeroDetailCache *> m_self = std::make_shared<HeroDetailCache *>(this);
    QHash<QString, Entry> m_entries;
    QHash<QString, std::shared_ptr<PendingHeroDetail>> m_inFlight;
};

} // namespace tessaro
