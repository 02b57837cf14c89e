#include "core/theme/font_family.h"

#include "core/theme/theme_tokens.h"

#include <QFontDatabase>

namespace tessaro::theme {

QString drawnFontFamily()
{
    static const QString family = QString::fromLatin1(
        QFontDatabase::hasFamily(QString::fromLatin1(kFontFamily)) ? kFontFamily : kShippedFontFamily);
    return family;
}

} // namespace tessaro::theme
