#pragma once

#include "app/screen_state.h"
#include "core/widgets/poster_grid/media_grid_model.h"

#include "core/models/playback/artist_profile.h"

#include <QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QVariantList>
#include <qqmlregistration.h>

#include <functional>
#include <optional>

namespace tessaro {

class ContentRepository;
class Navigator;

// The page of one artist: the profile, then a catalogue search by the artist's name, merged into one
// list of works that pages on from the profile's own works. Every request's failure ends its loader:
// the first load shows the no-profile view, a further page the works error.
class DesktopArtistDetailScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString termId READ termId WRITE setTermId NOTIFY argumentsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY argumentsChanged)
    // The works grid (a Flickable).
    Q_PROPERTY(QQuickItem *grid READ grid WRITE setGrid NOTIFY gridChanged)
    Q_PROPERTY(tessaro::MediaGridModel *works READ works CONSTANT)
    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(QString worksError READ worksError NOTIFY changed)
    Q_PROPERTY(int refillCount READ refillCount NOTIFY changed)
    Q_PROPERTY(QString profileName READ profileName NOTIFY changed)
    Q_PROPERTY(QString persianName READ persianName NOTIFY changed)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY changed)
    Q_PROPERTY(QString biography READ biography NOTIFY changed)
    // The profile's detail lines in order, each {label, value}, only those with a value.
    Q_PROPERTY(QVariantList detailLines READ detailLines NOTIFY changed)
    Q_PROPERTY(Notice notice READ notice NOTIFY changed)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY changed)

public:
    enum class View { Loading, NoProfile, Profile };
    Q_ENUM(View)
    // The notice over the works grid.
    enum class Notice { NoNotice, PageLoading, PageFailed, MorePages };
    Q_ENUM(Notice)

    static constexpr int kRefillLimit = 3;
    static constexpr double kScrollableExtent = 80;
    static constexpr double kPagingDistance = 450;

    using FrameHook = std::function<void(std::function<void()>)>;
    using ScrollExtent = std::function<std::optional<double>()>;

    explicit DesktopArtistDetailScreenState(QObject *parent = nullptr);

    void setFrameHook(FrameHook hook) { m_frameHook = std::move(hook); }
    void setScrollExtent(ScrollExtent extent) { m_scrollExtent = std::move(extent); }

    [[nodiscard]] const QString &termId() const { return m_termId; }
    void setTermId(const QString &termId);
    [[nodiscard]] const QString &name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] QQuickItem *grid() const { return m_grid.data(); }
    void setGrid(QQuickItem *grid);
    [[nodiscard]] MediaGridModel *works() { return &m_works; }
    [[nodiscard]] View view() const;
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool loadingMore() const { return m_loadingMore; }
    [[nodiscard]] bool hasMore() const { return m_hasMore; }
    [[nodiscard]] QString worksError() const { return m_worksError.value_or(QString()); }
    [[nodiscard]] int refillCount() const { return m_refillCount; }
    [[nodiscard]] qint64 nextPage() const { return m_nextPage; }
    [[nodiscard]] const std::optional<ArtistProfile> &profile() const { return m_profile; }
    [[nodiscard]] QString profileName() const { return m_profile ? m_profile->name() : QString(); }
    [[nodiscard]] QString persianName() const { return m_profile ? m_profile->persianName() : QString(); }
    [[nodiscard]] QString imageUrl() const { return m_profile ? m_profile->imageUrl() : QString(); }
    [[nodiscard]] QString biography() const { return m_profile ? m_profile->biography() : QString(); }
    [[nodiscard]] QVariantList detailLines() const;
    [[nodiscard]] Notice notice() const;
    [[nodiscard]] QString noticeText() const;

    // The first load. Called once, when the view is complete.
    Q_INVOKABLE void start();
    // The profile and the first works; also the no-profile view's retry.
    Q_INVOKABLE void load();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void onScroll(double offset);
    Q_INVOKABLE void gridGeometryChanged() { emit changed(); }
    Q_INVOKABLE void noticeTapped();
    // The archive of the titles whose cast holds the page's name.
    Q_INVOKABLE void openArchive();

signals:
    void argumentsChanged();
    void gridChanged();
    void changed();

private:
    QCoro::Task<void> fetchFirst();
    QCoro::Task<void> fetchMore();
    void appendWorks(const QList<MediaItem> &items);
    void ensureScrollable();
    [[nodiscard]] std::optional<double> extent() const { return m_scrollExtent ? m_scrollExtent() : std::nullopt; }

    QString m_termId;
    QString m_name;
    QPointer<QQuickItem> m_grid;
    FrameHook m_frameHook;
    ScrollExtent m_scrollExtent;

    std::optional<ArtistProfile> m_profile;
    MediaGridModel m_works;
    QSet<QString> m_workIds;
    bool m_loading = true;
    bool m_loadingMore = false;
    bool m_hasMore = false;
    qint64 m_nextPage = 2;
    int m_refillCount = 0;
    std::optional<QString> m_worksError;
    // The first load's requests are running (loading alone starts true).
    bool m_fetching = false;
    bool m_started = false;
};

} // namespace tessaro
