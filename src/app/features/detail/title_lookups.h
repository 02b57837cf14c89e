#pragma once

#include "core/models/catalog/media_item.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <optional>

namespace tessaro {

class ContentRepository;

// The titles of the ids, in the ids' order; a lookup that fails counts as no title. At most `atOnce`
// lookups run at the same time, each group awaited together, so a list of thousands of ids cannot
// flood the service. The repository lives as long as the process.
QCoro::Task<QList<std::optional<MediaItem>>> findTitles(ContentRepository *repository, QStringList ids, int atOnce = 6);

} // namespace tessaro
