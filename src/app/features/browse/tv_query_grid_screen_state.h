#pragma once

#include "app/screen_state.h"
#include "core/widgets/poster_grid/grid_page_loader.h"
#include "core/widgets/poster_grid/media_grid_model.h"

#include <QCoroTask>
#include <QPointer>
#include <qqmlregistration.h>

namespace tessaro {

// A grid whose pages come from a loader, the next one asked for as the end scrolls near.
class TvQueryGridScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // A GridPageLoader; the first page is asked for when it is set.
    Q_PROPERTY(QObject *loader READ loader WRITE setLoader NOTIFY loaderChanged)
    Q_PROPERTY(tessaro::MediaGridModel *items READ items CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool ended READ ended NOTIFY changed)
    // The message of the last failed page; empty while none stands.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    // How near the end the next page is asked for.
    static constexpr double kPagingDistance = 600;

    explicit TvQueryGridScreenState(QObject *parent = nullptr);

    [[nodiscard]] QObject *loader() const { return m_loader.data(); }
    void setLoader(QObject *loader);
    [[nodiscard]] MediaGridModel *items() { return &m_items; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool ended() const { return m_ended; }
    [[nodiscard]] const QString &error() const { return m_error; }
    [[nodiscard]] int page() const { return m_page; }

    // The grid scrolled to `offset` of at most `maxOffset`.
    Q_INVOKABLE void onScroll(double offset, double maxOffset);
    Q_INVOKABLE void loadMore();

signals:
    void loaderChanged();
    void changed();

private:
    QCoro::Task<void> fetch();

    QPointer<GridPageLoader> m_loader;
    MediaGridModel m_items;
    int m_page = 1;
    bool m_loading = false;
    bool m_ended = false;
    QString m_error;
};

} // namespace tessaro
