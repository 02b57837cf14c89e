// Feeds arbitrary bytes to the catalogue mappers, as JSON and as link text. A mapping may reject its input
// only with JsonTypeError (or UriFormatError for a base link); anything else, and every crash, is a finding.
#include "core/api/json/json_read.h"
#include "core/api/mappers/lumora_mappers.h"
#include "core/models/catalog/media_url_resolver.h"
#include "core/models/catalog/reference_categories.h"
#include "core/models/catalog/search_filters.h"
#include "core/models/catalog/uri_reference.h"

#include <cstddef>
#include <cstdint>

namespace {

using tessaro::LumoraMappers;
using tessaro::json::Json;

const QString kBase = QStringLiteral("https://fuzz.example");

// Runs one mapping and swallows JsonTypeError alone. Any other exception passes through the fuzz
// entry point uncaught and ends the process, which is how the fuzzer records a finding.
template <typename Mapping>
void rejectOnlyByType(Mapping mapping)
{
    try {
        mapping();
    } catch (const tessaro::json::JsonTypeError &) {
    }
}

// Reads every derived value too, so the getters run on whatever the mappers made.
void readCard(const tessaro::MediaItem &item)
{
    (void)item.cardTitleWithYear();
}

// Each mapper gets its own wrapper, so a rejection by one does not keep the next from seeing the
// same document. homeBranding is called bare: for it even a JsonTypeError is a finding.
void mapDocument(const Json &document)
{
    for (auto map : {&LumoraMappers::fromQueryItem, &LumoraMappers::fromSlider, &LumoraMappers::fromUpdatedSeries,
                     &LumoraMappers::fromSingle})
        rejectOnlyByType([&] { readCard(map(document)); });
    // The getters and the link merge run inside the wrapper with the mapper, because they need its
    // result while it is alive.
    rejectOnlyByType([&] {
        const tessaro::HomePageData page = LumoraMappers::homePageFromJson(document);
        (void)page.promo().hasContent();
        for (const tessaro::ContentSection &section : page.sections()) {
            if (section.archiveLink())
                (void)tessaro::SearchFilters().mergeFromCategoryLink(*section.archiveLink());
        }
    });
    (void)LumoraMappers::homeBranding(document);
    // The lookup of "items" happens inside the lambda, so a JsonTypeError from it is accepted as
    // well.
    rejectOnlyByType([&] { (void)LumoraMappers::itemsFromRows(tessaro::json::get(document, "items"), "items"); });
    rejectOnlyByType([&] {
        const tessaro::SearchFilterOptions options = LumoraMappers::searchFilterOptionsFromJson(document);
        (void)tessaro::referenceArchiveCategories(options.categories());
    });
    rejectOnlyByType([&] {
        const tessaro::MediaDetail detail = LumoraMappers::fromSingleDetail(document);
        (void)detail.trailerNeedsBrowser();
        (void)detail.extra().releaseYear();
        (void)detail.extra().seasonDisplay();
        for (const tessaro::DownloadLink &link : detail.downloadRows())
            (void)link.isDubbed();
    });
    rejectOnlyByType([&] { (void)LumoraMappers::seasonsFromSingle(document); });
    rejectOnlyByType([&] { (void)LumoraMappers::castFromJson(document); });
    rejectOnlyByType([&] { (void)LumoraMappers::downloadLinkFromJson(document); });
    rejectOnlyByType([&] { (void)LumoraMappers::relatedListPreviewFromJson(document); });
}

// Uses the input as a link and as a chip's text. Nothing outside the one try block may throw,
// whatever the text holds.
void useAsText(const QString &text)
{
    (void)tessaro::MediaUrlResolver::resolve(text, kBase);
    (void)tessaro::MediaUrlResolver::resolveCastImage(text, kBase);
    (void)tessaro::MediaUrlResolver::resolveWebUrl(text, kBase);

    const tessaro::SearchFilters merged = tessaro::SearchFilters().mergeFromCategoryLink(text);
    // The same text serves as the source of the filters and as the base link. Only a bad base link
    // may be refused, so the merge above stays outside the try.
    try {
        (void)merged.buildAdvancedSearchPath(text);
    } catch (const tessaro::UriFormatError &) {
    }
    // No base link is passed here, so a UriFormatError has no excuse and is left to escape.
    for (const char *key : {"release", "language", "director", "actor", "genre", "other"})
        (void)tessaro::SearchFilters::fromArchiveChip(QString::fromLatin1(key), text).buildAdvancedSearchPath();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A view over the fuzzer's buffer, without a copy. The buffer has no terminating zero, so the
    // size must go along with the pointer.
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<Json> document = tessaro::json::parse(bytes)) {
        mapDocument(*document);
        // An array is mapped whole first and then element by element, so [a, b] gives three
        // mapDocument calls and one input can exercise several rows.
        if (document->is_array()) {
            for (const Json &element : *document)
                mapDocument(element);
        }
    }
    // Runs even when the bytes are not JSON. fromUtf8 puts replacement characters in place of
    // invalid sequences.
    useAsText(QString::fromUtf8(bytes));
    return 0;
}
