#pragma once

#include "core/models/catalog/media_item.h"

#include <QAbstractListModel>
#include <QList>
#include <qqmlregistration.h>

namespace tessaro {

// The titles of one strip of cards (the hero strip or a section row), in the home page's order. The
// model object stands for the list: a hero given another model object enriches its items again.
class HomeCardModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home tab's state")

public:
    enum Roles {
        ItemRole = Qt::UserRole + 1, // the MediaItem
        TitleIdRole,                 // MediaItem.id
    };
    Q_ENUM(Roles)

    explicit HomeCardModel(QList<MediaItem> items = {}, QObject *parent = nullptr);

    [[nodiscard]] const QList<MediaItem> &items() const { return m_items; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<MediaItem> m_items;
};

} // namespace tessaro
