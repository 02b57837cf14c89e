/*
 * Loads a title's detail and then its seasons, and publishes both with a single changed signal.
 * reload awaits fetchDetail, which races the repository's request against a timer through a shared
 * DetailRace. Without a detail, the outcome and the list item decide between an error text and a
 * page built around that item. The state can be destroyed during a wait, so reload checks its
 * QPointer after each one before touching members.
 */
#include "tv_detail_screen_state.h"

#include "core/debug/failure_trace.h"
#include "detail_texts.h"

#include "app/app_services.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"

#include <QCoroSignal>
#include <QJSValue>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <memory>
#include <stdexcept>

namespace tessaro {

namespace {

// The detail request raced against the page's limit: whichever settles first counts; a late answer
// is dropped (the request still runs and fills the repository's per-title cache).
class DetailRace : public QObject {
    Q_OBJECT

public:
    // Goes from false to true once; the request and the timer both test it before they write a
    // result.
    bool settled = false;
    bool timedOut = false;
    std::optional<MediaDetail> detail;
    // runDetail is not awaited, so its exception is stored here and fetchDetail throws it again
    // where reload can catch it.
    std::exception_ptr error;

    // The flag is set before the signal, so whoever wakes on done already sees the race as
    // settled.
    void settle() { settled = true; emit done(); }

signals:
    void done();
};

// Shares ownership of the race, because after a time-out fetchDetail returns while this task may
// still be waiting for the request.
QCoro::Task<void> runDetail(std::shared_ptr<DetailRace> race, QCoro::Task<std::optional<MediaDetail>> request)
{
    std::optional<MediaDetail> detail;
    std::exception_ptr error;
    try {
        detail = co_await std::move(request);
    } catch (...) {
        error = std::current_exception();
    }
    if (race->settled)
        co_return;
    race->detail = std::move(detail);
    race->error = error;
    race->settle();
}

} // namespace

TvDetailScreenState::TvDetailScreenState(QObject *parent)
    : ScreenState(parent)
{
}

void TvDetailScreenState::setTitleId(const QString &id)
{
    if (id == m_titleId)
        return;
    m_titleId = id;
    emit argumentsChanged();
}

void TvDetailScreenState::setItem(const QVariant &item)
{
    // QML can hand the item over wrapped in a QJSValue. It is unwrapped here because listItem
    // accepts nothing but an exact MediaItem.
    m_item = item.metaType() == QMetaType::fromType<QJSValue>() ? item.value<QJSValue>().toVariant() : item;
    emit argumentsChanged();
}

std::optional<MediaItem> TvDetailScreenState::listItem() const
{
    if (m_item.metaType() == QMetaType::fromType<MediaItem>())
        return m_item.value<MediaItem>();
    return std::nullopt;
}

QVariant TvDetailScreenState::detailValue() const
{
    return m_detail ? QVariant::fromValue(*m_detail) : QVariant();
}

QVariantList TvDetailScreenState::seasonsValue() const
{
    QVariantList list;
    for (const Season &season : m_seasons)
        list.append(QVariant::fromValue(season));
    return list;
}

void TvDetailScreenState::load()
{
    reload(); // runs on by itself
}

QCoro::Task<TvDetailScreenState::Outcome> TvDetailScreenState::fetchDetail(QString id,
                                                                          std::optional<MediaDetail> &detail)
{
    // Only these two name no title: "00" or " 0" are ids.
    if (id.isEmpty() || id == u"0")
        co_return Outcome::NotFound;
    auto race = std::make_shared<DetailRace>();
    // The race is the timer's context object, so the callback is dropped once the race is
    // destroyed. That is why a raw pointer is enough in the capture.
    QTimer::singleShot(m_detailLimitMs, race.get(), [race = race.get()] {
        if (race->settled)
            return;
        race->timedOut = true;
        race->settle();
    });
    runDetail(race, repository()->mediaDetail(id)); // runs on by itself
    // A request that finishes without suspending has already emitted done by now, and waiting for
    // the signal would then hang.
    if (!race->settled)
        co_await qCoro(race.get(), &DetailRace::done);
    if (race->timedOut)
        co_return Outcome::TimedOut;
    if (race->error)
        std::rethrow_exception(race->error);
    detail = std::move(race->detail);
    co_return detail ? Outcome::Loaded : Outcome::NotFound;
}

QCoro::Task<void> TvDetailScreenState::reload()
{
    QPointer<TvDetailScreenState> self(this);
    m_loading = true;
    m_errorText.clear();
    emit changed();

    // A copy, so the detail and the episodes are asked for the same title even if titleId changes
    // during the wait.
    const QString id = m_titleId;
    std::optional<MediaDetail> detail;
    Outcome outcome = Outcome::NotFound;
    try {
        QCoro::Task<Outcome> fetching = fetchDetail(id, detail);
        outcome = co_await std::move(fetching);
    } catch (const std::exception &caught) {
        traceFailure(u"detail", u"load detail", caught);
        // An answer that cannot be read counts as no title.
        outcome = Outcome::NotFound;
    }
    if (!self)
        co_return;

    if (outcome == Outcome::Loaded) {
        QList<Season> seasons;
        try {
            QCoro::Task<QList<Season>> request = repository()->episodes(id);
            seasons = co_await std::move(request);
        } catch (const std::exception &caught) {
            traceFailure(u"detail", u"load episodes", caught);
            // A failure of the episodes does not fail the page: the detail is shown with no
            // seasons.
            seasons.clear();
        }
        if (!self)
            co_return;
        // The earlier detail and seasons stay in place until both new ones are in hand, so no
        // listener sees a new detail beside old seasons.
        m_detail = std::move(detail);
        m_seasons = std::move(seasons);
        m_loading = false;
        emit changed();
        co_return;
    }

    m_loading = false;
    const std::optional<MediaItem> item = listItem();
    // The time-out is tested before the item, so a slow load shows its error even when a list item
    // is at hand.
    if (outcome == Outcome::TimedOut) {
        m_errorText = title_page::kLoadTimedOut;
    } else if (item) {
        m_detail = MediaDetail::aroundItem(*item);
        m_seasons.clear();
        m_limited = true;
    } else {
        m_errorText = title_page::kLoadFailed;
    }
    emit changed();
}

} // namespace tessaro

#include "tv_detail_screen_state.moc"
