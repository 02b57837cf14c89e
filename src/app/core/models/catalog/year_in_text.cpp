/*
 * Takes the leftmost match of a regular expression: "1899 2005 1990" gives "2005", because 1899
 * begins with neither 19 nor 20.
 */
#include "core/models/catalog/year_in_text.h"

#include "core/utils/text_rules.h"

#include <QRegularExpression>

namespace tessaro {

std::optional<QString> firstYearIn(const QString &text)
{
    // Built on the first call and reused by later ones.
    static const QRegularExpression pattern = ecmaRegex(QStringLiteral("(19|20)\\d{2}"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(0);
}

} // namespace tessaro
