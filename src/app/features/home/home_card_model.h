#pragma once

#include "core/models/catalog/media_item.h"
#include "core/models/record_list_model.h"

#include <QList>
#include <qqmlregistration.h>

namespace tessaro {

// The titles of one strip of cards (the hero strip or a section row), in the home page's order, keyed by
// title id: a reload keeps the cards whose titles stay. The model object stands for the list: a hero
// given another model object enriches its items again.
class HomeCardModel : public RecordListModel<MediaItem> {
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

    [[nodiscard]] const QList<MediaItem> &items() const { return records(); }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] QString keyOf(const MediaItem &record) const override { return record.id(); }
};

} // namespace tessaro
