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

quint32 resolveDownloadTone(const QString &color, bool dubbed, const QString &encoder, const QString &subtitleType,
                            const QString &version)
{
    if (resolveIsDubbed(color, dubbed, subtitleType, version))
        return 0xFF2D5395;
    const QString versionText = trimWs(version).toLower();
    const QString subtitle = trimWs(subtitleType).toLower();
    if (versionText == u"nosubtitle" || subtitle == u"nosubtitle" || subtitle == u"no_subtitle")
        return 0xFF555555;
    if (versionText == u"hard" || subtitle == u"hard")
        return 0xFFE93232;
    QString encoderText = trimWs(encoder).toLower();
    encoderText.removeIf([](QChar c) { return c.isSpace() || isEcmaSpace(c); });
    if (encoderText.contains(u"zelvano") || encoderText.contains(u"tessaro"))
        return 0xFF377B78;
    return 0xFFF5AD11;
}

} // namespace tessaro
