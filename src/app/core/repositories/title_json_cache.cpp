/*
 * Holds title JSON by id in insertion order, with an index from id to position in the entry list.
 * Entries are shared and read-only, so one handed out earlier survives a later put or clear.
 */
#include "core/repositories/title_json_cache.h"

#include <QStringList>

namespace tessaro {

TitleJsonCache::Entry TitleJsonCache::find(const QString &id) const
{
    const auto it = m_index.constFind(id);
    return it == m_index.constEnd() ? nullptr : m_entries[*it].second;
}

void TitleJsonCache::put(const QString &id, json::Json object)
{
    auto entry = std::make_shared<const json::Json>(std::move(object));
    const auto it = m_index.constFind(id);
    if (it != m_index.constEnd()) {
        // Replacing in place keeps the position, so the index and the order of ids() stay as they
        // were.
        m_entries[*it].second = std::move(entry);
        return;
    }
    // The size before the append is the new entry's position, 0 for the first, so this must come
    // before emplace_back.
    m_index.insert(id, m_entries.size());
    m_entries.emplace_back(id, std::move(entry));
}

void TitleJsonCache::clear()
{
    m_entries.clear();
    m_index.clear();
}

QStringList TitleJsonCache::ids() const
{
    QStringList ids;
    ids.reserve(size());
    for (const auto &[id, entry] : m_entries)
        ids << id;
    return ids;
}

} // namespace tessaro
