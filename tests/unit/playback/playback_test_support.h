/*
 * Flattens playback models into plain strings, so that a test table can hold its expected result
 * as text and a failed comparison prints readable lines. The overload for a source joins the lines
 * of its tracks with semicolons, and the overload for a list of sources calls it per element;
 * order is kept throughout.
 */
#pragma once

#include "core/models/playback/player_stream.h"

#include "unit/mappers/mapper_test_support.h"

#include <QStringList>

namespace playback_test {

using mapper_test::json;
using mapper_test::site;

// One line per track, "lang|label|url", so a table can spell out what it expects.
inline QStringList describe(const QList<tessaro::SubtitleTrack> &tracks)
{
    QStringList lines;
    for (const tessaro::SubtitleTrack &track : tracks)
        lines.append(track.lang() + u'|' + track.label() + u'|' + track.url());
    return lines;
}

// "id|url|label|height|default|<track>;<track>", the height "-" when none.
inline QString describe(const tessaro::StreamSource &source)
{
    // A source without tracks still ends in the last bar, as in "480|url|480|480|plain|".
    return source.id() + u'|' + source.streamUrl() + u'|' + source.label() + u'|'
        + (source.height() ? QString::number(*source.height()) : QStringLiteral("-")) + u'|'
        + (source.isDefault() ? QStringLiteral("default") : QStringLiteral("plain")) + u'|'
        + describe(source.subtitles()).join(u';');
}

inline QStringList describe(const QList<tessaro::StreamSource> &sources)
{
    QStringList lines;
    for (const tessaro::StreamSource &source : sources)
        lines.append(describe(source));
    return lines;
}

} // namespace playback_test
