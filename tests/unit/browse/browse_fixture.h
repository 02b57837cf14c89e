#pragma once

#include "unit/home/home_service_fixture.h"

#include "core/models/catalog/search_filters.h"

#include <QString>
#include <QStringList>

#include <string>

namespace tessaro::testing {

// The real repository against the in-process fake service, with helpers to script the advanced search.
class BrowseServiceTest : public HomeServiceTest {
protected:
    // The `url` parameter the keyword search sends for `keyword`.
    static std::string searchUrl(const QString &keyword)
    {
        return SearchFilters().buildAdvancedSearchPath(keyword).toStdString();
    }

    // An advanced-search reply holding one row per id, titled "T<id>".
    static fake::Json rows(std::initializer_list<int> ids)
    {
        fake::Json items = fake::Json::array();
        for (int id : ids)
            items.push_back({{"post_id", id}, {"title", "T" + std::to_string(id)}});
        return fake::Json{{"items", items}};
    }

    // Answers the advanced search for `url` (any page when `page` is 0) with `body` after `delayMs`.
    void answerSearch(const std::string &url, const fake::Json &body, int delayMs = 0, int page = 0, int times = 1)
    {
        fake::Json rule{{"path", "/wp-json/site/v1/route/advancedsearch"}, {"action", "respond"}, {"body", body}};
        fake::Json query{{"url", url}};
        if (page > 0)
            query["paged"] = std::to_string(page);
        rule["query"] = query;
        if (delayMs > 0)
            rule["delay_ms"] = delayMs;
        if (times > 0)
            rule["times"] = times;
        m_server->scripts().add(rule);
    }

    // The advanced-search requests so far: their `url` and `paged` values.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> searches() const
    {
        std::vector<std::pair<std::string, std::string>> found;
        for (const fake::Json &entry : requests("/site/v1/route/advancedsearch"))
            found.emplace_back(entry["query"]["url"].get<std::string>(), entry["query"]["paged"].get<std::string>());
        return found;
    }

    // The titles of a list of cards.
    template <typename List>
    static QStringList titles(const List &items)
    {
        QStringList found;
        for (const auto &item : items)
            found.append(item.title());
        return found;
    }
};

} // namespace tessaro::testing
