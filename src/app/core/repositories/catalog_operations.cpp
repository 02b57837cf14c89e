#include "core/api/api_client.h"
#include "core/api/mappers/lumora_mappers.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/reply_body.h"
#include "core/utils/pool_task.h"

#include <cstdio>
#include <exception>

namespace tessaro {

namespace {

using json::Json;

const QString kHomePageRoute = QStringLiteral("/site/v1/route/homePage");
const QString kAdvancedSearchRoute = QStringLiteral("/site/v1/route/advancedsearch");
const QString kQueryRoute = QStringLiteral("/site/v1/route/query");
const QString kTaxonomyRoute = QStringLiteral("/site/v1/route/taxTv");
const QString kMenuRoute = QStringLiteral("/site/v1/route/menu");

constexpr qsizetype kMinimumKeywordLength = 2;

// The advanced search reports its progress on standard output, which developers watch; the
// diagnostics log stays free of keywords.
void writeProgress(const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

bool hasContent(const HomePageData &page)
{
    return !page.heroItems().isEmpty() || !page.sections().isEmpty();
}

} // namespace

QCoro::Task<std::optional<HomePageData>> LumoraRepository::homePage()
{
    // A copy: QCoro's return_value moves out of any non-const lvalue it is given, which would leave
    // the cache holding an empty page for the next caller.
    if (m_homeCache)
        co_return std::optional<HomePageData>(m_homeCache);
    std::optional<HomePageData> page;
    try {
        QCoro::Task<HttpResponse> request = m_api.get(kHomePageRoute);
        HttpResponse reply = co_await std::move(request);
        // Twenty rows of twenty titles take the UI thread milliseconds to read, as the home tab is made.
        auto reading = [body = std::move(reply.body)]() -> std::optional<HomePageData> {
            try {
                return LumoraMappers::homePageFromJson(body);
            } catch (const std::exception &) {
                return std::nullopt;
            }
        };
        page = co_await onPool(*QThreadPool::globalInstance(), std::move(reading));
    } catch (const std::exception &) {
        // Whatever broke, the home tab shows its own empty state and asks again next time.
        page.reset();
    }
    if (!page || !hasContent(*page))
        co_return std::nullopt;
    m_homeCache = page;
    co_return page;
}

QCoro::Task<QList<MediaItem>> LumoraRepository::search(QString keyword)
{
    if (keyword.length() < kMinimumKeywordLength)
        co_return QList<MediaItem>();
    const QString queryText = SearchFilters().buildAdvancedSearchPath(keyword);
    QCoro::Task<QList<MediaItem>> fetch = fetchAdvancedSearch(queryText, 1);
    co_return co_await std::move(fetch);
}

QCoro::Task<QList<MediaItem>> LumoraRepository::browseCatalog(SearchFilters filters, int page)
{
    const QString queryText = filters.buildAdvancedSearchPath();
    QCoro::Task<QList<MediaItem>> fetch = fetchAdvancedSearch(queryText, page);
    co_return co_await std::move(fetch);
}

QCoro::Task<QList<MediaItem>> LumoraRepository::fetchAdvancedSearch(QString queryText, int page)
{
    writeProgress(QStringLiteral("ZELVANO_DEBUG: Fetching advanced search with path: ") + queryText
                  + QStringLiteral(", page: ") + QString::number(page));
    // The whole query text travels as one parameter; the service parses it itself.
    Json query = Json::object();
    query["url"] = json::toUtf8(queryText);
    query["paged"] = page;
    QCoro::Task<HttpResponse> request = m_api.getHedged(kAdvancedSearchRoute, std::move(query));
    const HttpResponse reply = co_await std::move(request);

    const Json *rows = json::list(objectBody(reply.body), "items");
    writeProgress(QStringLiteral("ZELVANO_DEBUG: Advanced search returned %1 items").arg(rows ? rows->size() : 0));
    QList<MediaItem> items = LumoraMappers::itemsFromRows(rows, "items");
    writeProgress(QStringLiteral("ZELVANO_DEBUG: Mapped to %1 valid MediaItems").arg(items.size()));
    co_return items;
}

QCoro::Task<QList<MediaItem>> LumoraRepository::queryItems(QString keyword)
{
    Json query = Json::object();
    query["paged"] = 1;
    if (!keyword.isEmpty())
        query["s"] = json::toUtf8(keyword);
    QCoro::Task<HttpResponse> request = m_api.get(kQueryRoute, std::move(query));
    const HttpResponse reply = co_await std::move(request);
    co_return LumoraMappers::itemsFromRows(json::get(objectBody(reply.body), "items"), "items");
}

QCoro::Task<SearchFilterOptions> LumoraRepository::searchFilterOptions()
{
    QCoro::Task<HttpResponse> taxonomy = m_api.get(kTaxonomyRoute);
    HttpOutcome outcome = co_await catchHttpFailure(std::move(taxonomy));
    if (outcome.failure) {
        QCoro::Task<HttpResponse> menu = m_api.get(kMenuRoute);
        outcome = co_await catchHttpFailure(std::move(menu));
    }
    if (outcome.failure)
        co_return SearchFilterOptions::empty();
    co_return LumoraMappers::searchFilterOptionsFromJson(outcome.reply->body);
}

} // namespace tessaro
