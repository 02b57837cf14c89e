/*
 * Creates the shared record behind a card and composes its display titles.
 */
#include "core/models/catalog/media_item.h"

#include "core/utils/text_rules.h"

namespace tessaro {

namespace {
constexpr qint64 kEarliestShownYear = 1880;
}

// Allocates a record even for an empty card, because accessors dereference it unchecked. Two
// default cards are therefore unequal.
MediaItem::MediaItem() : MediaItem(Fields{}) {}

MediaItem::MediaItem(Fields fields) : m_fields(std::make_shared<const Fields>(std::move(fields))) {}

QString MediaItem::cardTitle() const
{
    const QString title = trimWs(m_fields->title);
    return title.isEmpty() ? trimWs(m_fields->titleFa.value_or(QString())) : title;
}

QString MediaItem::cardTitleWithYear() const
{
    const QString title = cardTitle();
    if (!m_fields->year || *m_fields->year < kEarliestShownYear || title.isEmpty())
        return title;
    const QString year = QString::number(*m_fields->year);
    // "Dune" with 2021 becomes "Dune 2021"; "Dune 2021" stays as it is.
    return title.contains(year) ? title : title + QLatin1Char(' ') + year;
}

} // namespace tessaro
