/*
 * Words the values that change during playback: positions, speeds and the names of embedded
 * subtitle tracks. The functions are independent of each other and take the fixed parts of their
 * texts from the header.
 */
#include "features/player/player_texts.h"

#include "core/api/json/json_read.h"
#include "core/utils/text_rules.h"

#include <cmath>

namespace tessaro::player {

QString clockText(double seconds)
{
    // A position the engine has not reported yet can be NaN or slightly negative.
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? static_cast<qint64>(seconds) : 0;
    const qint64 hours = whole / 3600;
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg(whole / 60 % 60, 2, 10, QLatin1Char('0')).arg(whole % 60, 2, 10, QLatin1Char('0'));
    // 307 seconds give "05:07" and 3723 give "1:02:03"; the minutes stay padded after the hours.
    return hours > 0 ? QString::number(hours) + QLatin1Char(':') + minutesAndSeconds : minutesAndSeconds;
}

QString speedEntryText(double rate)
{
    // Speeds with a fraction get two decimals, so 1.5 is listed as "1.50x" while 2.0 is "2x".
    const bool whole = rate == std::floor(rate);
    return (whole ? QString::number(static_cast<qint64>(rate)) : QString::number(rate, 'f', 2)) + QLatin1Char('x');
}

QString speedBadgeText(double rate)
{
    return QString::number(rate, 'f', 2) + QLatin1Char('x');
}

QString speedPillText(double rate)
{
    if (rate == 1.0)
        return kSpeedPill;
    return json::textForm(json::Json(rate)) + QLatin1Char('x');
}

QString embeddedSubtitleLabel(const platform::EngineTrack &track)
{
    // A title of blanks only counts as missing, and so does such a language below.
    const QString title = trimWs(track.title);
    if (!title.isEmpty())
        return title;
    const QString language = trimWs(track.language);
    // Track id 3 without title and language becomes "زیرنویس 3".
    if (language.isEmpty())
        return kSubtitleTrackPrefix + track.id;
    const QString lower = language.toLower();
    if (lower.startsWith(QLatin1String("fa")))
        return kPersian;
    if (lower.startsWith(QLatin1String("en")))
        return QStringLiteral("English");
    // An unrecognised language is shown in its own letter case; the lower-case copy is only for
    // comparing.
    return language;
}

} // namespace tessaro::player
