#pragma once

#include "core/models/catalog/media_item.h"

#include <QJSValue>
#include <QObject>
#include <QQuickItem>
#include <qqmlregistration.h>

namespace tessaro {

// What a poster card shows of its title, and its left-edge rule: arrow-left at the start of its list
// calls the left-edge handler instead of moving the focus.
class TvPosterCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The MediaItem shown.
    Q_PROPERTY(QVariant item READ itemValue WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool useBackdrop READ useBackdrop WRITE setUseBackdrop NOTIFY itemChanged)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY itemChanged)
    // function(), or null for a card that does not open the menu.
    Q_PROPERTY(QJSValue leftEdgeHandler READ leftEdgeHandler WRITE setLeftEdgeHandler NOTIFY leftEdgeHandlerChanged)
    // The backdrop when asked for and present, else the poster.
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY itemChanged FINAL)
    // The dark bottom scrim: compact cards and series.
    Q_PROPERTY(bool showScrim READ showScrim NOTIFY itemChanged FINAL)
    // Empty: no such badge.
    Q_PROPERTY(QString partBadge READ partBadge NOTIFY itemChanged FINAL)
    Q_PROPERTY(QString seasonBadge READ seasonBadge NOTIFY itemChanged FINAL)
    // Empty: no rating.
    Q_PROPERTY(QString rating READ rating NOTIFY itemChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY itemChanged FINAL)
    Q_PROPERTY(QString metaLine READ metaLine NOTIFY itemChanged FINAL)

public:
    explicit TvPosterCardState(QObject *parent = nullptr);

    [[nodiscard]] const MediaItem &item() const { return m_item; }
    void setItem(const QVariant &item);
    [[nodiscard]] bool useBackdrop() const { return m_useBackdrop; }
    void setUseBackdrop(bool useBackdrop);
    [[nodiscard]] bool compact() const { return m_compact; }
    void setCompact(bool compact);
    [[nodiscard]] QJSValue leftEdgeHandler() const { return m_leftEdgeHandler; }
    void setLeftEdgeHandler(const QJSValue &handler);

    [[nodiscard]] QString imageUrl() const;
    [[nodiscard]] bool showScrim() const;
    [[nodiscard]] QString partBadge() const { return m_item.part().value_or(QString()); }
    [[nodiscard]] QString seasonBadge() const { return m_item.seasonLabel().value_or(QString()); }
    [[nodiscard]] QString rating() const;
    [[nodiscard]] QString title() const { return m_item.title(); }
    [[nodiscard]] QString metaLine() const;

    // The card's key hook (TvFocusable.keyHandler): a press of arrow-left, without modifiers, while the
    // list that holds `node` is at most 1 px from its start calls the left-edge handler and is consumed
    // (TvFocusableState.Handled); anything else is Ignored.
    Q_INVOKABLE int leftEdgeKey(int key, int modifiers, int phase, QQuickItem *node);

signals:
    void itemChanged();
    void leftEdgeHandlerChanged();

private:
    [[nodiscard]] QVariant itemValue() const { return QVariant::fromValue(m_item); }

    MediaItem m_item;
    QJSValue m_leftEdgeHandler;
    bool m_useBackdrop = false;
    bool m_compact = false;
};

} // namespace tessaro
