/*
 * Builds home and archive replies in memory and serialises them to JSON text. Both builders fill
 * their lists through titleRow, which derives a row's values from its id alone, so equal arguments
 * give identical bytes on each run. The ordered JSON type keeps keys in the order they are written
 * here. Ids start at 1 for the slider, 100 for the home rows and 10000 for the archive.
 */
#include "generated_replies.h"

#include <nlohmann/json.hpp>

namespace mapping_bench {

namespace {

using Json = nlohmann::ordered_json;

// A list row as the service sends it: mixed kinds, entities, site paths and a development host.
Json titleRow(int id)
{
    const bool series = id % 3 == 0;
    // Remainders of the id pick the variants. Id 15 is a series with the number 2015 as year,
    // rating 8.0, season 1, part 4, no logo and a thumbnail on the development host; id 16 is a
    // movie with the string "2016" and rating "7.4". The Json casts give both branches of a
    // conditional one type.
    Json row = {
        {"post_id", id},
        {"title", "دانلود " + std::string(series ? "سریال" : "فیلم") + " Title &amp; Number " + std::to_string(id)},
        {"en_title", "Title &amp; Number " + std::to_string(id)},
        {"fa_title", "عنوان شماره " + std::to_string(id)},
        {"postType", series ? "series" : "movie"},
        {"year", id % 2 ? Json(2000 + id % 24) : Json(std::to_string(2000 + id % 24))},
        {"imdb_rate", id % 2 ? Json(6.5 + (id % 30) / 10.0) : Json("7.4")},
        {"badge", id % 4 ? "1080p" : "4K"},
        {"season", series ? "فصل " + std::to_string(id % 5 + 1) : ""},
        {"part", series ? "قسمت " + std::to_string(id % 12 + 1) : ""},
        {"thumbnail", id % 5 ? "/wp-content/uploads/2024/05/poster-" + std::to_string(id) + ".jpg"
                             : "http://192.168.1.20:8001/wp-content/uploads/poster-" + std::to_string(id) + ".jpg"},
        {"wallpaper", "wp-content/uploads/backdrop-" + std::to_string(id) + ".jpg"},
        {"logo_image", id % 2 ? "" : "/wp-content/uploads/logo-" + std::to_string(id) + ".png"},
        {"genres", Json::array({"درام", "Sci &amp; Fi", "اکشن"})},
        {"plot", "A story &quot;worth&quot; telling, number " + std::to_string(id) + "."},
    };
    return row;
}

} // namespace

std::string homePageReply(int rows, int itemsPerRow)
{
    Json widgets = Json::array();
    Json slider = {{"type", "slider"}, {"title", ""}, {"data", Json::array()}};
    for (int i = 0; i < 10; ++i)
        slider["data"].push_back(titleRow(1 + i));
    // push_back copies the slider, so its data must be complete by now.
    widgets.push_back(slider);
    for (int r = 0; r < rows; ++r) {
        Json row = {{"type", r % 4 == 0 ? "seriesCarousel" : "custom"},
                    {"title", "ردیف " + std::to_string(r)},
                    {"source", r % 2 ? "advancedsearch" : "latestMovies"},
                    {"s_params", "/?advancedsearch=on&advgenre=drama"},
                    {"data", Json::array()}};
        // Ids run on from row to row without repeats: with 20 items per row, row 0 takes 100 to
        // 119 and row 1 starts at 120.
        for (int i = 0; i < itemsPerRow; ++i)
            row["data"].push_back(titleRow(100 + r * itemsPerRow + i));
        widgets.push_back(row);
    }
    widgets.push_back({{"type", "promo"}, {"title", "Offer"}, {"text", ""}, {"link", "https://promo.example/p"}});
    const Json body = {{"home_widgets", widgets}, {"data", {{"promo", {{"enabled", 1}, {"title", "Spring"}}}}}};
    return body.dump();
}

std::string archiveReply(int items)
{
    // The explicit array keeps "items" an empty list, not null, when no items are asked for.
    Json body = {{"items", Json::array()}, {"total", items}};
    for (int i = 0; i < items; ++i)
        body["items"].push_back(titleRow(10000 + i));
    return body.dump();
}

} // namespace mapping_bench
