/*
 * Makes the player's choices from plain values and keeps no state between calls. For a stream it
 * picks the source that fits the wanted quality, then the subtitle files that go with that source,
 * then the one to start with; tracks reported by the engine go through a similar filter and pick.
 * The rest turns engine reports and times into text and decides which links may leave the app.
 * Where nothing fits, the functions fall back to a default or an empty optional.
 */
#include "features/player/player_choices.h"

#include "core/debug/failure_trace.h"
#include "features/player/player_texts.h"
#include "core/utils/web_url.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace tessaro::player {

namespace {

// The language only has to begin with "fa" in any case, so "fa", "FA-IR" and "fas" all count. The
// label is the second chance for tracks whose language is missing or written otherwise.
bool isPersian(const QString &language, const QString &label)
{
    return language.toLower().startsWith(QLatin1String("fa")) || label.contains(kPersian);
}

} // namespace

qint64 wantedHeight(qint64 quality)
{
    return quality == 0 ? 1080 : quality == 1 ? 720 : 480;
}

std::optional<qint64> heightOf(const StreamSource &source)
{
    if (source.height())
        return source.height();
    // ASCII digits only: \d would take Persian digits too.
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    // Only the first run counts: "1080p" gives 1080 and "720p60" gives 720, but "4K" gives 4,
    // which equals no wanted height.
    const QRegularExpressionMatch match = digits.match(source.label());
    if (!match.hasMatch())
        return std::nullopt;
    // A run of digits too long for 64 bits makes ok false, and the source then counts as having no
    // height.
    bool ok = false;
    const qint64 height = match.captured().toLongLong(&ok);
    return ok ? std::optional<qint64>(height) : std::nullopt;
}

StreamSource preferredSource(const PlayerStream &stream, qint64 quality)
{
    const qint64 wanted = wantedHeight(quality);
    for (const StreamSource &source : stream.sources()) {
        // The match is exact, with no nearest height: if 1080 is wanted and only 720 is there, the
        // default source is taken. A source without a height never equals the wanted one.
        if (heightOf(source) == wanted)
            return source;
    }
    return stream.defaultSource();
}

QList<SubtitleTrack> subtitlesFor(const PlayerStream &stream, const std::optional<StreamSource> &source)
{
    // The two lists are never merged. The choice is made before the filter below, so a source
    // whose tracks all have empty URLs yields an empty list, not the stream's tracks.
    const QList<SubtitleTrack> &all = source && !source->subtitles().isEmpty() ? source->subtitles() : stream.subtitles();
    QList<SubtitleTrack> kept;
    QSet<QString> seen;
    for (const SubtitleTrack &track : all) {
        if (track.url().isEmpty() || seen.contains(track.url()))
            continue;
        seen.insert(track.url());
        kept << track;
    }
    return kept;
}

std::optional<SubtitleTrack> preferredSubtitle(const QList<SubtitleTrack> &subtitles)
{
    for (const SubtitleTrack &track : subtitles) {
        if (isPersian(track.lang(), track.label()))
            return track;
    }
    return subtitles.isEmpty() ? std::nullopt : std::optional<SubtitleTrack>(subtitles.first());
}

QList<platform::EngineTrack> embeddedSubtitles(const QList<platform::EngineTrack> &tracks)
{
    // The engine's order is kept, because preferredEmbedded falls back to the first entry.
    QList<platform::EngineTrack> kept;
    for (const platform::EngineTrack &track : tracks) {
        if (track.type == QLatin1String("sub") && track.id != QLatin1String("auto") && track.id != QLatin1String("no"))
            kept << track;
    }
    return kept;
}

std::optional<platform::EngineTrack> preferredEmbedded(const QList<platform::EngineTrack> &tracks)
{
    for (const platform::EngineTrack &track : tracks) {
        if (isPersian(track.language, track.title))
            return track;
    }
    return tracks.isEmpty() ? std::nullopt : std::optional<platform::EngineTrack>(tracks.first());
}

QString describePlayerError(const QString &report)
{
    // The patterns and words below are written in lower case and rely on this.
    const QString t = report.toLower();
    // No Unicode properties: \d and \b stay ASCII.
    static const QRegularExpression statusCode(QStringLiteral("(?:http error|status)\\s*([0-9]{3})"));
    static const QRegularExpression bareCode(QStringLiteral("\\b(40[0-9]|50[0-9])\\b"));
    QString code;
    // A number that follows "http error" or "status" wins over a bare one elsewhere in the report.
    // If it is a code without its own text, such as 418, the bare pattern is not tried and the
    // words below decide.
    if (const auto match = statusCode.match(t); match.hasMatch())
        code = match.captured(1);
    else if (const auto bare = bareCode.match(t); bare.hasMatch())
        code = bare.captured(1);

    if (code == QLatin1String("401") || code == QLatin1String("403"))
        return kStreamRefused.arg(code);
    if (code == QLatin1String("404"))
        return kStreamNotFound;
    if (code == QLatin1String("429"))
        return kStreamTooManyRequests;
    if (code == QLatin1String("500") || code == QLatin1String("502") || code == QLatin1String("503") || code == QLatin1String("504"))
        return kStreamServerDown.arg(code);

    const auto any = [&t](std::initializer_list<const char *> words) {
        return std::any_of(words.begin(), words.end(), [&t](const char *word) { return t.contains(QLatin1String(word)); });
    };
    // Timeouts are tested before connection faults, since "connection timed out" contains words of
    // both groups.
    if (any({"timed out", "timeout"}))
        return kStreamTimedOut;
    if (any({"failed to open", "ffurl_read", "connection", "resolve"}))
        return kStreamUnreachable;
    if (any({"unrecognized file format", "failed to recognize"}))
        return kStreamUnknownFormat;
    return kVideoLoadFailed;
}

QString maskUrls(const QString &report)
{
    // The qualifier is needed: a plain maskUrls would name this very function and recurse without
    // end.
    return tessaro::maskUrls(report);
}

QString durationText(double seconds)
{
    // Rounding to whole microseconds comes before the split, so 59.9999996 becomes 60000000 and
    // prints as "0:01:00.000000"; rounding the fraction alone could overflow its six digits. NaN,
    // infinity and negative values become zero.
    const qint64 micros = std::isfinite(seconds) && seconds > 0 ? static_cast<qint64>(std::llround(seconds * 1e6)) : 0;
    const qint64 whole = micros / 1000000;
    // For 3725.5 seconds this gives "1:02:05.500000"; the hours are not padded and may grow past
    // two digits.
    return QStringLiteral("%1:%2:%3.%4")
        .arg(whole / 3600)
        .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'))
        .arg(micros % 1000000, 6, 10, QLatin1Char('0'));
}

bool mayOpenExternally(const QString &url)
{
    return isWebUrl(url);
}

} // namespace tessaro::player
