#pragma once

#include "app/screen_state.h"
#include "core/models/playback/watch_history_item.h"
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
// entry in the player, opening its title page and removing it. The player, the title page and the
// dialogs open on the root navigator; message bars are shown only while the state exists.
class TvHistoryScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // False until the first load has answered (the loading view shows till then).
    Q_PROPERTY(bool loaded READ loaded NOTIFY itemsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY itemsChanged)
    Q_PROPERTY(tessaro::WatchHistoryModel *items READ items CONSTANT)
    // Set from a resume's play-link request until the player has left; the view draws nothing of it.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // What a wide card's dialog answers: go on watching on the title page, or remove the entry.
    enum class CardChoice { ContinueWatching, RemoveEntry };
    Q_ENUM(CardChoice)
    // What the removal's question answers: the entry, or every episode of its series.
    enum class RemovalChoice { RemoveOne, RemoveSeries };
    Q_ENUM(RemovalChoice)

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

private:
    // On the window's message bars of the services.
    void showMessage(const QString &text) const;
    void setBusy(bool busy);

    WatchHistoryModel m_items;
    bool m_loaded = false;
    bool m_busy = false;
};

} // namespace tessaro
