#pragma once

#include "core/models/catalog/nullable_value.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tessaro {

// The extra facts of a title page. Every field may be absent; a text is never empty and a number never
// below 1. The value with every field absent means the title has no extra metadata.
class DetailExtraMeta {
    Q_GADGET
    Q_PROPERTY(QVariant director READ directorValue CONSTANT)
    Q_PROPERTY(QVariant writer READ writerValue CONSTANT)
    Q_PROPERTY(QVariant producer READ producerValue CONSTANT)
    Q_PROPERTY(QVariant composer READ composerValue CONSTANT)
    Q_PROPERTY(QVariant editor READ editorValue CONSTANT)
    Q_PROPERTY(QVariant language READ languageValue CONSTANT)
    Q_PROPERTY(QVariant release READ releaseValue CONSTANT)
    Q_PROPERTY(QVariant status READ statusValue CONSTANT)
    Q_PROPERTY(QVariant network READ networkValue CONSTANT)
    Q_PROPERTY(QVariant airDays READ airDaysValue CONSTANT)
    Q_PROPERTY(QVariant parentalGuide READ parentalGuideValue CONSTANT)
    Q_PROPERTY(QVariant criticsRate READ criticsRateValue CONSTANT)
    Q_PROPERTY(QVariant rottenTomatoes READ rottenTomatoesValue CONSTANT)
    Q_PROPERTY(QVariant dubbingAgents READ dubbingAgentsValue CONSTANT)
    Q_PROPERTY(QVariant episode READ episodeValue CONSTANT)
    Q_PROPERTY(QVariant season READ seasonValue CONSTANT)
    Q_PROPERTY(QVariant seasonName READ seasonNameValue CONSTANT)
    Q_PROPERTY(QVariant awardsSummary READ awardsSummaryValue CONSTANT)
    Q_PROPERTY(QVariant releaseYear READ releaseYearValue CONSTANT)
    Q_PROPERTY(QVariant seasonDisplay READ seasonDisplayValue CONSTANT)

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

    [[nodiscard]] const std::optional<QString> &director() const { return m_fields.director; }
    [[nodiscard]] const std::optional<QString> &writer() const { return m_fields.writer; }
    [[nodiscard]] const std::optional<QString> &producer() const { return m_fields.producer; }
    [[nodiscard]] const std::optional<QString> &composer() const { return m_fields.composer; }
    [[nodiscard]] const std::optional<QString> &editor() const { return m_fields.editor; }
    [[nodiscard]] const std::optional<QString> &language() const { return m_fields.language; }
    [[nodiscard]] const std::optional<QString> &release() const { return m_fields.release; }
    [[nodiscard]] const std::optional<QString> &status() const { return m_fields.status; }
    [[nodiscard]] const std::optional<QString> &network() const { return m_fields.network; }
    [[nodiscard]] const std::optional<QString> &airDays() const { return m_fields.airDays; }
    [[nodiscard]] const std::optional<QString> &parentalGuide() const { return m_fields.parentalGuide; }
    [[nodiscard]] const std::optional<QString> &criticsRate() const { return m_fields.criticsRate; }
    [[nodiscard]] const std::optional<QString> &rottenTomatoes() const { return m_fields.rottenTomatoes; }
    [[nodiscard]] const std::optional<QString> &dubbingAgents() const { return m_fields.dubbingAgents; }
    [[nodiscard]] std::optional<qint64> episode() const { return m_fields.episode; }
    [[nodiscard]] std::optional<qint64> season() const { return m_fields.season; }
    [[nodiscard]] const std::optional<QString> &seasonName() const { return m_fields.seasonName; }
    [[nodiscard]] const std::optional<QString> &awardsSummary() const { return m_fields.awardsSummary; }

    // The first year from 1900 to 2099 written anywhere in the release text, else the whole trimmed text
    // (a Persian-calendar year stays); none when the release text is blank.
    [[nodiscard]] std::optional<QString> releaseYear() const;
    // The season's name, else its number; none when neither is given.
    [[nodiscard]] std::optional<QString> seasonDisplay() const;

private:
    [[nodiscard]] QVariant directorValue() const { return nullableValue(m_fields.director); }
    [[nodiscard]] QVariant writerValue() const { return nullableValue(m_fields.writer); }
    [[nodiscard]] QVariant producerValue() const { return nullableValue(m_fields.producer); }
    [[nodiscard]] QVariant composerValue() const { return nullableValue(m_fields.composer); }
    [[nodiscard]] QVariant editorValue() const { return nullableValue(m_fields.editor); }
    [[nodiscard]] QVariant languageValue() const { return nullableValue(m_fields.language); }
    [[nodiscard]] QVariant releaseValue() const { return nullableValue(m_fields.release); }
    [[nodiscard]] QVariant statusValue() const { return nullableValue(m_fields.status); }
    [[nodiscard]] QVariant networkValue() const { return nullableValue(m_fields.network); }
    [[nodiscard]] QVariant airDaysValue() const { return nullableValue(m_fields.airDays); }
    [[nodiscard]] QVariant parentalGuideValue() const { return nullableValue(m_fields.parentalGuide); }
    [[nodiscard]] QVariant criticsRateValue() const { return nullableValue(m_fields.criticsRate); }
    [[nodiscard]] QVariant rottenTomatoesValue() const { return nullableValue(m_fields.rottenTomatoes); }
    [[nodiscard]] QVariant dubbingAgentsValue() const { return nullableValue(m_fields.dubbingAgents); }
    [[nodiscard]] QVariant episodeValue() const { return nullableValue(m_fields.episode); }
    [[nodiscard]] QVariant seasonValue() const { return nullableValue(m_fields.season); }
    [[nodiscard]] QVariant seasonNameValue() const { return nullableValue(m_fields.seasonName); }
    [[nodiscard]] QVariant awardsSummaryValue() const { return nullableValue(m_fields.awardsSummary); }
    [[nodiscard]] QVariant releaseYearValue() const { return nullableValue(releaseYear()); }
    [[nodiscard]] QVariant seasonDisplayValue() const { return nullableValue(seasonDisplay()); }

    Fields m_fields;
};

} // namespace tessaro
