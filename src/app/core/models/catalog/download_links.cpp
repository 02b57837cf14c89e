/*
 * Answers whether a film link counts as dubbed by passing its fields to resolveIsDubbed.
 */
#include "core/models/catalog/download_links.h"

#include "core/models/catalog/dubbing.h"

namespace tessaro {

bool DownloadLink::isDubbed() const
{
    return resolveIsDubbed(m_fields.color, m_fields.dubbed, m_fields.subtitleType, m_fields.version);
}

} // namespace tessaro
