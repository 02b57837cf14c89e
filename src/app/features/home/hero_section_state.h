#pragma once

#include "core/models/catalog/media_detail.h"
#include "app/screen_state.h"
#include "core/models/catalog/media_item.h"
#include "home_card_model.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QStringList>
#include <qqmlregistration.h>

namespace tessaro {

class ContentRepository;
class HeroDetailCache;

// The hero of the home tab: which of its items is current (the one under the pointer), and the details
// that complete the items. Details come from the process-wide HeroDetailCache, so a hero made later
// finds them there; the ones this hero knows stay for its life.
class HeroSectionState : public tessaro::ScreenState, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The hero items. Another model object, even with the same titles, is enriched again; so is the
    // same object once its rows change.
    Q_PROPERTY(tessaro::HomeCardModel *items READ items WRITE setItems NOTIFY itemsChanged)
    // The hero's view: enrichment starts after its next frame.
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    // The current position, clamped into the items.
    Q_PROPERTY(int index READ index NOTIFY currentChanged FINAL)
    // The current item completed from its detail.
    Q_PROPERTY(QVariant current READ currentValue NOTIFY currentChanged)
    Q_PROPERTY(QString currentId READ currentId NOTIFY currentChanged)
    Q_PROPERTY(QString backgroundUrl READ backgroundUrl NOTIFY currentChanged)
    // Changes when the background is to cross-fade to another picture.
    Q_PROPERTY(QString backgroundKey READ backgroundKey NOTIFY currentChanged)
    // Empty: no logo.
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY currentChanged)
    // The title, set left to right.
    Q_PROPERTY(QString title READ title NOTIFY currentChanged)
    // Empty when the Persian title is blank.
    Q_PROPERTY(QString titleFa READ titleFa NOTIFY currentChanged)
    Q_PROPERTY(QStringList pills READ pills NOTIFY currentChanged)
    // The trimmed plot; empty: none.
    Q_PROPERTY(QString plot READ plot NOTIFY currentChanged)
    Q_PROPERTY(int plotMaxLines READ plotMaxLines NOTIFY currentChanged)

public:
    explicit HeroSectionState(QObject *parent = nullptr);

    // Takes precedence over the services' cache; for tests.
    void setCache(HeroDetailCache *cache) { m_cache = cache; }

    [[nodiscard]] HomeCardModel *items() const { return m_items; }
    void setItems(HomeCardModel *items);
    [[nodiscard]] QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);

    [[nodiscard]] int index() const;
    [[nodiscard]] MediaItem current() const;
    [[nodiscard]] QString currentId() const;
    [[nodiscard]] QString backgroundUrl() const;
    [[nodiscard]] QString backgroundKey() const;
    [[nodiscard]] QString logoUrl() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString titleFa() const;
    [[nodiscard]] QStringList pills() const;
    [[nodiscard]] QString plot() const;
    [[nodiscard]] int plotMaxLines() const;
    // The details this hero knows, by title id.
    [[nodiscard]] const QHash<QString, MediaDetail> &details() const { return m_details; }

    // The pointer entered card `position`: it becomes current unless it already is.
    Q_INVOKABLE void hover(int position);

    // Fills the details: those in the cache at once, then the missing ones in batches of two, the current
    // item first. Stops between batches when the state is gone; requests already made run on.
    QCoro::Task<void> enrich();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void itemsChanged();
    void viewChanged();
    void currentChanged();

private:
    [[nodiscard]] HeroDetailCache *cache() const;
    [[nodiscard]] QVariant currentValue() const { return QVariant::fromValue(current()); }
    [[nodiscard]] QList<MediaItem> itemList() const;
    [[nodiscard]] const MediaDetail *detailOf(const QString &id) const;
    [[nodiscard]] QList<MediaItem> workList() const;
    void scheduleEnrich();
    static QCoro::Task<void> fetchInto(QPointer<HeroSectionState> self, HeroDetailCache *cache,
                                       ContentRepository *repository, QString id);

    HeroDetailCache *m_cache = nullptr;
    QPointer<HomeCardModel> m_items;
    QPointer<QQuickItem> m_view;
    QHash<QString, MediaDetail> m_details;
    int m_index = 0;
    bool m_complete = false;
};

} // namespace tessaro
