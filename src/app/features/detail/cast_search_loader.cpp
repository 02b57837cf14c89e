/*
 * Loads a page of a catalogue search on the cast filter, newest first; the filters are built anew
 * for each call, so only the page number differs from one call to the next.
 */
#include "cast_search_loader.h"

#include "core/models/catalog/search_filters.h"
#include "core/repositories/content_repository.h"

namespace tessaro {

// The repository is not owned and must outlive the loads.
CastSearchLoader::CastSearchLoader(ContentRepository *repository, QString name, QObject *parent)
    : GridPageLoader(parent)
    , m_repository(repository)
    , m_name(std::move(name))
{
}

QCoro::Task<QList<MediaItem>> CastSearchLoader::load(int page)
{
    SearchFilters::Fields fields;
    fields.advorderby = SearchFilters::newest();
    fields.advcast = m_name;
    const SearchFilters filters(std::move(fields));
    QCoro::Task<QList<MediaItem>> request = m_repository->browseCatalog(filters, page);
    co_return co_await std::move(request);
}

} // namespace tessaro
