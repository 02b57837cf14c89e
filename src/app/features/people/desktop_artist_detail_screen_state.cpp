/*
 * Loads one artist's profile and works, then pages in further works. start runs load once;
 * fetchFirst asks for the profile, searches the catalogue by name and merges both through
 * appendWorks, which drops repeated ids. Later pages come from fetchMore, reached through loadMore
 * by scrolling, by a tapped notice or by ensureScrollable, which asks for more while the laid-out
 * grid is too short to scroll. The loading flags, m_hasMore and m_worksError gate these requests,
 * and view and notice are derived from them.
 */
#include "desktop_artist_detail_screen_state.h"

#include "core/debug/failure_trace.h"
#include "people_texts.h"

#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "app/navigation/route_table.h"
#include "core/models/catalog/search_filters.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/tv/after_frame.h"
#include "core/utils/text_rules.h"

#include <QQmlProperty>

namespace tessaro {

namespace {

// Shared by the first load's search and openArchive. The names may differ: the search prefers the
// profile's name, the archive takes the page's.
SearchFilters castFilters(const QString &name)
{
    SearchFilters::Fields fields;
    fields.advorderby = SearchFilters::newest();
    fields.advcast = name;
    return SearchFilters(std::move(fields));
}

void addLine(QVariantList &lines, const QString &label, const QString &value)
{
    if (!value.isEmpty())
        lines.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}});
}

// Returns one of its arguments by reference, so with temporaries the result must be used within
// the same full expression, as detailLines does.
const QString &eitherText(const QString &preferred, const QString &fallback)
{
    return preferred.isEmpty() ? fallback : preferred;
}

} // namespace

DesktopArtistDetailScreenState::DesktopArtistDetailScreenState(QObject *parent)
    : ScreenState(parent)
{
    // Without a grid the action is dropped, not queued.
    m_frameHook = [this](std::function<void()> action) {
        if (m_grid)
            afterNextFrame(m_grid.data(), std::move(action));
    };
    // No value means the grid is missing or has no height yet. Callers then neither page nor
    // refill, since an extent of 0 would read as a list too short to scroll.
    m_scrollExtent = [this]() -> std::optional<double> {
        if (!m_grid || m_grid->height() <= 0)
            return std::nullopt;
        const double content = QQmlProperty::read(m_grid.data(), QStringLiteral("contentHeight")).toDouble();
        return std::max(0.0, content - m_grid->height());
    };
}

void DesktopArtistDetailScreenState::setTermId(const QString &termId)
{
    if (m_termId == termId)
        return;
    m_termId = termId;
    emit argumentsChanged();
}

void DesktopArtistDetailScreenState::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit argumentsChanged();
}

void DesktopArtistDetailScreenState::setGrid(QQuickItem *grid)
{
    if (m_grid == grid)
        return;
    m_grid = grid;
    emit gridChanged();
}

DesktopArtistDetailScreenState::View DesktopArtistDetailScreenState::view() const
{
    // m_loading starts true, so the page shows Loading even before start is called.
    if (m_loading)
        return View::Loading;
    return m_profile ? View::Profile : View::NoProfile;
}

QVariantList DesktopArtistDetailScreenState::detailLines() const
{
    QVariantList lines;
    if (!m_profile)
        return lines;
    const ArtistProfile &p = *m_profile;
    addLine(lines, people::kProfession, p.careers().join(people::kListSeparator));
    addLine(lines, people::kBirthDate, eitherText(p.birthdayJalaliText(), p.birthday()));
    addLine(lines, people::kBirthPlace, p.birthPlace());
    addLine(lines, people::kAge, p.age());
    addLine(lines, people::kDeathDate, eitherText(p.deathdayJalaliText(), p.deathday()));
    addLine(lines, people::kGender, p.gender());
    return lines;
}

DesktopArtistDetailScreenState::Notice DesktopArtistDetailScreenState::notice() const
{
    if (m_works.count() == 0)
        return Notice::NoNotice;
    // A running request outranks an error, and noticeText tests in the same order, so the text
    // fits the notice.
    if (m_loadingMore)
        return Notice::PageLoading;
    if (m_worksError)
        return Notice::PageFailed;
    const std::optional<double> scrollable = extent();
    // Offered once the automatic refills are used up and the grid still cannot scroll to ask for
    // more. Content 640 high in a grid of 600 leaves 40, below the 80 required.
    if (m_hasMore && m_refillCount >= kRefillLimit && scrollable && *scrollable < kScrollableExtent)
        return Notice::MorePages;
    return Notice::NoNotice;
}

QString DesktopArtistDetailScreenState::noticeText() const
{
    if (m_loadingMore)
        return people::kWorksLoading;
    if (m_worksError)
        return *m_worksError;
    return people::kMoreWorks;
}

void DesktopArtistDetailScreenState::start()
{
    if (m_started)
        return;
    m_started = true;
    load();
}

void DesktopArtistDetailScreenState::load()
{
    // Tests m_fetching and not m_loading, which starts true and would block the very first load.
    if (m_fetching)
        return;
    fetchFirst();
}

