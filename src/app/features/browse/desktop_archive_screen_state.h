#pragma once

#include "app/screen_state.h"
#include "archive_choices.h"
#include "core/widgets/poster_grid/media_grid_model.h"

#include "core/models/catalog/filter_options.h"
#include "core/models/catalog/search_filters.h"

#include <QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <qqmlregistration.h>

#include <functional>
#include <optional>

namespace tessaro {

class ContentRepository;

// The archive: an endless grid of the titles matching the filters, or a chart's rows when the category
// link points at one. A restart (any filter change) starts at once and wins over every older answer,
// failure and retry wait; between restarts one page is asked at a time.
class DesktopArchiveScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // SearchFilters the page is opened with; the default filters when absent.
    Q_PROPERTY(QVariant initialFilters READ initialFilters WRITE setInitialFilters NOTIFY initialFiltersChanged)
    // The grid (a Flickable): the list keeps asking for pages while it cannot scroll.
    Q_PROPERTY(QQuickItem *grid READ grid WRITE setGrid NOTIFY gridChanged)
    Q_PROPERTY(tessaro::MediaGridModel *items READ items CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY listChanged)
    Q_PROPERTY(QString error READ error NOTIFY listChanged)
    Q_PROPERTY(Footer footer READ footer NOTIFY listChanged)

    // The filter bar, each chip {title, link, selected}.
    Q_PROPERTY(QVariantList categoryChips READ categoryChips NOTIFY filtersChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY filtersChanged)
    Q_PROPERTY(QString sort READ sort NOTIFY filtersChanged)
    Q_PROPERTY(QString sortChip READ sortChip NOTIFY filtersChanged)
    Q_PROPERTY(QString minimumImdb READ minimumImdb NOTIFY filtersChanged)
    Q_PROPERTY(QString imdbChip READ imdbChip NOTIFY filtersChanged)
    Q_PROPERTY(QStringList categoryLabels READ categoryLabels NOTIFY filtersChanged)
    Q_PROPERTY(QStringList filterLabels READ filterLabels NOTIFY filtersChanged)
    // The menus, each entry {value, label}.
    Q_PROPERTY(QVariantList sortChoices READ sortChoices CONSTANT)
    Q_PROPERTY(QVariantList imdbChoices READ imdbChoices CONSTANT)
    // The advanced sheet's chips, each {title, link, selected}.
    Q_PROPERTY(QVariantList genreChips READ genreChips NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList countryChips READ countryChips NOTIFY filtersChanged)
    // The sheet's four range fields; their texts stay between openings of the sheet.
    Q_PROPERTY(QString fromYearText READ fromYearText WRITE setFromYearText NOTIFY rangeTextsChanged)
    Q_PROPERTY(QString toYearText READ toYearText WRITE setToYearText NOTIFY rangeTextsChanged)
    Q_PROPERTY(QString fromRatingText READ fromRatingText WRITE setFromRatingText NOTIFY rangeTextsChanged)
    Q_PROPERTY(QString toRatingText READ toRatingText WRITE setToRatingText NOTIFY rangeTextsChanged)

public:
    // What the line under the grid shows; a gap is an empty line while more pages may come.
    enum class Footer { NoFooter, Loading, Gap, End, Failed };
    Q_ENUM(Footer)

    static constexpr int kRetryWaitMs = 800;
    static constexpr int kSilentRetries = 2;
    // Pages in a row that bring no new title before the list counts as ended.
    static constexpr int kNoProgressLimit = 3;
    // How near the end the next page is asked for.
    static constexpr double kPagingDistance = 1400;

    // Runs its argument after the grid's next frame; the list asks for more while the grid's largest
    // scroll offset is 0 or less. Tests pass their own.
    using FrameHook = std::function<void(std::function<void()>)>;
    using ScrollExtent = std::function<std::optional<double>()>;

    explicit DesktopArchiveScreenState(QObject *parent = nullptr);

    void setRetryWaitMs(int ms) { m_retryWaitMs = ms; }
    void setFrameHook(FrameHook hook) { m_frameHook = std::move(hook); }
    void setScrollExtent(ScrollExtent extent) { m_scrollExtent = std::move(extent); }

    [[nodiscard]] QVariant initialFilters() const { return m_initialFilters; }
    void setInitialFilters(const QVariant &filters);
    [[nodiscard]] QQuickItem *grid() const { return m_grid.data(); }
    void setGrid(QQuickItem *grid);
    [[nodiscard]] MediaGridModel *items() { return &m_items; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool hasMore() const { return m_hasMore; }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }
    [[nodiscard]] Footer footer() const;
    [[nodiscard]] int page() const { return m_page; }

