#pragma once

#include "app/screen_state.h"
#include "core/models/playback/watch_history_item.h"
#include "pending_answer.h"
#include "watch_history_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <qqmlregistration.h>

namespace tessaro {

class ContentRepository;

// The watch-history tab: the repository's merged history (service feeds, then local rows), resuming an
// entry in the player, opening its title page and removing it. The view carries out the requests
// below and answers through the PendingAnswer each one holds; message bars are shown only while the
// state exists.
class TvHistoryScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // False until the first load has answered (the loading view shows till then).
    Q_PROPERTY(bool loaded READ loaded NOTIFY itemsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY itemsChanged)
    Q_PROPERTY(tessaro::WatchHistoryModel *items READ items CONSTANT)
    // Set from a resume's play-link request until the player has closed; the view draws nothing of it.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit TvHistoryScreenState(QObject *parent = nullptr);

    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] bool empty() const { return m_loaded && m_items.rowCount() == 0; }
    [[nodiscard]] WatchHistoryModel *items() { return &m_items; }
    [[nodiscard]] bool busy() const { return m_busy; }

    // Each starts its task and returns; a row that is not there does nothing.
    Q_INVOKABLE void load();
    // A narrow row: the play link, then the player; one at a time.
    Q_INVOKABLE void resume(int row);
    // A wide card: asks whether to open the title page or remove the entry.
    Q_INVOKABLE void open(int row);
    // A wide card's delete button.
    Q_INVOKABLE void remove(int row);

    // The same, awaitable. Each ends without effect once the state is gone.
    QCoro::Task<void> reload();
    QCoro::Task<void> resumeItem(WatchHistoryItem item);
    QCoro::Task<void> openItem(WatchHistoryItem item);
    QCoro::Task<void> deleteItem(WatchHistoryItem item);

signals:
    void itemsChanged();
    void busyChanged();
    // Push the player (stream: a PlayerStream) as a full-screen page on the root navigator, then
    // closed.finishWhenGone(page).
    void playerRequested(const QVariant &stream, const QString &contentId, tessaro::PendingAnswer *closed);
    // Push the title page on the root navigator; nothing waits for it.
    void detailRequested(const QString &titleId);
    // The wide card's choice: answer "continue", "delete", or empty when dismissed.
    void actionChoiceRequested(const QString &title, tessaro::PendingAnswer *answer);
    // The removal dialog: question {text, episode (bool), confirmLabel}; answer "one", "all" (episodes
    // only), or empty for none.
    void deleteConfirmationRequested(const QVariantMap &question, tessaro::PendingAnswer *answer);

private:
    // On the window's message bars of the services.
    void showMessage(const QString &text) const;
    void setBusy(bool busy);
    // Emits a request and waits for its answer; an answer nobody was asked for is empty.
    QCoro::Task<QString> ask(PendingAnswer *answer, bool heard);

    WatchHistoryModel m_items;
    bool m_loaded = false;
    bool m_busy = false;
};

} // namespace tessaro
