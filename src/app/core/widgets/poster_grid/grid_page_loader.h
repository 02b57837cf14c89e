#pragma once

#include "core/models/catalog/media_item.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

namespace tessaro {

// The pages of a query grid, asked for from page 1 on; an empty page is the last. A failure is thrown.
class GridPageLoader : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QCoro::Task<QList<MediaItem>> load(int page) = 0;
};

} // namespace tessaro
