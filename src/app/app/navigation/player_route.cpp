/*
 * Packs a stream, and for anything but a trailer the title's id, under the names the player route
 * declares.
 */
#include "app/navigation/player_route.h"

#include <QVariant>

namespace tessaro {

QVariantMap playerArguments(const PlayerStream &stream, const QString &titleId, bool trailer)
{
    QVariantMap arguments{{QStringLiteral("stream"), QVariant::fromValue(stream)}};
    if (!trailer)
        arguments.insert(QStringLiteral("contentId"), titleId);
    return arguments;
}

} // namespace tessaro
