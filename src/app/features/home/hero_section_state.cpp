/*
 * Tracks the current hero item and completes it with details. The getters work out their values on
 * each read from the model, the stored index and m_details, so currentChanged is the signal that
 * makes bindings read them again. Once the component is complete and has both a model and a view,
 * enrichment is put off until after the view's next frame. It then takes over cached details and
 * fetches the rest, and each detail that arrives emits currentChanged.
 */
#include "hero_section_state.h"

#include "after_frame.h"
#include "app/app_services.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/utils/text_rules.h"
#include "hero_detail_cache.h"
#include "hero_merge.h"
#include "home_card_model.h"
#include "home_texts.h"

#include <algorithm>

namespace tessaro {

HeroSectionState::HeroSectionState(QObject *parent)
    : ScreenState(parent)
{
}

void HeroSectionState::setItems(HomeCardModel *items)
{
    if (m_items == items)
        return;
    // Without this, edits of the former model would go on driving this state, and setting that
    // model again would connect it twice.
    if (m_items)
        disconnect(m_items, nullptr, this, nullptr);
    m_items = items;
    if (items) {
        // The home tab updates a strip in place: new titles need their details too.
        const auto edited = [this] {
            emit currentChanged();
            scheduleEnrich();
        };
        connect(items, &QAbstractItemModel::rowsInserted, this, edited);
        connect(items, &QAbstractItemModel::rowsRemoved, this, edited);
        connect(items, &QAbstractItemModel::rowsMoved, this, edited);
        connect(items, &QAbstractItemModel::dataChanged, this, edited);
        connect(items, &QAbstractItemModel::modelReset, this, edited);
    }
    emit itemsChanged();
    emit currentChanged();
    scheduleEnrich();
}

void HeroSectionState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
    scheduleEnrich();
}

void HeroSectionState::componentComplete()
{
    m_complete = true;
    scheduleEnrich();
}

// Called whenever one of its conditions may have changed; whichever of completion, view and model
// comes last gets past the check and starts the work.
void HeroSectionState::scheduleEnrich()
{
    if (!m_complete || !m_view || !m_items)
        return;
    // The guarded pointer lets the state be destroyed before the frame comes; the callback then
    // does nothing.
    afterNextFrame(m_view, [self = QPointer(this)] {
        if (self)
            self->enrich(); // runs on by itself
    });
}

HeroDetailCache *HeroSectionState::cache() const
{
    if (m_cache)
        return m_cache;
    return services() ? &services()->heroCache() : nullptr;
}

QList<MediaItem> HeroSectionState::itemList() const
{
    return m_items ? m_items->items() : QList<MediaItem>();
}

// The pointer leads into the hash and holds only until m_details next changes, so use it at once
// and do not keep it.
const MediaDetail *HeroSectionState::detailOf(const QString &id) const
{
    const auto it = m_details.constFind(id);
    return it == m_details.constEnd() ? nullptr : &*it;
}

// m_index is the position as hovered and may lie past the end of a list that has shrunk: with 5
// stored and 3 items this gives 2. The empty list is handled first because clamping needs an upper
// bound that is not below 0.
int HeroSectionState::index() const
{
    const qsizetype count = itemList().size();
    return count == 0 ? 0 : int(std::clamp<qsizetype>(m_index, 0, count - 1));
}

MediaItem HeroSectionState::current() const
{
    const QList<MediaItem> items = itemList();
    if (items.isEmpty())
        return MediaItem();
    const MediaItem &item = items.at(index());
    return home::mergeHeroItem(item, detailOf(item.id()));
}

QString HeroSectionState::currentId() const
{
    return current().id();
}

QString HeroSectionState::backgroundUrl() const
{
    const MediaItem item = current();
    const std::optional<QString> &backdrop = item.backdropUrl();
    return backdrop && !backdrop->isEmpty() ? *backdrop : item.posterUrl();
}

// Built from the id alone, so a detail arriving for the current item leaves the key as it is.
QString HeroSectionState::backgroundKey() const
{
    return QStringLiteral("hero-bg-") + current().id();
}

