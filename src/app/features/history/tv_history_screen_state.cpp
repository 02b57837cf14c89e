/*
 * Runs the history tab's work as coroutines: loading the list, playing an entry, asking about it
 * and removing it. The row-based calls copy the entry out of the model first, so a task keeps its
 * own item even when a reload replaces the rows while a dialog is open. Each task holds a guarded
 * pointer to the state and checks it after a wait before touching members. A removal goes to the
 * repository first, then to the model, and ends with a fresh load.
 */
#include "tv_history_screen_state.h"

#include "app/app_services.h"
#include "app/navigation/dialog_answer.h"
#include "app/navigation/navigator.h"
#include "app/navigation/player_route.h"
#include "core/debug/failure_trace.h"
#include "core/models/playback/playback_exception.h"
#include "core/models/playback/player_stream.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/widgets/message_bar/message_bars.h"
#include "history_texts.h"

namespace tessaro {

TvHistoryScreenState::TvHistoryScreenState(QObject *parent)
    : ScreenState(parent)
{
}

void TvHistoryScreenState::showMessage(const QString &text) const
{
    if (services())
        services()->messageBars()->show(text);
}

void TvHistoryScreenState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void TvHistoryScreenState::load()
{
    reload(); // runs on by itself
}

void TvHistoryScreenState::resume(int row)
{
    // A row index can be outdated by the time QML calls, so a missing row is skipped.
    if (const std::optional<WatchHistoryItem> item = m_items.at(row))
        resumeItem(*item);
}

void TvHistoryScreenState::open(int row)
{
    if (const std::optional<WatchHistoryItem> item = m_items.at(row))
        openItem(*item);
}

void TvHistoryScreenState::remove(int row)
{
    if (const std::optional<WatchHistoryItem> item = m_items.at(row))
        deleteItem(*item);
}

QCoro::Task<void> TvHistoryScreenState::reload()
{
    // Becomes null when the state is destroyed during the wait; the coroutine can still resume
    // then, and using a member would touch freed memory.
    QPointer<TvHistoryScreenState> self(this);
    QList<WatchHistoryItem> rows;
    try {
        QCoro::Task<QList<WatchHistoryItem>> request = repository()->watchHistory();
        rows = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"history", u"load", caught);
        // A history that cannot be read shows as an empty one.
        rows.clear();
    }
    if (!self)
        co_return;
    // The old entries stay on screen until this answer replaces them.
    m_items.replace(rows);
    // Set before the signal, because loaded and empty both notify through itemsChanged and are
    // read again on it.
    m_loaded = true;
    emit itemsChanged();
}

QCoro::Task<void> TvHistoryScreenState::resumeItem(WatchHistoryItem item)
{
    if (m_busy)
        co_return;
    // Raised before the first wait, so a second press during the link request already meets the
    // check above.
    setBusy(true);
    QPointer<TvHistoryScreenState> self(this);
    // Filled in the handlers and shown only after the check that the state still exists, since
    // showMessage uses members.
    std::optional<QString> failure;
    try {
        QCoro::Task<PlayerStream> request = repository()->playStream(item.postId(), item.season(), item.episode());
        const PlayerStream stream = co_await std::move(request);
        // The state may have gone while the link was fetched; then no navigator is looked up and
        // no player opens.
        Navigator *root = self ? rootNavigator() : nullptr;
        if (root) {
            QCoro::Task<QVariant> playing = root->pushAndWait(QString::fromLatin1(routes::kPlayer),
                                                              playerArguments(stream, item.postId(), false));
            // Waits for the pushed player page, which keeps busy set for the whole playback.
            co_await std::move(playing);
        }
    } catch (const PlaybackException &error) {
        failure = error.message();
    } catch (const std::exception &caught) {
        traceFailure(u"history", u"play", caught);
        failure = history::kPlayFailed;
    }
    if (!self)
        co_return;
    if (failure)
        showMessage(*failure);
    // Reached after success and after both kinds of failure, so an error cannot leave the tab
    // refusing further resumes.
    setBusy(false);
}

QCoro::Task<void> TvHistoryScreenState::openItem(WatchHistoryItem item)
{
    QPointer<TvHistoryScreenState> self(this);
    QCoro::Task<QVariant> asking = askDialog(routes::kHistoryActionDialog, {{QStringLiteral("title"), item.title()}});
    const std::optional<CardChoice> choice = answeredEnum<CardChoice>(co_await std::move(asking));
    if (!self)
        co_return;
    // A dialog closed without a usable answer leaves choice empty, which equals neither value, so
    // nothing happens.
    if (choice == CardChoice::ContinueWatching) {
        if (Navigator *root = rootNavigator())
            root->push(QString::fromLatin1(routes::kTitle), {{QStringLiteral("titleId"), item.postId()}});
    } else if (choice == CardChoice::RemoveEntry) {
        QCoro::Task<void> removing = deleteItem(item);
        co_await std::move(removing);
    }
}

QCoro::Task<void> TvHistoryScreenState::deleteItem(WatchHistoryItem item)
{
    QPointer<TvHistoryScreenState> self(this);
    // Decides the question's wording, the confirm label and whether removing the whole series is
    // accepted.
    const bool episode = item.episode() > 0;
    QVariantMap question;
    question.insert(QStringLiteral("text"), history::deleteQuestion(item.title(), item.season(), item.episode()));
    question.insert(QStringLiteral("episode"), episode);
    question.insert(QStringLiteral("confirmLabel"), episode ? history::kDeleteEpisode : history::kDelete);

    QCoro::Task<QVariant> asking = askDialog(routes::kHistoryDeleteDialog, {{QStringLiteral("question"), question}});
    const std::optional<RemovalChoice> choice = answeredEnum<RemovalChoice>(co_await std::move(asking));
    if (!self)
        co_return;
    // RemoveSeries counts only for an entry with an episode number. For a film it leaves all false
    // and also fails the next test, so nothing is deleted; no answer ends the same way.
    const bool all = choice == RemovalChoice::RemoveSeries && episode;
    if (!all && choice != RemovalChoice::RemoveOne)
        co_return;

    bool removed = false;
    try {
        QCoro::Task<bool> request =
            repository()->deleteWatchHistoryItem(item.postId(), all, item.season(), item.episode());
        removed = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"history", u"remove", caught);
        removed = false;
    }
    if (!self)
        co_return;
    if (!removed) {
        showMessage(history::kDeleteFailed);
        co_return;
    }
    // Left empty for a whole series, which makes removeMatching drop every row of the title;
    // otherwise it limits the removal to this season and episode.
    std::optional<std::pair<qint64, qint64>> which;
    if (!all)
        which = std::make_pair(item.season(), item.episode());
    m_items.removeMatching(item.postId(), which);
    emit itemsChanged();
    showMessage(history::kDeleted);
    // The row is already gone from the screen; this load then brings the list in line with the
    // repository.
    load();
}

} // namespace tessaro
