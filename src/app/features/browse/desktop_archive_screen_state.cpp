/*
 * Keeps the archive's filter choices and its paged list, and turns them into repository requests.
 * Choosing a filter calls load(true), which starts a new generation, empties the list and asks for
 * page 1. Scrolling, retrying and filling a short viewport call load(false), which continues at
 * the current page. After each wait, fetch drops an answer whose generation is out of date. Links
 * that name a chart are served by chart pages, others by the catalogue. Initial filters take
 * effect only when set before start().
 */
#include "desktop_archive_screen_state.h"

#include "archive_chart.h"
#include "browse_texts.h"
#include "core/debug/failure_trace.h"

#include "app/app_services.h"
#include "core/api/http/precise_wait.h"
#include "core/models/catalog/reference_categories.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/tv/after_frame.h"

#include <QQmlProperty>

#include <stdexcept>

namespace tessaro {

namespace {

// A chart page the service did not answer properly: a failed page, not the end of the chart.
class ChartPageFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QVariantMap chip(const FilterOption &option, bool selected)
{
    return {{QStringLiteral("title"), option.title()},
            {QStringLiteral("link"), option.link()},
            {QStringLiteral("selected"), selected}};
}

QVariantList chips(const QList<FilterOption> &options, const std::optional<FilterOption> &chosen)
{
    QVariantList result;
    // Options are matched by link, the value a request carries, so the mark does not depend on the
    // title or on the position in the list.
    for (const FilterOption &option : options)
        result.append(chip(option, chosen && chosen->link() == option.link()));
    return result;
}

QVariantList menu(const QList<browse::Choice> &choices)
{
    QVariantList entries;
    for (const browse::Choice &choice : choices)
        entries.append(QVariantMap{{QStringLiteral("value"), choice.value}, {QStringLiteral("label"), choice.label}});
    return entries;
}

} // namespace

DesktopArchiveScreenState::DesktopArchiveScreenState(QObject *parent)
    : ScreenState(parent)
{
    // Both hooks depend on the grid. Without one the action is dropped and no extent is reported,
    // so the list does not fill itself.
    m_frameHook = [this](std::function<void()> action) {
        if (m_grid)
            afterNextFrame(m_grid.data(), std::move(action));
    };
    m_scrollExtent = [this]() -> std::optional<double> {
        if (!m_grid)
            return std::nullopt;
        const double content = QQmlProperty::read(m_grid.data(), QStringLiteral("contentHeight")).toDouble();
        // The distance the content can scroll: 900 of content in a grid 600 high gives 300, and 0
        // or less means the viewport is not filled.
        return content - m_grid->height();
    };
}

void DesktopArchiveScreenState::setInitialFilters(const QVariant &filters)
{
    m_initialFilters = filters;
    emit initialFiltersChanged();
    // Once started, a new value is stored and announced but leaves the filters in use alone. A
    // variant that holds no SearchFilters counts as default filters.
    if (!m_started)
        resetFrom(filters.canConvert<SearchFilters>() ? filters.value<SearchFilters>() : SearchFilters());
}

void DesktopArchiveScreenState::setGrid(QQuickItem *grid)
{
    if (m_grid == grid)
        return;
    m_grid = grid;
    emit gridChanged();
}

// Leaves the chosen category, genre and country as they are and loads nothing; callers see to both
// where needed.
void DesktopArchiveScreenState::resetFrom(const SearchFilters &base)
{
    m_baseFilters = base;
    m_sort = base.advorderby();
    m_minimumImdb = base.advimdbrate().value_or(QString());
    m_ranges = {base.minRelease(), base.maxRelease(), base.minImdb(), base.maxImdb()};
    // Indices 0 to 3 are from year, to year, from rating and to rating, the order in which
    // applyRanges reads them back.
    m_rangeTexts[0] = browse::yearText(base.minRelease());
    m_rangeTexts[1] = browse::yearText(base.maxRelease());
    m_rangeTexts[2] = browse::ratingText(base.minImdb());
    m_rangeTexts[3] = browse::ratingText(base.maxImdb());
    emit filtersChanged();
    emit rangeTextsChanged();
}

void DesktopArchiveScreenState::setRangeText(int field, const QString &text)
{
    // `field` has to be 0 to 3, as it is used directly as an index. Typing changes only the text;
    // the ranges in force wait for applyRanges.
    if (m_rangeTexts[field] == text)
        return;
    m_rangeTexts[field] = text;
    emit rangeTextsChanged();
}

SearchFilters DesktopArchiveScreenState::filters() const
{
    // Starting from the base keeps the fields this screen does not edit. Category, genre and
    // country replace the base value only when chosen, whereas sort, minimum and ranges always
    // replace it.
    SearchFilters::Fields fields = m_baseFilters.fields();
    fields.advorderby = m_sort;
    fields.advimdbrate = m_minimumImdb.isEmpty() ? std::nullopt : std::optional(m_minimumImdb);
    if (m_category)
        fields.baseLink = m_category->link();
    if (m_genre)
        fields.advgenre = m_genre->link();
    if (m_country)
        fields.advcountry = m_country->link();
    fields.minRelease = m_ranges.fromYear;
    fields.maxRelease = m_ranges.toYear;
    fields.minImdb = m_ranges.fromRating;
    fields.maxImdb = m_ranges.toRating;
    return SearchFilters(std::move(fields));
}

std::optional<QString> DesktopArchiveScreenState::chartType() const
{
    // The link is picked as in filters(): a chosen category goes before the base link.
    const QString link = m_category ? m_category->link() : m_baseFilters.baseLink().value_or(QString());
    return browse::chartKind(link);
}

DesktopArchiveScreenState::Footer DesktopArchiveScreenState::footer() const
{
    // An empty list has no footer, even while loading or after a failure. Below, loading hides an
    // error, and an error hides the end of the list.
    if (m_items.count() == 0)
        return Footer::NoFooter;
    if (m_loading)
        return Footer::Loading;
    if (m_error)
        return Footer::Failed;
    return m_hasMore ? Footer::Gap : Footer::End;
}

void DesktopArchiveScreenState::start()
{
    if (m_started)
        return;
    m_started = true;
    // The two requests run side by side; the first page does not wait for the filter options.
    loadOptions();
    load(true);
}

QCoro::Task<void> DesktopArchiveScreenState::loadOptions()
{
    QPointer<DesktopArchiveScreenState> self(this);
    try {
        QCoro::Task<SearchFilterOptions> request = repository()->searchFilterOptions();
        SearchFilterOptions options = co_await std::move(request);
        // The screen may have been destroyed during the wait, and then no member may be touched.
        if (!self)
            co_return;
        m_options = std::move(options);
        emit filtersChanged();
    } catch (const std::exception &caught) {
        traceFailure(u"archive", u"load filters", caught);
        // The fixed categories still show; the sheet offers no genres or countries.
    }
}

void DesktopArchiveScreenState::load(bool reset)
{
    // Continuing is refused during a request, at the end of the list and after an error. A reset
    // always goes through, because its new generation voids whatever is still running.
    if (!reset && (m_loading || !m_hasMore || m_error))
        return;
    fetch(reset);
}

QCoro::Task<QList<MediaItem>> DesktopArchiveScreenState::fetchPage(SearchFilters filters, std::optional<QString> chart,
                                                                   int page)
{
    ContentRepository *source = repository();
    // A chart request takes only the kind and the page, so the other filters have no effect on it.
    if (chart) {
        QCoro::Task<TopChartPage> request = source->topChart(*chart, page);
        const TopChartPage answer = co_await std::move(request);
        if (!answer.ok())
            throw ChartPageFailure(answer.message().value_or(QString()).toStdString());
        co_return browse::chartItems(answer.items());
    }
    QCoro::Task<QList<MediaItem>> request = source->browseCatalog(std::move(filters), page);
    co_return co_await std::move(request);
}

QCoro::Task<void> DesktopArchiveScreenState::fetch(bool reset)
{
    QPointer<DesktopArchiveScreenState> self(this);
    // Requests and retry waits still under way compare their own number with this one and give up
    // when it has moved on.
    if (reset)
        ++m_generation;
    const int generation = m_generation;
    m_loading = true;
    m_error.reset();
    // A continuation must not reset the retry count: silent retries come back through here and
    // would never reach their limit.
    if (reset) {
        m_items.replace({});
        m_shownIds.clear();
        m_page = 1;
        m_hasMore = true;
        m_retryCount = 0;
        m_fruitlessPages = 0;
    }
    emit listChanged();

    QList<MediaItem> answer;
    bool failed = false;
    try {
        QCoro::Task<QList<MediaItem>> request = fetchPage(filters(), chartType(), m_page);
        answer = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"archive", u"load page", caught);
        failed = true;
    }
    // Comes before any change of state, since a newer fetch now owns m_loading and the list.
    if (!self || generation != m_generation)
        co_return;

