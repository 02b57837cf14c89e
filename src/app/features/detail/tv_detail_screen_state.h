#pragma once

#include "app/screen_state.h"
#include "core/models/catalog/media_detail.h"
#include "core/models/catalog/season.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class ContentRepository;

// The title page: loads the title's detail and seasons once and again by the retry button, and says
// which view shows (loading, error, content, the limited page built from the list item).
class TvDetailScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleId READ titleId WRITE setTitleId NOTIFY argumentsChanged)
    // The list item the page was opened from (a MediaItem), or null.
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY argumentsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Set: the error view shows it.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool limited READ limited NOTIFY changed)
    // MediaDetail, or null before a load has given one.
    Q_PROPERTY(QVariant detail READ detailValue NOTIFY changed)
    // List of Season.
    Q_PROPERTY(QVariantList seasons READ seasonsValue NOTIFY changed)

public:
    static constexpr int kDetailLimitMs = 30000;

    explicit TvDetailScreenState(QObject *parent = nullptr);

    // How long the detail may take before the page gives up on it.
    void setDetailLimitMs(int ms) { m_detailLimitMs = ms; }

    [[nodiscard]] const QString &titleId() const { return m_titleId; }
    void setTitleId(const QString &id);
    [[nodiscard]] const QVariant &item() const { return m_item; }
    void setItem(const QVariant &item);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] const QString &errorText() const { return m_errorText; }
    [[nodiscard]] bool limited() const { return m_limited; }
    [[nodiscard]] const std::optional<MediaDetail> &mediaDetail() const { return m_detail; }
    [[nodiscard]] const QList<Season> &seasonList() const { return m_seasons; }

    // Runs the load; the view calls it when the page is made and from the retry button.
    Q_INVOKABLE void load();
    // Ends without effect once the state is gone.
    QCoro::Task<void> reload();

signals:
    void argumentsChanged();
    void changed();

private:
    enum class Outcome { Loaded, NotFound, TimedOut };

    [[nodiscard]] std::optional<MediaItem> listItem() const;
    [[nodiscard]] QVariant detailValue() const;
    [[nodiscard]] QVariantList seasonsValue() const;
    QCoro::Task<Outcome> fetchDetail(QString id, std::optional<MediaDetail> &detail);

    int m_detailLimitMs = kDetailLimitMs;
    QString m_titleId;
    QVariant m_item;
    std::optional<MediaDetail> m_detail;
    QList<Season> m_seasons;
    QString m_errorText;
    bool m_loading = true;
    bool m_limited = false;
};

} // namespace tessaro
