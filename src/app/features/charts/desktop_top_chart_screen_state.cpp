/*
 * Loads a ranked chart page by page into a list model and tracks the rank under the pointer.
 * start() brings the first load() after a frame, and later ones come from the view; load() lets
 * one fetch() run at a time, and fetch() updates the loading, error and paging fields and
 * announces them through listChanged. The kind belongs before start(): setting it later changes
 * the titles but leaves the loaded rows and the page counter as they are.
 */
#include "desktop_top_chart_screen_state.h"

#include "chart_rules.h"
#include "charts_texts.h"
#include "core/debug/failure_trace.h"

#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "app/navigation/route_table.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/tv/after_frame.h"
#include "core/widgets/shared_texts.h"

namespace tessaro {

DesktopTopChartScreenState::DesktopTopChartScreenState(QObject *parent)
    : ScreenState(parent)
{
}

void DesktopTopChartScreenState::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

void DesktopTopChartScreenState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

QString DesktopTopChartScreenState::title() const
{
    return charts::chartTitle(m_kind);
}

QString DesktopTopChartScreenState::subtitle() const
{
    return charts::chartSubtitle(m_kind);
}

QVariant DesktopTopChartScreenState::hoveredRank() const
{
    return m_hoveredRank ? QVariant(*m_hoveredRank) : QVariant();
}

void DesktopTopChartScreenState::start()
{
    if (m_started)
        return;
    m_started = true;
    if (!m_view) {
        load();
        return;
    }
    // The callback may outlive the state, hence the guarded pointer instead of a plain this.
    afterNextFrame(m_view.data(), [self = QPointer(this)] {
        if (self)
            self->load();
    });
}

void DesktopTopChartScreenState::load()
{
    // m_hasMore starts as true so that the first page gets through; m_loading keeps a second press
    // from asking for the same page twice.
    if (m_loading || !m_hasMore)
        return;
    fetch();
}

QCoro::Task<void> DesktopTopChartScreenState::fetch()
{
    QPointer<DesktopTopChartScreenState> self(this);
    m_loading = true;
    m_error.reset();
    emit listChanged();

    TopChartPage answer;
    bool failed = false;
    try {
        QCoro::Task<TopChartPage> request = repository()->topChart(m_kind, m_nextPage);
        answer = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"charts", u"load", caught);
        failed = true;
    }
    // The state may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (!self)
        co_return;
    m_loading = false;
    // Neither failure branch moves m_nextPage: if page 3 fails, the next load() asks for page 3
    // again.
    if (failed) {
        m_error = shared::kServerUnreachable;
    } else if (!answer.ok()) {
        const std::optional<QString> &message = answer.message();
        m_error = message && !message->isEmpty() ? *message : charts::kChartFailed;
    } else {
        m_entries.append(answer.items());
        // The answer's own page number is not trusted: pages are counted here.
        ++m_nextPage;
        // An empty page ends the chart even if the answer claims more; otherwise the view could go
        // on asking without gaining a row.
        m_hasMore = answer.hasMore() && !answer.items().isEmpty();
    }
    emit listChanged();
}

void DesktopTopChartScreenState::hover(int row, bool entered)
{
    if (row < 0 || row >= m_entries.count())
        return;
    // Leaving a card clears the rank, and the comparison below keeps an unchanged value from
    // sending a signal.
    const std::optional<qint64> rank = entered ? std::optional(m_entries.rows().at(row).rank()) : std::nullopt;
    if (rank == m_hoveredRank)
        return;
    m_hoveredRank = rank;
    emit hoveredRankChanged();
}

void DesktopTopChartScreenState::openEntry(int row)
{
    Navigator *target = navigator();
    if (!target || row < 0 || row >= m_entries.count())
        return;
    const TopChartEntry &entry = m_entries.rows().at(row);
    target->push(QString::fromLatin1(routes::kTitle),
                 {{QStringLiteral("titleId"), entry.postId()}, {QStringLiteral("item"), QVariant::fromValue(charts::itemOf(entry))}});
}

int DesktopTopChartScreenState::columnsFor(double width)
{
    return charts::chartColumns(width);
}

} // namespace tessaro
