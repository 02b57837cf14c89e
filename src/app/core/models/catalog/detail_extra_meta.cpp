/*
 * Derives the year and season texts from the raw fields, giving none when nothing usable is there.
 */
#include "core/models/catalog/detail_extra_meta.h"

#include "core/models/catalog/year_in_text.h"
#include "core/utils/text_rules.h"

namespace tessaro {

std::optional<QString> DetailExtraMeta::releaseYear() const
{
    const QString release = trimWs(m_fields.release.value_or(QString()));
    if (release.isEmpty())
        return std::nullopt;
    // "12 March 2019" gives "2019"; "1398" has no year in range and comes back whole.
    return firstYearIn(release).value_or(release);
}

std::optional<QString> DetailExtraMeta::seasonDisplay() const
{
    const QString name = trimWs(m_fields.seasonName.value_or(QString()));
    if (!name.isEmpty())
        return name;
    // Reached only with a blank name: season 3 gives "3", 0 gives none.
    if (m_fields.season && *m_fields.season >= 1)
        return QString::number(*m_fields.season);
    return std::nullopt;
}

} // namespace tessaro
