/*
 * Runs the artist directory: a paged list narrowed by career, gender and search text. A changed
 * filter, or a text change once the debounce timer runs out, calls load(true), which empties the
 * list and starts at page 1; scrolling, a tapped notice and refillAfterFrame call load(false) for
 * the next page. Both end in fetch, where m_generation discards answers to a list that has since
 * been restarted and m_keys drops repeated artists. content and notice are derived from the
 * entries, the loading flag, the error and the grid's laid-out extent.
 */
#include "desktop_artists_screen_state.h"

#include "artist_rules.h"
#include "core/debug/failure_trace.h"
#include "people_texts.h"

#include "app/app_services.h"
#include "app/navigation/dialog_answer.h"
#include "app/navigation/navigator.h"
#include "app/navigation/route_table.h"
#include "core/models/catalog/search_filters.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/tv/after_frame.h"
#include "core/widgets/shared_texts.h"

#include <QQmlProperty>

namespace tessaro {

namespace {

people::ArtistFilter directoryFilter(DesktopArtistsScreenState::Filter filter)
{
    return filter == DesktopArtistsScreenState::Filter::GenderFilter ? people::ArtistFilter::Gender
                                                                      : people::ArtistFilter::Career;
}

} // namespace

DesktopArtistsScreenState::DesktopArtistsScreenState(QObject *parent)
    : ScreenState(parent)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] { load(true); });
    // Without a grid the action is dropped, so no refill happens.
    m_frameHook = [this](std::function<void()> action) {
        if (m_grid)
            afterNextFrame(m_grid.data(), std::move(action));
    };
    // No value means the grid is missing or has no height yet, which callers must not mistake for
    // an extent of 0, a list too short to scroll.
    m_scrollExtent = [this]() -> std::optional<double> {
        if (!m_grid || m_grid->height() <= 0)
            return std::nullopt;
        const double content = QQmlProperty::read(m_grid.data(), QStringLiteral("contentHeight")).toDouble();
        return std::max(0.0, content - m_grid->height());
    };
}

void DesktopArtistsScreenState::setGrid(QQuickItem *grid)
{
    if (m_grid == grid)
        return;
    m_grid = grid;
    emit gridChanged();
}

void DesktopArtistsScreenState::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
    // Restarts a running timer, so a burst of keystrokes leads to one reload, kDebounceMs after
    // the last.
    m_debounce.start();
}

QString DesktopArtistsScreenState::careerLabel() const
{
    return people::filterLabel(people::ArtistFilter::Career, m_career);
}

QString DesktopArtistsScreenState::genderLabel() const
{
    return people::filterLabel(people::ArtistFilter::Gender, m_gender);
}

DesktopArtistsScreenState::Content DesktopArtistsScreenState::content() const
{
    // Failed and Loading replace the grid only while it is empty. With rows present, notice
    // reports the same states over the grid instead.
    if (m_entries.count() == 0 && m_error)
        return Content::Failed;
    if (m_entries.count() == 0 && m_loading)
        return Content::Loading;
    return Content::Grid;
}

DesktopArtistsScreenState::Notice DesktopArtistsScreenState::notice() const
{
    if (content() != Content::Grid)
        return Notice::NoNotice;
    if (m_loading)
        return Notice::PageLoading;
    if (m_error)
        return Notice::PageFailed;
    const std::optional<double> scrollable = extent();
    // The refills are spent and the grid still cannot scroll far enough to ask for more, so the
    // user is offered the next page by hand.
    if (m_hasMore && m_refillCount >= kRefillLimit && scrollable && *scrollable < kScrollableExtent)
        return Notice::MorePages;
    return Notice::NoNotice;
}

QString DesktopArtistsScreenState::noticeText() const
{
    if (m_error)
        return *m_error;
    if (m_loading)
        return m_entries.count() == 0 ? people::kDirectoryLoading : people::kDirectoryLoadingMore;
    return people::kDirectoryMore;
}

void DesktopArtistsScreenState::start()
{
    if (m_started)
        return;
    m_started = true;
    load(false);
}

void DesktopArtistsScreenState::load(bool reset)
{
    // A reset skips these checks: it may overtake a running request, and it clears the error and
    // the end of the list. A next page waits for the running request and stops at an error.
    if (!reset && (m_loading || !m_hasMore || m_error))
        return;
    m_debounce.stop();
    fetch(reset);
}

QCoro::Task<void> DesktopArtistsScreenState::fetch(bool reset)
{
    QPointer<DesktopArtistsScreenState> self(this);
    // Only a restart raises the number; a next page belongs to the list it extends. If page 3 is
    // requested under generation 4 and a filter changes, the restart makes it 5 and the late page
    // 3 is discarded.
    if (reset)
        ++m_generation;
    const int generation = m_generation;
    // Set before the first suspension, so a load(false) arriving during the request returns early.
    m_loading = true;
    m_error.reset();
    if (reset) {
        m_nextPage = 1;
        m_refillCount = 0;
        m_hasMore = true;
        m_entries.clear();
        // Emptied with the entries, or artists from the old list would be taken for repeats and
        // left out of the new one.
        m_keys.clear();
    }
    // Announced before the request starts, so the view can show the loading state while it waits.
    emit listChanged();

    ArtistPage answer;
    bool failed = false;
    try {
        QCoro::Task<ArtistPage> request = repository()->artists(m_career, m_gender, m_nextPage, m_searchText);
        answer = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"people", u"load artists", caught);
        // Only noted here; the members may be touched only after the check below has found the
        // page alive and the answer current.
        failed = true;
    }
    // A superseded answer changes nothing, not even the loading flag: the newer request owns it.
    if (!self || generation != m_generation)
        co_return;

    m_loading = false;
    if (failed) {
        m_error = shared::kServerUnreachable;
        emit listChanged();
        co_return;
    }
    // The request went through but the answer reports a failure. Its own message is shown, or the
    // general text when that is missing or empty.
    if (!answer.ok()) {
        const std::optional<QString> &message = answer.message();
        m_error = message && !message->isEmpty() ? *message : people::kDirectoryFailed;
        emit listChanged();
        co_return;
    }
    QList<ArtistEntry> fresh;
    for (const ArtistEntry &entry : answer.items()) {
        const QString key = people::entryKey(entry);
        if (m_keys.contains(key))
            continue;
        // Recorded inside the loop, so a repeat within one page is dropped as well as one from an
        // earlier page.
        m_keys.insert(key);
        fresh.append(entry);
    }
    m_entries.append(fresh);
    // Moves on only after a good answer, so a retry after a failure asks for the same page.
    m_nextPage = answer.page() + 1;
    // An empty page ends the list even if the server claims more, which keeps the refills from
    // asking on.
    m_hasMore = answer.hasMore() && !answer.items().isEmpty();
    emit listChanged();
    refillAfterFrame();
}

