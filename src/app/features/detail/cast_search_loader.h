#pragma once

#include "core/widgets/poster_grid/grid_page_loader.h"

#include <QString>

namespace tessaro {

class ContentRepository;

// The pages of the titles a cast member plays in: the newest first, filtered by the member's name
// and nothing else.
class CastSearchLoader : public GridPageLoader {
    Q_OBJECT

public:
    CastSearchLoader(ContentRepository *repository, QString name, QObject *parent = nullptr);

    QCoro::Task<QList<MediaItem>> load(int page) override;

private:
    ContentRepository *m_repository;
    QString m_name;
};

} // namespace tessaro
