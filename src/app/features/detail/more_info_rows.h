#pragma once

#include "core/models/catalog/detail_info_row.h"
#include "core/models/catalog/media_detail.h"
#include "detail_texts.h"

#include <QList>

namespace tessaro::title_page {

// The more-information table in its fixed order: the builder's rows but those the table shows in its
// own place, then country, release year, genre, language, the IMDb figures, the first stars and the
// critics', tomato and dubbing rows.
[[nodiscard]] QList<DetailInfoRow> moreInfoTableRows(const MediaDetail &detail);

} // namespace tessaro::title_page
