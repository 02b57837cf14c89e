/*
 * Turns a title's metadata into the rows of its more-info table. buildMoreInfoRows passes each
 * fact as an optional text to appendRow, which drops absent and blank ones, so the calls need no
 * checks of their own. The order of the calls is the order of the rows.
 */
#include "core/models/catalog/detail_info_row.h"

#include "core/utils/text_rules.h"

namespace tessaro {

namespace {

// Keeps absence as absence, so a missing number yields no row instead of a "0".
std::optional<QString> decimal(std::optional<qint64> number)
{
    return number ? std::optional<QString>(QString::number(*number)) : std::nullopt;
}

} // namespace

void DetailInfoRow::appendRow(QList<DetailInfoRow> &rows, QStringView label, const std::optional<QString> &value,
                              bool clickable, const std::optional<QString> &archiveKey)
{
    if (!value)
        return;
    // Trimming comes before the test, so "  " adds nothing and " Ended " is stored as "Ended".
    QString trimmed = trimWs(*value);
    if (!trimmed.isEmpty())
        rows.append(DetailInfoRow(label.toString(), std::move(trimmed), clickable, archiveKey));
}

QList<DetailInfoRow> DetailInfoRow::buildMoreInfoRows(const MediaItem &item, const DetailExtraMeta &meta)
{
    namespace label = more_info_label;
    const std::optional<qint64> episode = meta.episode();
    // The detail metadata's year wins; the card's numeric year, 2014 as "2014", steps in only when
    // that is absent.
    const std::optional<QString> year = meta.releaseYear() ? meta.releaseYear() : decimal(item.year());

    QList<DetailInfoRow> rows;
    // Zero and negative episode numbers are turned into an absent value here, because appendRow
    // would accept "0" as text.
    appendRow(rows, label::kEpisode, episode && *episode > 0 ? decimal(episode) : std::nullopt);
    appendRow(rows, label::kSeason, meta.seasonDisplay());
    appendRow(rows, label::kAirDays, meta.airDays());
    appendRow(rows, label::kStatus, meta.status());
    appendRow(rows, label::kNetwork, meta.network());
    appendRow(rows, label::kParentalGuide, meta.parentalGuide());
    appendRow(rows, label::kReleaseYear, year, true, QStringLiteral("release"));
    appendRow(rows, label::kLanguage, meta.language(), true, QStringLiteral("language"));
    appendRow(rows, label::kCriticsRate, meta.criticsRate());
    appendRow(rows, label::kRottenTomatoes, meta.rottenTomatoes());
    appendRow(rows, label::kDubbingAgents, meta.dubbingAgents());
    appendRow(rows, label::kProducer, meta.producer());
    appendRow(rows, label::kComposer, meta.composer());
    appendRow(rows, label::kEditor, meta.editor());
    appendRow(rows, label::kAwards, meta.awardsSummary());
    return rows;
}

} // namespace tessaro
