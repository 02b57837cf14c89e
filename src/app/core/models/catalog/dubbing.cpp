#include "core/models/catalog/dubbing.h"

#include "core/utils/text_rules.h"

namespace tessaro {

namespace {

bool mentionsDubbing(const QString &text)
{
    const QString lower = trimWs(text).toLower();
    return !lower.isEmpty()
        && (lower.contains(u"دوبله") || lower.contains(u"دوبل") || lower.contains(QLatin1String("dub")));
}

} // namespace

bool resolveIsDubbed(const QString &color, bool dubbed, const QString &subtitleType, const QString &version,
                     const QString &subtitleLabel)
{
    return dubbed || trimWs(color).toLower() == u"green" || mentionsDubbing(version) || mentionsDubbing(subtitleType)
        || mentionsDubbing(subtitleLabel);
}

} // namespace tessaro
