/*
 * Builds a query from key presses and searches once typing pauses. appendKey and backspace change
 * m_query and call runSearch, which numbers the edit and then either restarts the timer or empties
 * the results. The timeout starts fetch, whose answer counts only while its number is the newest.
 * Switching the layout leaves the query and its search alone.
 */
#include "tv_search_screen_state.h"

#include "core/debug/failure_trace.h"
#include "features/browse/search_query.h"
#include "app/app_services.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/utils/text_rules.h"

#include <QPointer>

namespace tessaro {

TvSearchScreenState::TvSearchScreenState(QObject *parent)
    : ScreenState(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kDebounceMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { fetch(m_requestNumber, trimWs(m_query)); });
}

QList<QStringList> TvSearchScreenState::rowsOf(bool persian)
{
    // Keys are parted by exactly one space; a doubled space would produce an empty key.
    const auto split = [](const char16_t *keys) { return QString::fromUtf16(keys).split(u' '); };
    if (persian) {
        return {split(u"۱ ۲ ۳ ۴ ۵ ۶ ۷ ۸ ۹ ۰"), split(u"ض ص ث ق ف غ ع ه خ ح ج چ"), split(u"ش س ی ب ل ا ت ن م ک گ"),
                split(u"ظ ط ز ر ذ د پ و . /")};
    }
    return {split(u"1 2 3 4 5 6 7 8 9 0"), split(u"q w e r t y u i o p"), split(u"a s d f g h j k l"),
            split(u"z x c v b n m .")};
}

QVariantList TvSearchScreenState::keyRows() const
{
    QVariantList rows;
    for (const QStringList &row : rowsOf(m_persian))
        rows.append(row);
    return rows;
}

void TvSearchScreenState::appendKey(const QString &text)
{
    m_query += text;
    emit queryChanged();
    runSearch();
}

void TvSearchScreenState::backspace()
{
    if (m_query.isEmpty())
        return;
    m_query.chop(1);
    emit queryChanged();
    runSearch();
}

void TvSearchScreenState::switchLayout()
{
    m_persian = !m_persian;
    emit persianLayoutChanged();
}

void TvSearchScreenState::runSearch()
{
    m_timer.stop();
    // Raised even when the query is now too short, which is what makes fetch drop a reply still
    // under way.
    ++m_requestNumber;
    // A request still on its way belongs to an older query now.
    setLoading(false);
    if (trimWs(m_query).size() >= kMinimumSearchQuery)
        m_timer.start();
    else
        m_results.replace({});
}

QCoro::Task<void> TvSearchScreenState::fetch(int number, QString keyword)
{
    QPointer<TvSearchScreenState> self(this);
    // Set here and not in runSearch, so loading stays false during the typing pause.
    setLoading(true);
    QList<MediaItem> found;
    bool answered = true;
    try {
        QCoro::Task<QList<MediaItem>> request = repository()->search(keyword);
        found = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"search", u"query", caught);
        answered = false;
    }
    if (!self || number != self->m_requestNumber)
        co_return;
    // A failure keeps the earlier results in the list, while an answer without titles empties it.
    if (answered)
        m_results.replace(found);
    setLoading(false);
}

void TvSearchScreenState::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

} // namespace tessaro
