#pragma once

#include <QString>

#include <optional>

namespace tessaro {

// The extra facts of a title page. Every field may be absent; a text is never empty and a number never
// below 1. The value with every field absent means the title has no extra metadata. Views read these
// facts only through the rows the title page makes of them, so a field stands here once.
class DetailExtraMeta {
public:
    struct Fields {
        std::optional<QString> director;
        std::optional<QString> writer;
        std::optional<QString> producer;
        std::optional<QString> composer;
        std::optional<QString> editor;
        std::optional<QString> language;
        std::optional<QString> release;
        std::optional<QString> status;
        std::optional<QString> network;
        std::optional<QString> airDays;
        std::optional<QString> parentalGuide;
        std::optional<QString> criticsRate;
        std::optional<QString> rottenTomatoes;
        std::optional<QString> dubbingAgents;
        std::optional<qint64> episode; // the latest episode of a series
        std::optional<qint64> season;  // the latest season of a series
        std::optional<QString> seasonName;
        std::optional<QString> awardsSummary;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    // Every field absent.
    DetailExtraMeta() = default;
    explicit DetailExtraMeta(Fields fields) : m_fields(std::move(fields)) {}

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    // The first year from 1900 to 2099 written anywhere in the release text, else the whole trimmed text
    // (a Persian-calendar year stays); none when the release text is blank.
    [[nodiscard]] std::optional<QString> releaseYear() const;
    // The season's name, else its number; none when neither is given.
    [[nodiscard]] std::optional<QString> seasonDisplay() const;

private:
    Fields m_fields;
};

} // namespace tessaro
