#pragma once

#include <QtGlobal>

namespace tessaro {

// Both search forms ask the service only from this many characters on.
inline constexpr qsizetype kMinimumSearchQuery = 2;

} // namespace tessaro
