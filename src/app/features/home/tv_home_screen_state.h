#pragma once

#include "app/screen_state.h"
#include "core/models/catalog/home_page.h"
#include "core/models/catalog/search_filters.h"
#include "home_entry_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class ContentRepository;

// The home tab: loads the home page and holds the entries of its list. States: loading (at creation
// and while a load runs), showing (a page and no error) or failed (no page, or an error).
class TvHomeScreenState : public tessaro::ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    // The failed view's line: the error, or empty when the page simply did not come.
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(tessaro::HomeEntryModel *entries READ entries CONSTANT)
    // The view the rows are shown in; the rows below the screen are made once it has shown the first
    // with their pictures.
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    // Rows beyond the screen may be made: a frame with the visible rows and their pictures (or what of
    // them came within kRowsAheadPatienceMs) has been shown.
    Q_PROPERTY(bool rowsAhead READ rowsAhead NOTIFY rowsAheadChanged FINAL)

public:
    static constexpr int kRowsAheadPatienceMs = 1500;

    explicit TvHomeScreenState(QObject *parent = nullptr);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool showing() const { return !m_loading && !m_error && m_data; }
    [[nodiscard]] bool failed() const { return !m_loading && !showing(); }
    [[nodiscard]] QString message() const { return m_error.value_or(QString()); }
    [[nodiscard]] HomeEntryModel *entries() { return &m_entries; }
    [[nodiscard]] QQuickItem *view() const { return m_view.data(); }
    void setView(QQuickItem *view);
    [[nodiscard]] bool rowsAhead() const { return m_rowsAhead; }
    [[nodiscard]] const std::optional<HomePageData> &data() const { return m_data; }

    // (Re)loads the home page; the view calls it once when it is first shown and on every retry.
    Q_INVOKABLE void load();
    // The same, awaitable. Ends without effect when the state is gone before the page comes.
    QCoro::Task<void> reload();

    // A row's see-all: the default filters merged with the row's archive link, and its title.
    [[nodiscard]] std::optional<SearchFilters> archiveFilters(int entry) const;
    Q_INVOKABLE [[nodiscard]] QVariant archiveFiltersAt(int entry) const;
    Q_INVOKABLE [[nodiscard]] QString archiveTitleAt(int entry) const;

    // The title page of a card, on the tab's navigator.
    Q_INVOKABLE void openItem(const QVariant &item);
    // A row's archive, filtered by the row's archive link, as an overlay page of the shell.
    Q_INVOKABLE void openArchive(int entry);
    // Hands the focus to the shell's menu.
    Q_INVOKABLE void openMenu();

signals:
    void stateChanged();
    void viewChanged();
    void rowsAheadChanged();

private:
    void allowRowsAheadAfterFrame();

    std::optional<HomePageData> m_data;
    std::optional<QString> m_error;
    bool m_loading = true;
    bool m_rowsAhead = false;
    QPointer<QQuickItem> m_view;
    HomeEntryModel m_entries;
};

} // namespace tessaro
