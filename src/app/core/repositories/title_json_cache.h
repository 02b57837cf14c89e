#pragma once

#include "core/api/json/json_read.h"

#include <QHash>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace tessaro {

// The raw JSON object of the single-title reply per title id, in insertion order. Entries are handed
// out shared and never changed; a new fetch replaces the entry of its id in place.
class TitleJsonCache {
public:
    using Entry = std::shared_ptr<const json::Json>;

    // Null when the id has no entry.
    [[nodiscard]] Entry find(const QString &id) const;
    void put(const QString &id, json::Json object);
    void clear();

    [[nodiscard]] qsizetype size() const { return qsizetype(m_entries.size()); }
    // The ids in insertion order.
    [[nodiscard]] QStringList ids() const;

private:
    std::vector<std::pair<QString, Entry>> m_entries;
    QHash<QString, std::size_t> m_index;
};

} // namespace tessaro
