#pragma once

#include <QString>

namespace tessaro {

// Replaces the HTML character references of a text the service sends escaped, left to right in one pass:
// &#xHEX; &#DECIMAL; and 26 common names (case-sensitive). An unknown name, a number beyond 64 bits, or one
// that is no character (0, a surrogate, above U+10FFFF) stays as written.
QString decodeHtmlEntities(const QString &text);

} // namespace tessaro
