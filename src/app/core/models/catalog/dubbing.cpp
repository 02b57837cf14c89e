/*
 * Classifies a download link by its loosely written texts. resolveIsDubbed gathers every sign of
 * dubbing, and resolveDownloadTone asks it first, then tests the remaining tones in order of
 * priority. Texts are trimmed and lower-cased before comparing.
 */
#include "core/models/catalog/dubbing.h"

#include "core/utils/text_rules.h"

namespace tessaro {

namespace {

// Matches inside longer texts, so "Dubbed 1080p" counts through "dub".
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

DownloadTone resolveDownloadTone(const QString &color, bool dubbed, const QString &encoder,
                                 const QString &subtitleType, const QString &version)
{
    if (resolveIsDubbed(color, dubbed, subtitleType, version))
        return DownloadTone::Dubbed;
    const QString versionText = trimWs(version).toLower();
    const QString subtitle = trimWs(subtitleType).toLower();
    // These labels must match as a whole, unlike the dubbing words: "hard" gives HardSubtitle
    // below, "hard sub" does not.
    if (versionText == u"nosubtitle" || subtitle == u"nosubtitle" || subtitle == u"no_subtitle")
        return DownloadTone::NoSubtitle;
    if (versionText == u"hard" || subtitle == u"hard")
        return DownloadTone::HardSubtitle;
    QString encoderText = trimWs(encoder).toLower();
    // Inner spaces go as well, so "Tes saro" is still found as "tessaro".
    encoderText.removeIf([](QChar c) { return c.isSpace() || isEcmaSpace(c); });
    if (encoderText.contains(u"zelvano") || encoderText.contains(u"tessaro"))
        return DownloadTone::OwnEncode;
    return DownloadTone::Plain;
}

} // namespace tessaro
