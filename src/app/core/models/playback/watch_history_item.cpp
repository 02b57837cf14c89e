/*
 * Joins post, season and episode with colons: film 42 gives "42:0:0".
 */
#include "core/models/playback/watch_history_item.h"

namespace tessaro {

QString WatchHistoryItem::identity() const
{
    return m_fields.postId + u':' + QString::number(m_fields.season) + u':' + QString::number(m_fields.episode);
}

} // namespace tessaro