void DesktopArtistsScreenState::refillAfterFrame()
{
    if (!m_frameHook)
        return;
    // Waits a frame so that the extent includes the rows just added. The page may be gone by then,
    // hence the guarded pointer.
    m_frameHook([self = QPointer(this)] {
        if (!self)
            return;
        const std::optional<double> scrollable = self->extent();
        // Tested after the frame and not before, because a restart, another page or an error may
        // have come in between.
        const bool refill = self->m_hasMore && !self->m_loading && !self->m_error &&
                            self->m_refillCount < kRefillLimit && scrollable && *scrollable < kScrollableExtent;
        if (!refill) {
            // The notice depends on the laid-out grid.
            emit self->listChanged();
            return;
        }
        // Counted before loading; each good answer leads back here, so the limit is what ends the
        // chain. A restart sets the count back to 0.
        ++self->m_refillCount;
        self->load(false);
    });
}

void DesktopArtistsScreenState::onScroll(double offset)
{
    const std::optional<double> scrollable = extent();
    // Asks before the end is reached, once less than kPagingDistance is left to scroll.
    if (scrollable && offset > *scrollable - kPagingDistance)
        load(false);
}

void DesktopArtistsScreenState::noticeTapped()
{
    const Notice shown = notice();
    if (shown == Notice::PageFailed) {
        // Must come before load(false), which refuses to run while an error is set.
        m_error.reset();
        emit listChanged();
        load(false);
    } else if (shown == Notice::MorePages) {
        // The refill count stays at its limit, so each tap brings one page and, if the grid is
        // still short, the notice returns.
        load(false);
    }
}

QVariantList DesktopArtistsScreenState::filterChoices(Filter filter) const
{
    const people::ArtistFilter which = directoryFilter(filter);
    const QString &current = which == people::ArtistFilter::Gender ? m_gender : m_career;
    QVariantList rows;
    // Keeps the table's order, because pickFilter turns the sheet's answer back into a choice by
    // its position.
    for (const people::FilterChoice &choice : people::filterChoices(which))
        rows.append(QVariantMap{{QStringLiteral("value"), choice.value},
                                {QStringLiteral("label"), choice.label},
                                {QStringLiteral("selected"), choice.value == current}});
    return rows;
}

void DesktopArtistsScreenState::showFilter(Filter filter)
{
    // The task is not awaited: it runs on by itself until the sheet is answered.
    pickFilter(filter);
}

QCoro::Task<void> DesktopArtistsScreenState::pickFilter(Filter filter)
{
    QPointer<DesktopArtistsScreenState> self(this);
    Navigator *root = services() ? services()->rootNavigator() : nullptr;
    if (!root)
        co_return;
    const QVariantMap arguments{{QStringLiteral("heading"), people::filterHeading(directoryFilter(filter))},
                                {QStringLiteral("choices"), filterChoices(filter)}};
    QCoro::Task<QVariant> sheet = root->showDialogAndWait(QString::fromLatin1(routes::kArtistFilterSheet), arguments);
    // The sheet answers the picked choice's place; closed without a pick, nothing changes.
    const std::optional<int> picked = answeredNumber(co_await std::move(sheet));
    const QList<people::FilterChoice> &choices = people::filterChoices(directoryFilter(filter));
    // The page may have been closed while the sheet was open, and the answer is checked against
    // the table before it is used as an index.
    if (!self || !picked || *picked < 0 || *picked >= choices.size())
        co_return;
    chooseFilter(filter, choices.at(*picked).value);
}

void DesktopArtistsScreenState::chooseFilter(Filter filter, const QString &value)
{
    if (directoryFilter(filter) == people::ArtistFilter::Gender)
        m_gender = value;
    else
        m_career = value;
    emit filtersChanged();
    // Reloads even when the same value is picked again.
    load(true);
}

void DesktopArtistsScreenState::openArtist(int row)
{
    Navigator *target = navigator();
    // The row comes from the view, and at requires a valid index.
    if (!target || row < 0 || row >= m_entries.count())
        return;
    SearchFilters::Fields fields;
    fields.advorderby = SearchFilters::newest();
    // The archive is searched by name, not by id, so artists with the same name open the same
    // search.
    fields.advcast = people::searchName(m_entries.entries().at(row));
    target->push(QString::fromLatin1(routes::kArchive),
                 {{QStringLiteral("initialFilters"), QVariant::fromValue(SearchFilters(std::move(fields)))},
                  {QStringLiteral("showBack"), false}});
}

int DesktopArtistsScreenState::tileColumns(double width)
{
    return people::tileColumns(width);
}

} // namespace tessaro