// Works on the unmerged item, because heroLogoUrl() replaces an own logo that is empty and the
// merge does not.
QString HeroSectionState::logoUrl() const
{
    const QList<MediaItem> items = itemList();
    if (items.isEmpty())
        return {};
    const MediaItem &item = items.at(index());
    return home::heroLogoUrl(item, detailOf(item.id()));
}

QString HeroSectionState::title() const
{
    // A left-to-right mark makes the line run left to right whatever script the title is in.
    return QChar(0x200E) + current().title();
}

QString HeroSectionState::titleFa() const
{
    const std::optional<QString> &titleFa = current().titleFa();
    return titleFa && !trimWs(*titleFa).isEmpty() ? *titleFa : QString();
}

QStringList HeroSectionState::pills() const
{
    return home::heroPills(current());
}

QString HeroSectionState::plot() const
{
    return trimWs(current().plot().value_or(QString()));
}

int HeroSectionState::plotMaxLines() const
{
    return logoUrl().isEmpty() ? 3 : 2;
}

void HeroSectionState::hover(int position)
{
    if (position == m_index)
        return;
    // Stored unclamped; index() brings it into range on each read.
    m_index = position;
    emit currentChanged();
}

// The current item, then the others in list order: ids A, B, C with index 1 give B, A, C. Items
// that share the current id are left out, but repeats among the others remain for enrich() to
// filter.
QList<MediaItem> HeroSectionState::workList() const
{
    const QList<MediaItem> items = itemList();
    if (items.isEmpty())
        return {};
    const MediaItem &current = items.at(index());
    QList<MediaItem> work{current};
    for (const MediaItem &item : items) {
        if (item.id() != current.id())
            work.append(item);
    }
    work.removeIf([](const MediaItem &item) { return item.id().isEmpty(); });
    return work;
}

QCoro::Task<void> HeroSectionState::enrich()
{
    // The state may be destroyed during a wait. The fetch loop therefore uses only locals, which
    // live in the coroutine's frame, and checks this pointer before each further batch.
    QPointer<HeroSectionState> self(this);
    ContentRepository *repository = repositoryOrNone();
    HeroDetailCache *cache = this->cache();
    if (!repository || !cache)
        co_return;
    const QList<MediaItem> work = workList();
    // Cached details are all stored before the one signal below, so bindings are not run again for
    // each item.
    for (const MediaItem &item : work) {
        if (std::optional<MediaDetail> detail = cache->fresh(item.id()))
            m_details.insert(item.id(), *std::move(detail));
    }
    emit currentChanged();

    // Titles that appear twice are asked for once.
    QStringList missing;
    for (const MediaItem &item : work) {
        // A detail known from an earlier run is not asked for again, even if the cache no longer
        // returns it as fresh.
        if (!m_details.contains(item.id()) && !missing.contains(item.id()))
            missing.append(item.id());
    }
    // Five missing ids make the batches 0 and 1, 2 and 3, then 4 alone.
    for (qsizetype at = 0; at < missing.size(); at += 2) {
        // A QCoro task starts running when it is created, so both requests are under way before
        // the first wait.
        QCoro::Task<void> first = fetchInto(self, cache, repository, missing.at(at));
        std::optional<QCoro::Task<void>> second;
        if (at + 1 < missing.size())
            second = fetchInto(self, cache, repository, missing.at(at + 1));
        co_await std::move(first);
        if (second)
            co_await std::move(*second);
        if (!self)
            co_return;
    }
}

// Static and given its id by value, because the body continues after a wait, when the state or a
// caller's string may be gone.
QCoro::Task<void> HeroSectionState::fetchInto(QPointer<HeroSectionState> self, HeroDetailCache *cache,
                                              ContentRepository *repository, QString id)
{
    QCoro::Task<std::optional<MediaDetail>> request = cache->fetch(*repository, id);
    std::optional<MediaDetail> detail = co_await std::move(request);
    // Without a detail the id stays out of m_details, so a later enrich() tries it again.
    if (!detail || !self)
        co_return;
    self->m_details.insert(id, *std::move(detail));
    emit self->currentChanged();
}

} // namespace tessaro
