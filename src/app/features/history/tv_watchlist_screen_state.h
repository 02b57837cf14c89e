#pragma once

#include "app/screen_state.h"
#include "watchlist_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro {

class ContentRepository;

// The watchlist tab: the bookmarked titles, loaded at start, by pull-to-refresh and again whenever a
// title page opened from a card has closed (the title may have left the watchlist there).
class TvWatchlistScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // False until the first load has answered (the spinner shows till then).
    Q_PROPERTY(bool loaded READ loaded NOTIFY itemsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY itemsChanged)
    // A pull-to-refresh runs: from the pull until its load has ended, whatever its outcome.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(tessaro::WatchlistModel *items READ items CONSTANT)

public:
    explicit TvWatchlistScreenState(QObject *parent = nullptr);

    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] bool empty() const { return m_loaded && m_items.rowCount() == 0; }
    [[nodiscard]] bool refreshing() const { return m_refreshing > 0; }
    [[nodiscard]] WatchlistModel *items() { return &m_items; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void refresh();
    // A card's title page on the screen's navigator; the list loads again once that page has left (at
    // once when it did not open).
    Q_INVOKABLE void openTitle(const QString &titleId);

    // Ends without effect once the state is gone.
    QCoro::Task<void> reload();
    QCoro::Task<void> refreshItems();
    QCoro::Task<void> openTitleAndReload(QString titleId);

signals:
    void itemsChanged();
    void refreshingChanged();

private:
    WatchlistModel m_items;
    bool m_loaded = false;
    int m_refreshing = 0;
};

} // namespace tessaro
