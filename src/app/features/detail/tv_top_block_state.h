#pragma once

#include "app/screen_state.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro {

class DesktopDetailViewState;

// The TV layout's header band and strips: play, trailer, the episodes picker, the bookmark, the cast
// search, a users' list and a related title. The play lock and the bookmark are the page's own
// (`page`), shared with the wide form, so resizing the window never opens a second player or shows a
// stale bookmark.
class TvTopBlockState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaro::DesktopDetailViewState *page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit TvTopBlockState(QObject *parent = nullptr);

    [[nodiscard]] DesktopDetailViewState *page() const { return m_page.data(); }
    void setPage(DesktopDetailViewState *page);
    [[nodiscard]] bool busy() const;

    Q_INVOKABLE void play();
    Q_INVOKABLE void playTrailer();
    Q_INVOKABLE void playEpisode(int season, int episode);
    Q_INVOKABLE void openEpisodes();
    Q_INVOKABLE void toggleWatchlist();
    Q_INVOKABLE void openCast(const QString &name);
    Q_INVOKABLE void openUserList(const QString &listId, const QString &title);
    // Replaces the title page by the related title's, so back skips the old one.
    Q_INVOKABLE void openRelated(const QString &id);
    Q_INVOKABLE QString ratingText(const QVariant &rating) const;

    // Each ends without effect once the state is gone.
    QCoro::Task<void> start(qint64 season, qint64 episode, bool trailer);
    QCoro::Task<void> showUserList(QString listId, QString title);

signals:
    void pageChanged();
    void busyChanged();

private:
    QCoro::Task<void> openTrailerInBrowser();

    QPointer<DesktopDetailViewState> m_page;
};

} // namespace tessaro
