// The related titles, more information and users' lists tabs of the wide title page.
#include "desktop_detail_view_state.h"

#include "core/debug/failure_trace.h"
#include "detail_texts.h"
#include "title_lookups.h"

#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "core/repositories/content_repository.h"

#include <QPointer>

namespace tessaro {

namespace {

// Both the limit for the posters taken from the preview and the target that fetchListPosters fills
// up to.
constexpr qsizetype kListCardPosters = 6;

// A value of another type becomes a default-built preview instead of being converted.
RelatedListPreview relatedPreviewOf(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<RelatedListPreview>() ? value.value<RelatedListPreview>()
                                                                         : RelatedListPreview();
}

// Wraps the records one by one, as QML properties and route arguments carry a QVariantList and not
// a typed list.
template <typename Record>
QVariantList variantsOf(const QList<Record> &records)
{
    QVariantList values;
    for (const Record &record : records)
        values.append(QVariant::fromValue(record));
    return values;
}

} // namespace

void DesktopDetailViewState::openRelated(const QString &id)
{
    if (Navigator *target = navigator())
        target->push(QString::fromLatin1(routes::kTitle), {{QStringLiteral("titleId"), id}});
}

QVariantList DesktopDetailViewState::moreInfoRows() const
{
    return variantsOf(title_info::rowsOf(m_detail, title_info::Place::WideTable));
}

QVariantList DesktopDetailViewState::tvInfoRows() const
{
    return variantsOf(title_info::rowsOf(m_detail, title_info::Place::TvList));
}

// Keyed by list id. An entry appears only after a fetch has finished, so while one is running, or
// when it had nothing to add, the card keeps the preview's posters.
QStringList DesktopDetailViewState::listPosters(const QVariant &value) const
{
    const RelatedListPreview preview = relatedPreviewOf(value);
    const auto fetched = m_listPosters.constFind(preview.id());
    return fetched != m_listPosters.constEnd() ? *fetched : preview.posters();
}

// Called by setDetail and selectTab, since either the lists or the tab may come first. With
// another tab selected nothing is requested.
void DesktopDetailViewState::fetchShownListPosters()
{
    if (m_selectedTab != kUserListsTab)
        return;
    for (const RelatedListPreview &preview : m_detail.relatedLists()) {
        if (m_listFetches.contains(preview.id()))
            continue;
        // Marked before the call, because the coroutine runs at once up to its first wait and may
        // even finish there. The mark stays afterwards, so a later setDetail does not ask again
        // for the same list.
        m_listFetches.insert(preview.id());
        fetchListPosters(preview); // runs on by itself
    }
}

QCoro::Task<void> DesktopDetailViewState::fetchListPosters(RelatedListPreview preview)
{
    QPointer<DesktopDetailViewState> self(this);
    QStringList posters = preview.posters().mid(0, kListCardPosters);
    const qsizetype known = posters.size();
    if (known >= kListCardPosters || preview.postIds().size() <= known)
        co_return; // nothing to add: the preview's own posters stay
    ContentRepository *titles = repository();
    // Treats the preview's posters as those of the first ids. With 4 posters and 10 ids, known is
    // 4 and mid(4, 2) asks for the fifth and sixth id.
    const QStringList missing = preview.postIds().mid(known, kListCardPosters - known);
    QCoro::Task<QList<std::optional<MediaItem>>> lookups = findTitles(titles, missing, kListLookupsAtOnce);
    const QList<std::optional<MediaItem>> found = co_await std::move(lookups);
    if (!self)
        co_return;
    // A title that was not found adds an empty string, so the later posters keep their places.
    for (const std::optional<MediaItem> &title : found)
        posters.append(title ? title->posterUrl() : QString());
    m_listPosters.insert(preview.id(), posters);
    // Raised after the insert and before the signal, so a binding that runs on the signal reads
    // the new number and the new posters.
    ++m_listPostersRevision;
    emit listPostersChanged();
}

void DesktopDetailViewState::openRelatedList(const QVariant &preview)
{
    openList(relatedPreviewOf(preview)); // runs on by itself
}

// Asks for the list by its id first and looks the titles up one by one only if that gave no items.
// If both give none, the page still opens, with an empty list.
QCoro::Task<void> DesktopDetailViewState::openList(RelatedListPreview preview)
{
    QPointer<DesktopDetailViewState> self(this);
    // Fetched before the first wait, so the catch block need not call a member for it.
    MessageBars *bars = services() ? services()->messageBars() : nullptr;
    try {
        ContentRepository *titles = repository();
        QList<MediaItem> items;
        if (!preview.id().isEmpty()) {
            QCoro::Task<std::optional<UserListDetail>> request = titles->userListDetail(preview.id());
            const std::optional<UserListDetail> detail = co_await std::move(request);
            if (detail)
                items = detail->items();
        }
        if (items.isEmpty() && !preview.postIds().isEmpty()) {
            QCoro::Task<QList<std::optional<MediaItem>>> lookups =
                findTitles(titles, preview.postIds(), kListLookupsAtOnce);
            for (const std::optional<MediaItem> &title : co_await std::move(lookups)) {
                if (title)
                    items.append(*title);
            }
        }
        // Up to here the code after each wait used locals only; navigator() is a member call and
        // needs the state alive.
        if (!self)
            co_return;
        if (Navigator *target = navigator()) {
            target->push(QString::fromLatin1(routes::kListItems),
                         {{QStringLiteral("title"), preview.title()}, {QStringLiteral("items"), variantsOf(items)}});
        }
    } catch (const std::exception &caught) {
        traceFailure(u"detail", u"open related list", caught);
        if (self && bars)
            bars->show(title_page::kRelatedListFailed);
    }
}

} // namespace tessaro
