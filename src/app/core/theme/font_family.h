#pragma once

#include <QString>

namespace tessaro::theme {

// The family texts are drawn with: the one the views name where the machine has it, else the one we
// ship. Named directly rather than through a substitution, which costs every new size and weight a
// failed match and a fontconfig fallback search.
[[nodiscard]] QString drawnFontFamily();

// The weight of the drawn family's style nearest to `requested`, which is what Qt draws it with. Qt
// makes a font engine per weight asked, so asking for the drawn one lets texts of a size share one
// where the family lacks the weight. `requested` itself when it has it, or when two are equally near.
[[nodiscard]] int drawnFontWeight(int requested);

} // namespace tessaro::theme