    if (failed) {
        // Silent retries happen only below items already shown; an empty list reports its failure
        // at once. m_loading stays true during the wait, so scrolling cannot start a second
        // request.
        if (m_items.count() > 0 && m_retryCount < kSilentRetries) {
            ++m_retryCount;
            emit listChanged();
            retryAfterWait(generation);
            co_return;
        }
        m_loading = false;
        m_error = browse::kArchiveFailed;
        emit listChanged();
        co_return;
    }

    QList<MediaItem> fresh;
    // Pages may overlap: after a page with ids a and b, a page with b and c adds only c.
    for (const MediaItem &item : answer) {
        if (m_shownIds.contains(item.id()))
            continue;
        m_shownIds.insert(item.id());
        fresh.append(item);
    }
    m_items.append(fresh);
    ++m_page;
    // Counts pages in a row that brought nothing new; a single new item sets it back to 0.
    m_fruitlessPages = fresh.isEmpty() ? m_fruitlessPages + 1 : 0;
    // A service that repeats a page for every later page number would otherwise be asked for ever.
    m_hasMore = !answer.isEmpty() && m_fruitlessPages < kNoProgressLimit;
    m_loading = false;
    m_retryCount = 0;
    emit listChanged();
    fillViewportIfNeeded();
}

QCoro::Task<void> DesktopArchiveScreenState::retryAfterWait(int generation)
{
    QPointer<DesktopArchiveScreenState> self(this);
    co_await http::preciseWait(m_retryWaitMs);
    if (!self || generation != self->m_generation)
        co_return;
    // Has to be cleared first, or load(false) would return at once. m_page did not advance on the
    // failure, so the same page is asked for again.
    m_loading = false;
    emit listChanged();
    load(false);
}

