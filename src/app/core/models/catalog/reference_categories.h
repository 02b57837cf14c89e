#pragma once

#include "core/models/catalog/filter_options.h"

#include <QList>

namespace tessaro {

// The twelve archive categories in their fixed order. Most take the link of the first service category
// whose title holds their marker and fall back to a built-in link; four always use the built-in one.
[[nodiscard]] QList<FilterOption> referenceArchiveCategories(const QList<FilterOption> &categories);

} // namespace tessaro
