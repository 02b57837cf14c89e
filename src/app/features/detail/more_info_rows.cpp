/*
 * Turns a title's detail into the more-information table by filtering the builder's rows and then
 * appending the facts that have a fixed place. Single facts pass through one helper that drops
 * empty values, so an unknown fact leaves no gap in the table. The closing rows are picked by
 * label from the detail's own rows.
 */
#include "more_info_rows.h"

#include "detail_texts.h"
#include "core/utils/rating_format.h"

#include "core/utils/text_rules.h"

#include <QStringList>

namespace tessaro::title_page {

namespace {

// Blank text still counts as a value here, so callers trim first. A key marks the row with true
// and stores the key in it; without one the row is plain.
void appendInfoRow(QList<DetailInfoRow> &rows, const QString &label, const QString &value, const char *key = nullptr)
{
    if (value.isEmpty())
        return;
    if (key)
        rows.append(DetailInfoRow(label, value, true, QString::fromLatin1(key)));
    else
        rows.append(DetailInfoRow(label, value));
}

// The rows the table draws in places of its own, not where the builder puts them.
bool infoRowPlacedElsewhere(const QString &label)
{
    // Named in full: the page's own texts hold a "kLanguage" too, which a using-directive would let win.
    namespace labels = more_info_label;
    // The match is on the exact label text, so a row is held back only while its label equals one
    // of these constants.
    return label == labels::kReleaseYear || label == labels::kLanguage || label == labels::kCriticsRate
        || label == labels::kRottenTomatoes || label == labels::kDubbingAgents;
}

} // namespace

QList<DetailInfoRow> moreInfoTableRows(const MediaDetail &detail)
{
    const MediaItem &item = detail.item();
    const DetailExtraMeta &extra = detail.extra();
    QList<DetailInfoRow> rows;
    for (const DetailInfoRow &row : DetailInfoRow::buildMoreInfoRows(item, extra)) {
        // The row is built anew from label and value alone; nothing else the builder's row carried
        // goes into the table.
        if (!infoRowPlacedElsewhere(row.label()))
            rows.append(DetailInfoRow(row.label(), row.value()));
    }
    appendInfoRow(rows, kCountryLabel, trimWs(item.country().value_or(QString())), "country");
    QString year = extra.releaseYear().value_or(QString());
    // The card's year is only the fallback: no release year and a card year of 2019 give "2019".
    // With neither, the text stays empty and the helper adds no row.
    if (year.isEmpty() && item.year())
        year = QString::number(*item.year());
    appendInfoRow(rows, more_info_label::kReleaseYear.toString(), year, "release");
    appendInfoRow(rows, kGenreLabel, item.genres().join(kListSeparator), "genre");
    appendInfoRow(rows, more_info_label::kLanguage.toString(), trimWs(extra.language().value_or(QString())), "language");
    if (item.imdbRating())
        appendInfoRow(rows, kImdbRatingLabel, formatRating(*item.imdbRating()));
    appendInfoRow(rows, kVoteCountLabel, trimWs(item.imdbVotes().value_or(QString())));
    QStringList stars;
    for (const CastMember &member : detail.cast().mid(0, 3))
        stars.append(member.name());
    appendInfoRow(rows, kStarsLabel, stars.join(kListSeparator));
    const QList<DetailInfoRow> own = detail.moreInfoRows();
    // The labels form the outer loop, so the rows follow this order whatever the order in own. The
    // break takes the first row of a label, and a label without a row adds nothing.
    for (QStringView label : {more_info_label::kCriticsRate, more_info_label::kRottenTomatoes,
                              more_info_label::kDubbingAgents}) {
        for (const DetailInfoRow &row : own) {
            if (row.label() == label) {
                rows.append(DetailInfoRow(row.label(), row.value()));
                break;
            }
        }
    }
    return rows;
}

} // namespace tessaro::title_page
