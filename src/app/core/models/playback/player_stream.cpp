/*
 * Decides which source the player starts with: a listed one if there are any, otherwise one
 * assembled from the stream's own fields.
 */
#include "core/models/playback/player_stream.h"

#include <algorithm>

namespace tessaro {

std::optional<StreamSource> PlayerStream::preferredSource(const QList<StreamSource> &sources)
{
    // Must come before first(), which may not be called on an empty list.
    if (sources.isEmpty())
        return std::nullopt;
    const auto marked = std::find_if(sources.cbegin(), sources.cend(), [](const StreamSource &s) { return s.isDefault(); });
    return marked != sources.cend() ? *marked : sources.first();
}

StreamSource PlayerStream::defaultSource() const
{
    if (std::optional<StreamSource> preferred = preferredSource(m_fields.sources))
        return std::move(*preferred);
    StreamSource::Fields fields;
    // Without a quality the id is "default" and the label "720"; with "1080" both are "1080".
    // Height stays unset and isDefault false.
    fields.id = m_fields.quality.isEmpty() ? QStringLiteral("default") : m_fields.quality;
    fields.streamUrl = m_fields.streamUrl;
    fields.label = m_fields.quality.isEmpty() ? QStringLiteral("720") : m_fields.quality;
    fields.subtitles = m_fields.subtitles;
    return StreamSource(std::move(fields));
}

} // namespace tessaro