QCoro::Task<void> DesktopArtistDetailScreenState::fetchFirst()
{
    // The page can be destroyed while a request is awaited, so self is checked after each wait
    // before a member is touched.
    QPointer<DesktopArtistDetailScreenState> self(this);
    m_fetching = true;
    m_loading = true;
    emit changed();

    std::optional<ArtistProfile> profile;
    QList<MediaItem> found;
    try {
        QCoro::Task<std::optional<ArtistProfile>> asking = repository()->artistProfile(m_termId, m_name, 1);
        profile = co_await std::move(asking);
    } catch (const std::exception &caught) {
        traceFailure(u"people", u"load artist", caught);
        // A reply of another shape: shown as no profile, with the retry.
        if (!self)
            co_return;
        // Cleared on failure too, or the retry through load would return at once.
        m_fetching = false;
        m_loading = false;
        m_profile.reset();
        emit changed();
        co_return;
    }
    if (!self)
        co_return;

    const QString searchName = trimWs(profile && !profile->name().isEmpty() ? profile->name() : m_name);
    if (!searchName.isEmpty()) {
        try {
            QCoro::Task<QList<MediaItem>> searching = repository()->browseCatalog(castFilters(searchName), 1);
            found = co_await std::move(searching);
        } catch (const std::exception &caught) {
            traceFailure(u"people", u"load works", caught);
            // A failed search is not fatal: the profile and its own works are still shown.
            found.clear();
        }
        if (!self)
            co_return;
    }

    // Works found without a profile still deserve the profile view, so a profile holding just the
    // name stands in.
    if (!profile && !found.isEmpty()) {
        ArtistProfile::Fields fields;
        fields.name = m_name;
        profile = ArtistProfile(std::move(fields));
    }
    m_profile = profile;
    m_works.replace({});
    // Emptied together with the grid's list; ids left behind would make appendWorks skip works
    // that are no longer shown.
    m_workIds.clear();
    // The profile's works go in first, so they lead the list and win over a search result with the
    // same id.
    if (m_profile)
        appendWorks(m_profile->filmography());
    appendWorks(found);
    m_nextPage = (m_profile ? m_profile->page() : 1) + 1;
    m_hasMore = m_profile && m_profile->page() < m_profile->totalPages();
    m_loading = false;
    m_fetching = false;
    emit changed();
    ensureScrollable();
}

void DesktopArtistDetailScreenState::appendWorks(const QList<MediaItem> &items)
{
    QList<MediaItem> fresh;
    for (const MediaItem &item : items) {
        if (m_workIds.contains(item.id()))
            continue;
        // Recorded inside the loop, so a repeat within the same batch is dropped as well.
        m_workIds.insert(item.id());
        fresh.append(item);
    }
    m_works.append(fresh);
}

void DesktopArtistDetailScreenState::loadMore()
{
    // An earlier error blocks paging until noticeTapped clears it; otherwise each scroll would
    // repeat the failing request.
    if (m_loading || m_loadingMore || !m_hasMore || m_worksError)
        return;
    fetchMore();
}

QCoro::Task<void> DesktopArtistDetailScreenState::fetchMore()
{
    QPointer<DesktopArtistDetailScreenState> self(this);
    // Set before the first suspension, so a second loadMore during the request is turned away.
    m_loadingMore = true;
    emit changed();

    std::optional<ArtistProfile> answer;
    bool failed = false;
    try {
        QCoro::Task<std::optional<ArtistProfile>> asking = repository()->artistProfile(m_termId, m_name, m_nextPage);
        answer = co_await std::move(asking);
    } catch (const std::exception &caught) {
        traceFailure(u"people", u"load more works", caught);
        // Only noted here: the members may be touched only after the self check below.
        failed = true;
    }
    if (!self)
        co_return;
    m_loadingMore = false;
    if (failed || !answer) {
        // m_nextPage is left as it was, so a retry asks for the same page.
        m_worksError = people::kWorksFailed;
        emit changed();
        co_return;
    }
    appendWorks(answer->filmography());
    m_nextPage = answer->page() + 1;
    // A page without works ends the paging, whatever total the server reports.
    m_hasMore = answer->page() < answer->totalPages() && !answer->filmography().isEmpty();
    emit changed();
    ensureScrollable();
}

void DesktopArtistDetailScreenState::ensureScrollable()
{
    if (!m_frameHook)
        return;
    // Waits a frame so that the extent includes the works just added. The action may outlive the
    // page, hence the guarded pointer.
    m_frameHook([self = QPointer(this)] {
        if (!self)
            return;
        const std::optional<double> scrollable = self->extent();
        const bool refill = self->m_hasMore && !self->m_loadingMore && !self->m_worksError &&
                            self->m_refillCount < kRefillLimit && scrollable && *scrollable < kScrollableExtent;
        if (!refill) {
            // Nothing is loaded, but notice reads the extent, which is only now up to date.
            emit self->changed();
            return;
        }
        // Never set back in this class, so the page gets at most three automatic refills; each
        // answered page leads back here through fetchMore.
        ++self->m_refillCount;
        self->loadMore();
    });
}

void DesktopArtistDetailScreenState::onScroll(double offset)
{
    const std::optional<double> scrollable = extent();
    // Loads ahead of the end: with an extent of 2000, offset 1600 leaves 400, under 450, and asks
    // for the next page; offset 1500 does not.
    if (scrollable && std::max(0.0, *scrollable - offset) < kPagingDistance)
        loadMore();
}

void DesktopArtistDetailScreenState::noticeTapped()
{
    const Notice shown = notice();
    if (shown != Notice::PageFailed && shown != Notice::MorePages)
        return;
    // Must come before loadMore, which refuses to run while an error is set.
    m_worksError.reset();
    emit changed();
    loadMore();
}

void DesktopArtistDetailScreenState::openArchive()
{
    Navigator *target = navigator();
    if (!target)
        return;
    target->push(QString::fromLatin1(routes::kArchive),
                 {{QStringLiteral("initialFilters"), QVariant::fromValue(castFilters(m_name))},
                  {QStringLiteral("title"), people::kArtistArchivePrefix + m_name},
                  {QStringLiteral("showBack"), true}});
}

} // namespace tessaro