    [[nodiscard]] QVariantList categoryChips() const;
    [[nodiscard]] bool allSelected() const { return !m_category.has_value(); }
    [[nodiscard]] const QString &sort() const { return m_sort; }
    [[nodiscard]] QString sortChip() const { return browse::sortChipText(m_sort); }
    [[nodiscard]] const QString &minimumImdb() const { return m_minimumImdb; }
    [[nodiscard]] QString imdbChip() const { return browse::imdbChipText(m_minimumImdb); }
    [[nodiscard]] QStringList categoryLabels() const;
    [[nodiscard]] QStringList filterLabels() const;
    [[nodiscard]] static QVariantList sortChoices();
    [[nodiscard]] static QVariantList imdbChoices();
    [[nodiscard]] QVariantList genreChips() const;
    [[nodiscard]] QVariantList countryChips() const;
    [[nodiscard]] const QString &fromYearText() const { return m_rangeTexts[0]; }
    [[nodiscard]] const QString &toYearText() const { return m_rangeTexts[1]; }
    [[nodiscard]] const QString &fromRatingText() const { return m_rangeTexts[2]; }
    [[nodiscard]] const QString &toRatingText() const { return m_rangeTexts[3]; }
    void setFromYearText(const QString &text) { setRangeText(0, text); }
    void setToYearText(const QString &text) { setRangeText(1, text); }
    void setFromRatingText(const QString &text) { setRangeText(2, text); }
    void setToRatingText(const QString &text) { setRangeText(3, text); }

    // The filters of the next request.
    [[nodiscard]] SearchFilters filters() const;
    // The chart the effective category link points at, or none.
    [[nodiscard]] std::optional<QString> chartType() const;

    // Loads the options and the first page. Called once, when the view is complete.
    Q_INVOKABLE void start();
    Q_INVOKABLE void load(bool reset = false);
    // The footer's retry: clears the error and asks the same page again.
    Q_INVOKABLE void retry();
    // The grid scrolled; `remaining` is how far its end lies below the viewport.
    Q_INVOKABLE void onScroll(double remaining);

    // Index -1 is "همه".
    Q_INVOKABLE void chooseCategory(int index);
    Q_INVOKABLE void chooseSort(const QString &value);
    Q_INVOKABLE void chooseMinimumImdb(const QString &value);
    Q_INVOKABLE void chooseGenre(int index);
    Q_INVOKABLE void chooseCountry(int index);
    // Drops every filter, the opener's too; the title stays.
    Q_INVOKABLE void clear();
    // The sheet's ranges; false (and a message) when they are not valid, and nothing changes.
    Q_INVOKABLE bool applyRanges();
    // The scale of both chip rows for a page `width` wide.
    Q_INVOKABLE double chipScale(double width) const;

signals:
    void initialFiltersChanged();
    void gridChanged();
    void listChanged();
    void filtersChanged();
    void rangeTextsChanged();

private:
    QCoro::Task<void> fetch(bool reset);
    QCoro::Task<void> loadOptions();
    QCoro::Task<void> retryAfterWait(int generation);
    QCoro::Task<QList<MediaItem>> fetchPage(SearchFilters filters, std::optional<QString> chart, int page);
    void fillViewportIfNeeded();
    void setRangeText(int field, const QString &text);
    void resetFrom(const SearchFilters &base);
    [[nodiscard]] QList<FilterOption> categories() const;

    QVariant m_initialFilters;
    QPointer<QQuickItem> m_grid;
    FrameHook m_frameHook;
    ScrollExtent m_scrollExtent;
    int m_retryWaitMs = kRetryWaitMs;

    SearchFilters m_baseFilters;
    SearchFilterOptions m_options;
    MediaGridModel m_items;
    QSet<QString> m_shownIds;
    std::optional<FilterOption> m_category;
    std::optional<FilterOption> m_genre;
    std::optional<FilterOption> m_country;
    QString m_sort = SearchFilters::newest();
    QString m_minimumImdb;
    QString m_rangeTexts[4];
    browse::Ranges m_ranges;

    int m_page = 1;
    int m_generation = 0;
    int m_retryCount = 0;
    int m_fruitlessPages = 0;
    bool m_loading = false;
    bool m_hasMore = true;
    std::optional<QString> m_error;
    bool m_started = false;
};

} // namespace tessaro
