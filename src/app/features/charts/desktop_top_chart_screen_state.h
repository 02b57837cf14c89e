#pragma once

#include "app/screen_state.h"
#include "top_chart_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class ContentRepository;
class Navigator;

// One chart (films, series or box office), 24 rows a page, further pages only on request. A failed page
// keeps the rows shown and offers the same page again; it never ends the chart.
class DesktopTopChartScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    // The page's view: the first page is asked after its first frame.
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(QString title READ title NOTIFY kindChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY kindChanged)
    Q_PROPERTY(tessaro::TopChartModel *entries READ entries CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY listChanged)
    Q_PROPERTY(QString error READ error NOTIFY listChanged)
    // The rank under the pointer, or null.
    Q_PROPERTY(QVariant hoveredRank READ hoveredRank NOTIFY hoveredRankChanged)

public:
    explicit DesktopTopChartScreenState(QObject *parent = nullptr);

    [[nodiscard]] const QString &kind() const { return m_kind; }
    void setKind(const QString &kind);
    [[nodiscard]] QQuickItem *view() const { return m_view.data(); }
    void setView(QQuickItem *view);
    [[nodiscard]] bool series() const { return m_kind == u"series"; }
    [[nodiscard]] bool boxOffice() const { return m_kind == u"boxoffice"; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] TopChartModel *entries() { return &m_entries; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool hasMore() const { return m_hasMore; }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }
    [[nodiscard]] qint64 nextPage() const { return m_nextPage; }
    [[nodiscard]] QVariant hoveredRank() const;

    // Asks the first page after the view's next frame; at once without a view.
    Q_INVOKABLE void start();
    // The next page; also the show-more and the error button.
    Q_INVOKABLE void load();
    // The pointer entered (true) or left (false) the card of row `row`.
    Q_INVOKABLE void hover(int row, bool entered);
    // The title page of row `row`, on the navigator holding the chart.
    Q_INVOKABLE void openEntry(int row);
    [[nodiscard]] Q_INVOKABLE static int columnsFor(double width);

signals:
    void kindChanged();
    void viewChanged();
    void listChanged();
    void hoveredRankChanged();

private:
    QCoro::Task<void> fetch();

    QString m_kind = QStringLiteral("movies");
    QPointer<QQuickItem> m_view;
    TopChartModel m_entries;
    qint64 m_nextPage = 1;
    bool m_loading = false;
    bool m_hasMore = true;
    std::optional<QString> m_error;
    std::optional<qint64> m_hoveredRank;
    bool m_started = false;
};

} // namespace tessaro
