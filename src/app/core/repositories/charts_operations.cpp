/*
 * Reads the charts, the artist directory, artist profiles and the FAQ from the service. Each
 * operation builds its query, awaits the request through catchHttpFailure and hands the reply body
 * to PlaybackMappers. A failed request becomes an empty page, an empty list or no profile, so
 * callers see a value and not the HTTP failure. The operations keep no state between calls.
 */
#include "core/api/api_client.h"
#include "core/api/mappers/playback_mappers.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/playback_texts.h"
#include "core/utils/text_rules.h"

namespace tessaro {

namespace {

using json::Json;

const QString kTopMoviesRoute = QStringLiteral("/site/v1/route/top250movies");
const QString kTopSeriesRoute = QStringLiteral("/site/v1/route/top250series");
const QString kBoxOfficeRoute = QStringLiteral("/site/v1/route/boxoffice");
const QString kArtistsRoute = QStringLiteral("/site/v1/route/artistsApp");
const QString kArtistRoute = QStringLiteral("/lumora/v1/artist");
const QString kFaqRoute = QStringLiteral("/site/v1/route/faqs");

constexpr int kChartPageSize = 24;
constexpr int kDirectoryPageSize = 48;
constexpr int kArtistWorksPageSize = 24;

// Any kind other than "series" and "boxoffice" falls back to the films chart, so a misspelt kind
// shows films and reports nothing. The reference stays valid because the routes live as long as
// the program.
const QString &chartRoute(const QString &kind)
{
    if (kind == u"series")
        return kTopSeriesRoute;
    if (kind == u"boxoffice")
        return kBoxOfficeRoute;
    return kTopMoviesRoute;
}

} // namespace

// The parameters are taken by value because a coroutine may resume after the caller's own strings
// are gone.
QCoro::Task<TopChartPage> LumoraRepository::topChart(QString kind, qint64 page)
{
    Json query = Json::object();
    query["page"] = page;
    query["per_page"] = kChartPageSize;
    QCoro::Task<HttpResponse> request = m_api.get(chartRoute(kind), std::move(query));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    // The failure must be tested first: the reply is dereferenced only once there is none. The
    // empty page carries a text for the user.
    if (outcome.failure)
        co_return TopChartPage::empty(texts::kChartReadFailed.toString());
    co_return PlaybackMappers::topChartFromJson(outcome.reply->body, page);
}

QCoro::Task<ArtistPage> LumoraRepository::artists(QString career, QString gender, qint64 page, QString search)
{
    Json query = Json::object();
    query["paged"] = page;
    query["per_page"] = kDirectoryPageSize;
    // A search of blanks only is left out, so it lists the same artists as no search.
    if (const QString text = trimWs(search); !text.isEmpty())
        query["str"] = json::toUtf8(text);
    // "any" is the caller's word for no filter and is never sent; the same holds for gender below.
    if (career != u"any")
        query["career"] = json::toUtf8(career);
    if (gender != u"any")
        query["gender"] = json::toUtf8(gender);
    QCoro::Task<HttpResponse> request = m_api.get(kArtistsRoute, std::move(query));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return ArtistPage::empty(texts::kArtistsReadFailed.toString());
    co_return PlaybackMappers::artistsFromJson(outcome.reply->body, page);
}

QCoro::Task<std::optional<ArtistProfile>> LumoraRepository::artistProfile(QString termId, QString name, qint64 page)
{
    const QString trimmedName = trimWs(name);
    // With neither an id nor a name there is nothing to ask for, so no request is made.
    if (termId.isEmpty() && trimmedName.isEmpty())
        co_return std::nullopt;
    if (!termId.isEmpty()) {
        QCoro::Task<std::optional<ArtistProfile>> byTerm = fetchArtistProfile("term_id", termId, page);
        std::optional<ArtistProfile> profile = co_await std::move(byTerm);
        // An id that finds no profile is followed by a second request by name, if there is one.
        // With an empty name the empty result is final.
        if (profile || trimmedName.isEmpty())
            co_return profile;
    }
    QCoro::Task<std::optional<ArtistProfile>> byName = fetchArtistProfile("name", trimmedName, page);
    co_return co_await std::move(byName);
}

// The key names the query field that identifies the artist, "term_id" or "name". A failed request
// and a refusal both give nullopt, which is what lets artistProfile go on to the name.
QCoro::Task<std::optional<ArtistProfile>> LumoraRepository::fetchArtistProfile(std::string key, QString value, qint64 page)
{
    Json query = Json::object();
    query[key] = json::toUtf8(value);
    query["paged"] = page;
    query["per_page"] = kArtistWorksPageSize;
    QCoro::Task<HttpResponse> request = m_api.getHedged(kArtistRoute, std::move(query));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return std::nullopt;
    const Json &body = outcome.reply->body;
    const Json *data = json::lenientObject(body, "data");
    if (!json::flag(body, "success") || !data)
        co_return std::nullopt;
    co_return PlaybackMappers::artistProfileFromJson(*data);
}

QCoro::Task<QList<FaqEntry>> LumoraRepository::faqs()
{
    QCoro::Task<HttpResponse> request = m_api.get(kFaqRoute);
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return QList<FaqEntry>();
    co_return PlaybackMappers::faqsFromJson(outcome.reply->body);
}

} // namespace tessaro
