#pragma once

#include "app/screen_state.h"
#include "artist_list_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QTimer>
#include <QVariantList>
#include <qqmlregistration.h>

#include <functional>
#include <optional>

namespace tessaro {

class ContentRepository;
class Navigator;

// The artists directory: a profession filter, a gender filter and a search over an endless grid of
// artists, 48 a page. A restart (search, filter pick) starts at once, whatever runs; only the newest
// restart's answers change anything. Between restarts one page is asked at a time.
class DesktopArtistsScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // The grid (a Flickable): it is filled while it cannot scroll, a few pages at most.
    Q_PROPERTY(QQuickItem *grid READ grid WRITE setGrid NOTIFY gridChanged)
    Q_PROPERTY(tessaro::ArtistListModel *entries READ entries CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString career READ career NOTIFY filtersChanged)
    Q_PROPERTY(QString gender READ gender NOTIFY filtersChanged)
    Q_PROPERTY(QString careerLabel READ careerLabel NOTIFY filtersChanged)
    Q_PROPERTY(QString genderLabel READ genderLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY listChanged)
    Q_PROPERTY(QString error READ error NOTIFY listChanged)
    Q_PROPERTY(int refillCount READ refillCount NOTIFY listChanged)
    // What fills the page under the bar: a centred notice while there are no rows yet, or the grid.
    Q_PROPERTY(Content content READ content NOTIFY listChanged)
    Q_PROPERTY(Notice notice READ notice NOTIFY listChanged)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY listChanged)

public:
    enum class Content { Loading, Failed, Grid };
    Q_ENUM(Content)
    // The notice over the grid's bottom edge.
    enum class Notice { NoNotice, PageLoading, PageFailed, MorePages };
    Q_ENUM(Notice)
    // The bar's two filters.
    enum class Filter { CareerFilter, GenderFilter };
    Q_ENUM(Filter)

    static constexpr int kDebounceMs = 350;
    static constexpr int kRefillLimit = 5;
    // A grid that scrolls less than this counts as unscrollable.
    static constexpr double kScrollableExtent = 80;
    // How near the end the next page is asked for.
    static constexpr double kPagingDistance = 500;

    // Runs its argument after the grid's next frame; tests pass their own, with their own extent.
    using FrameHook = std::function<void(std::function<void()>)>;
    // The grid's largest scroll offset, or none while it is not laid out.
    using ScrollExtent = std::function<std::optional<double>()>;

    explicit DesktopArtistsScreenState(QObject *parent = nullptr);

    void setDebounceMs(int ms) { m_debounce.setInterval(ms); }
    void setFrameHook(FrameHook hook) { m_frameHook = std::move(hook); }
    void setScrollExtent(ScrollExtent extent) { m_scrollExtent = std::move(extent); }

    [[nodiscard]] QQuickItem *grid() const { return m_grid.data(); }
    void setGrid(QQuickItem *grid);
    [[nodiscard]] ArtistListModel *entries() { return &m_entries; }
    [[nodiscard]] const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    [[nodiscard]] const QString &career() const { return m_career; }
    [[nodiscard]] const QString &gender() const { return m_gender; }
    [[nodiscard]] QString careerLabel() const;
    [[nodiscard]] QString genderLabel() const;
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool hasMore() const { return m_hasMore; }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }
    [[nodiscard]] int refillCount() const { return m_refillCount; }
    [[nodiscard]] qint64 nextPage() const { return m_nextPage; }
    [[nodiscard]] Content content() const;
    [[nodiscard]] Notice notice() const;
    [[nodiscard]] QString noticeText() const;

    // The first page. Called once, when the view is complete.
    Q_INVOKABLE void start();
    Q_INVOKABLE void load(bool reset = false);
    // The grid's scroll position or size changed.
    Q_INVOKABLE void onScroll(double offset);
    Q_INVOKABLE void gridGeometryChanged() { emit listChanged(); }
    // The notice over the grid: a failed page clears its error, then it and the more notice ask the next page.
    Q_INVOKABLE void noticeTapped();
    // The sheet of the filter's choices; a pick restarts the list.
    Q_INVOKABLE void showFilter(tessaro::DesktopArtistsScreenState::Filter filter);
    // Sets the filter to a value of its choices and restarts, also when the value stays.
    void chooseFilter(Filter filter, const QString &value);
    // The archive of the titles whose cast holds the artist of row `row`.
    Q_INVOKABLE void openArtist(int row);
    // The choices of a filter, each {value, label, selected}.
    [[nodiscard]] QVariantList filterChoices(Filter filter) const;
    [[nodiscard]] Q_INVOKABLE static int tileColumns(double width);

signals:
    void gridChanged();
    void searchTextChanged();
    void filtersChanged();
    void listChanged();

private:
    QCoro::Task<void> fetch(bool reset);
    QCoro::Task<void> pickFilter(Filter filter);
    void refillAfterFrame();
    [[nodiscard]] std::optional<double> extent() const { return m_scrollExtent ? m_scrollExtent() : std::nullopt; }

    QPointer<QQuickItem> m_grid;
    FrameHook m_frameHook;
    ScrollExtent m_scrollExtent;
    QTimer m_debounce;

    ArtistListModel m_entries;
    QSet<QString> m_keys;
    QString m_searchText;
    QString m_career = QStringLiteral("any");
    QString m_gender = QStringLiteral("any");
    qint64 m_nextPage = 1;
    int m_generation = 0;
    int m_refillCount = 0;
    bool m_loading = false;
    bool m_hasMore = true;
    std::optional<QString> m_error;
    bool m_started = false;
};

} // namespace tessaro
