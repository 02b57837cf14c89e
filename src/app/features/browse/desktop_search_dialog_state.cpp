/*
 * Turns edits of a text field into delayed searches and derives one value for the dialog's body
 * from the outcome. onChanged numbers the edit and restarts the timer, the timeout starts fetch,
 * and fetch writes its results only while its number is still the newest. The loading flag, the
 * searchable flag and the result count reach updateShown through signals, so code that changes one
 * of them does not set m_shown itself.
 */
#include "desktop_search_dialog_state.h"

#include "core/debug/failure_trace.h"
#include "features/browse/search_query.h"
#include "app/app_services.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/utils/text_rules.h"

#include <QMetaObject>

namespace tessaro {

DesktopSearchDialogState::DesktopSearchDialogState(QObject *parent)
    : ScreenState(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kDebounceMs);
    // Number and text are read at the timeout. They belong together because onChanged stops the
    // timer before it changes either.
    connect(&m_timer, &QTimer::timeout, this, [this] { fetch(m_requestNumber, m_pending); });
    connect(&m_results, &MediaGridModel::countChanged, this, &DesktopSearchDialogState::updateShown);
    connect(this, &DesktopSearchDialogState::loadingChanged, this, &DesktopSearchDialogState::updateShown);
    connect(this, &DesktopSearchDialogState::searchableChanged, this, &DesktopSearchDialogState::updateShown);
}

void DesktopSearchDialogState::setDetailOpener(QObject *receiver)
{
    if (m_detailOpener == receiver)
        return;
    m_detailOpener = receiver;
    emit detailOpenerChanged();
}

void DesktopSearchDialogState::onChanged(const QString &text)
{
    m_timer.stop();
    ++m_requestNumber;
    m_pending = trimWs(text);
    const bool searchable = m_pending.size() >= kMinimumSearchQuery;
    if (searchable != m_searchable) {
        m_searchable = searchable;
        emit searchableChanged();
    }
    if (searchable) {
        setLoading(true);
        m_timer.start();
        return;
    }
    m_results.replace({});
    setLoading(false);
}

QCoro::Task<void> DesktopSearchDialogState::fetch(int number, QString keyword)
{
    // The screen can be destroyed while the request is awaited, so members are touched afterwards
    // only once this pointer has been checked.
    QPointer<DesktopSearchDialogState> self(this);
    QList<MediaItem> found;
    try {
        QCoro::Task<QList<MediaItem>> request = repository()->search(keyword);
        found = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"search", u"live search", caught);
        found.clear();
    }
    if (!self || number != self->m_requestNumber)
        co_return;
    // Filled while loading is still true, so the body goes from the spinner straight to the
    // results; the other order would pass through NoResult when the old list was empty.
    m_results.replace(found);
    setLoading(false);
}

void DesktopSearchDialogState::choose(const QVariant &item)
{
    // Copied first because a handler of closeRequested may destroy this object; no member is read
    // after the emit.
    QPointer<QObject> receiver = m_detailOpener;
    emit closeRequested();
    if (auto *opener = qobject_cast<DetailOpener *>(receiver.data()))
        opener->openDetail(item);
}

void DesktopSearchDialogState::updateShown()
{
    // Loading is tested first, so results of an earlier query stay hidden behind the spinner.
    Shown shown = Shown::Results;
    if (m_loading)
        shown = Shown::Spinner;
    else if (!m_searchable)
        shown = Shown::TooShort;
    else if (m_results.count() == 0)
        shown = Shown::NoResult;
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void DesktopSearchDialogState::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

} // namespace tessaro
