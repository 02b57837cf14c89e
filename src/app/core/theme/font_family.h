#pragma once

#include <QString>

namespace tessaro::theme {

// The family texts are drawn with: the one the views name where the machine has it, else the one we
// ship. Named directly rather than through a substitution, which costs every new size and weight a
// failed match and a fontconfig fallback search.
[[nodiscard]] QString drawnFontFamily();

} // namespace tessaro::theme
