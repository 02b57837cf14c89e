/*
 * Picks the font family to draw with and maps a wanted weight to one that family has.
 */
#include "core/theme/font_family.h"

#include "core/theme/theme_tokens.h"

#include <QFontDatabase>

#include <climits>
#include <cstdlib>

namespace tessaro::theme {

QString drawnFontFamily()
{
    // Decided once per process, at the first call; fonts registered later do not change it.
    static const QString family = QString::fromLatin1(
        QFontDatabase::hasFamily(QString::fromLatin1(kFontFamily)) ? kFontFamily : kShippedFontFamily);
    return family;
}

int drawnFontWeight(int requested)
{
    const QString family = drawnFontFamily();
    int nearest = requested;
    int nearestDistance = INT_MAX;
    bool tie = false;
    for (const QString &style : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, style))
            continue;
        const int weight = QFontDatabase::weight(family, style);
        const int distance = std::abs(weight - requested);
        if (distance < nearestDistance) {
            nearest = weight;
            nearestDistance = distance;
            // A nearer style clears a tie found earlier.
            tie = false;
        } else if (distance == nearestDistance && weight != nearest) {
            // Two upright styles of the same weight are no tie. With 400 and 600, asking for 500
            // is one.
            tie = true;
        }
    }
    return tie ? requested : nearest;
}

} // namespace tessaro::theme