void DesktopArchiveScreenState::fillViewportIfNeeded()
{
    // Waits for a frame so that the grid can lay out the new items before it is measured, and
    // checks the state again because it may have changed meanwhile. Each page that arrives calls
    // this again, until the content can scroll or the list ends.
    m_frameHook([self = QPointer(this)] {
        if (!self || !self->m_hasMore || self->m_loading || self->m_error)
            return;
        const std::optional<double> extent = self->m_scrollExtent();
        if (extent && *extent <= 0)
            self->load(false);
    });
}

void DesktopArchiveScreenState::retry()
{
    // load(false) refuses to run while an error is set. The retry count stays as it is, so once
    // the silent retries are used up another failure is reported immediately.
    m_error.reset();
    emit listChanged();
    load(false);
}

void DesktopArchiveScreenState::onScroll(double remaining)
{
    // May be called for every scroll step; load() ignores the calls that come while a page is on
    // its way.
    if (remaining < kPagingDistance)
        load(false);
}

QList<FilterOption> DesktopArchiveScreenState::categories() const
{
    return referenceArchiveCategories(m_options.categories());
}

QVariantList DesktopArchiveScreenState::categoryChips() const
{
    return chips(categories(), m_category);
}

QStringList DesktopArchiveScreenState::categoryLabels() const
{
    // These two chips are not among the categories but take up room in the same row, so they have
    // to be measured too.
    QStringList labels{browse::kCategoriesChip, browse::kAllChip};
    for (const FilterOption &option : categories())
        labels.append(option.title());
    return labels;
}

QStringList DesktopArchiveScreenState::filterLabels() const
{
    // The first two texts contain the current choice, so the scale can change with the sort order
    // or the minimum.
    return {sortChip(), imdbChip(), browse::kAdvancedFilter, browse::kClearAll};
}

QVariantList DesktopArchiveScreenState::sortChoices()
{
    return menu(browse::sortChoices());
}

QVariantList DesktopArchiveScreenState::imdbChoices()
{
    return menu(browse::minimumImdbChoices());
}

QVariantList DesktopArchiveScreenState::genreChips() const
{
    return chips(m_options.moviesGenres(), m_genre);
}

QVariantList DesktopArchiveScreenState::countryChips() const
{
    return chips(m_options.countries(), m_country);
}

void DesktopArchiveScreenState::chooseCategory(int index)
{
    const QList<FilterOption> all = categories();
    if (index >= all.size())
        return;
    // A negative index removes the category, which brings the base link back into force.
    m_category = index < 0 ? std::nullopt : std::optional(all.at(index));
    emit filtersChanged();
    load(true);
}

void DesktopArchiveScreenState::chooseSort(const QString &value)
{
    m_sort = value;
    emit filtersChanged();
    load(true);
}

void DesktopArchiveScreenState::chooseMinimumImdb(const QString &value)
{
    m_minimumImdb = value;
    emit filtersChanged();
    load(true);
}

void DesktopArchiveScreenState::chooseGenre(int index)
{
    // Unlike for categories, a negative index is ignored here; a chosen genre is removed by
    // clear().
    if (index < 0 || index >= m_options.moviesGenres().size())
        return;
    m_genre = m_options.moviesGenres().at(index);
    emit filtersChanged();
    load(true);
}

void DesktopArchiveScreenState::chooseCountry(int index)
{
    if (index < 0 || index >= m_options.countries().size())
        return;
    m_country = m_options.countries().at(index);
    emit filtersChanged();
    load(true);
}

void DesktopArchiveScreenState::clear()
{
    m_category.reset();
    m_genre.reset();
    m_country.reset();
    // Goes back to default filters, not to the initial ones the screen was opened with.
    resetFrom(SearchFilters());
    load(true);
}

bool DesktopArchiveScreenState::applyRanges()
{
    const std::optional<browse::Ranges> ranges =
        browse::readRanges(m_rangeTexts[0], m_rangeTexts[1], m_rangeTexts[2], m_rangeTexts[3]);
    // A refusal leaves the ranges in force, the list and the typed texts untouched.
    if (!ranges) {
        if (MessageBars *bars = services() ? services()->messageBars() : nullptr)
            bars->show(browse::kRangeInvalid);
        return false;
    }
    // Applied ranges replace the minimum from the IMDb menu, even when both rating fields are
    // blank.
    m_minimumImdb.clear();
    m_ranges = *ranges;
    emit filtersChanged();
    load(true);
    return true;
}

double DesktopArchiveScreenState::chipScale(double width) const
{
    return browse::chipScale(categoryLabels(), filterLabels(), width);
}

} // namespace tessaro
