#pragma once

#include <QString>

#include <optional>

namespace tessaro {

// The first four-digit year from 1900 to 2099 anywhere in the text ("12019" holds 2019).
[[nodiscard]] std::optional<QString> firstYearIn(const QString &text);

} // namespace tessaro
