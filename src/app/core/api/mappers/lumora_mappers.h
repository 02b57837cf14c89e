#pragma once

#include "core/api/json/json_read.h"
#include "core/models/catalog/cast_member.h"
#include "core/models/catalog/detail_extra_meta.h"
#include "core/models/catalog/download_links.h"
#include "core/models/catalog/filter_options.h"
#include "core/models/catalog/home_page.h"
#include "core/models/catalog/media_detail.h"
#include "core/models/catalog/media_item.h"
#include "core/models/catalog/related_list_preview.h"
#include "core/models/catalog/season.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace tessaro {

// Turns the service's JSON into the catalogue records. Pure: no request, no state. Missing keys and nulls
// take each field's default; a key read with a fixed kind that holds another kind throws
// json::JsonTypeError, which repository operations let through or turn into their failure answer.
class LumoraMappers {
public:
    using Json = json::Json;

    // Title cards from the four shapes of title JSON: a list or grid row, a row of the home slider, a row
    // of the updated-series carousel, and the whole single-title object (a title page's header).
    [[nodiscard]] static MediaItem fromQueryItem(const Json &row);
    [[nodiscard]] static MediaItem fromSlider(const Json &row);
    [[nodiscard]] static MediaItem fromUpdatedSeries(const Json &row);
    [[nodiscard]] static MediaItem fromSingle(const Json &title);

    // The cards of a reply's list of rows (search, archive, query, watchlist, a title's related titles):
    // each row mapped with fromQueryItem, cards without an id dropped, order kept. Null or nullptr gives
    // none; rows that are not a list, or a row that is not an object, throw (listKey names them).
    [[nodiscard]] static QList<MediaItem> itemsFromRows(const Json *rows, std::string_view listKey);

    // The home page from the home route's body (any JSON value); a body of another shape gives empty
    // lists and the starting banner.
    [[nodiscard]] static HomePageData homePageFromJson(const Json &body);
    // The branding object of the home body, for BrandConfig: the payload's, else the root's; nullptr when
    // neither is an object.
    [[nodiscard]] static const Json *homeBranding(const Json &body);

    // The option lists of the taxonomy or menu route's body (null counts as an empty object; another kind
    // than an object throws). A row without a title is dropped; a row with a slug, or without a link,
    // takes its title as its link.
    [[nodiscard]] static SearchFilterOptions searchFilterOptionsFromJson(const Json &body);

    // A title page's data from the single-title object.
    [[nodiscard]] static MediaDetail fromSingleDetail(const Json &title);
    [[nodiscard]] static DetailExtraMeta extraMetaFromJson(const Json &title);

    // Elements of the title object's lists.
    [[nodiscard]] static DownloadLink downloadLinkFromJson(const Json &element);
    [[nodiscard]] static CastMember castFromJson(const Json &element);
    [[nodiscard]] static RelatedListPreview relatedListPreviewFromJson(const Json &element);

    // A series' seasons as the service lists them, each season's episodes cleaned: no number below 1, no
    // number twice (the first wins), ascending.
    [[nodiscard]] static QList<Season> seasonsFromSingle(const Json &title);

private:
    using Keys = json::Keys;

    // The history mappers take a title's id by the same keys.
    friend class PlaybackMappers;

    // Reading rules of the title JSON, built on those of json_read.h.
    static QString postId(const Json &object);
    static QString mediaUrl(const Json *value);
    static std::optional<QString> logoOrNull(const Json &object);
    static std::optional<QString> decodeOrNull(const std::optional<QString> &text);
    static QStringList parseGenres(const Json *value);
    // A card's display title and its Persian title, from one reading of the title keys.
    static void readCardTitles(const Json &object, MediaItem::Fields &fields);
    static std::optional<QString> optArrayText(const Json *value);
    // The first key holding a positive count; a present integer that is none ends the search.
    static std::optional<qint64> pickInt(const Json &object, Keys keys);
    static QString postType(const Json &object);

    static std::optional<QString> sectionArchiveLink(const QString &source, const QString &searchParameters);
    static HomePromoData promoFromObject(const Json &promo, const HomePromoData &held);

    static DownloadSeasonGroup downloadSeasonFromJson(const Json &element);
    static DownloadQualityGroup downloadQualityFromJson(const Json &element);
    static DownloadEpisodeLink downloadEpisodeFromJson(const Json &element);
    static QString castImageUrl(const Json &element);
    static bool boolFromJson(const Json *value);
    static bool groupDubbedFromJson(const Json *value);

    static Season seasonFromJson(const Json &element);
};

} // namespace tessaro
