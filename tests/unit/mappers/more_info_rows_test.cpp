/*
 * Checks how a card and its extra facts become the labelled rows of a detail page: blank facts
 * vanish, the year has two possible sources, and the order is fixed. The first two tests call
 * buildMoreInfoRows directly. The last goes through MediaDetail::moreInfoRows, so it also proves
 * that a detail passes on its own item and extra facts.
 */
#include "core/models/catalog/detail_info_row.h"
#include "core/models/catalog/media_detail.h"

#include "unit/mappers/mapper_test_support.h"

using mapper_test::none;
using tessaro::DetailExtraMeta;
using tessaro::DetailInfoRow;
using tessaro::MediaDetail;
using tessaro::MediaItem;
namespace label = tessaro::more_info_label;

namespace {

// The other card fields keep their defaults, so the year is the one card fact that varies between
// tests; nullopt makes a card without a year.
MediaItem cardWithYear(std::optional<qint64> year)
{
    MediaItem::Fields fields;
    fields.year = year;
    return MediaItem(fields);
}

TEST(MoreInfoRows, BlankFactsGiveNoRows)
{
    EXPECT_TRUE(DetailInfoRow::buildMoreInfoRows(cardWithYear(std::nullopt), DetailExtraMeta()).isEmpty());

    // Spaces, a no-break space and the number 0 must count as missing, just like the unset fields
    // in the check above.
    DetailExtraMeta::Fields blank;
    blank.language = "  ";
    blank.status = "\u00A0";
    blank.episode = 0;
    blank.season = 0;
    EXPECT_TRUE(DetailInfoRow::buildMoreInfoRows(cardWithYear(std::nullopt), DetailExtraMeta(blank)).isEmpty());
}

TEST(MoreInfoRows, TheYearRowPrefersTheMetaRelease)
{
    // With no release in the meta, the card's year fills the row, and it still carries the
    // "release" archive key.
    const QList<DetailInfoRow> fromCard = DetailInfoRow::buildMoreInfoRows(cardWithYear(2014), DetailExtraMeta());
    EXPECT_EQ(fromCard, QList<DetailInfoRow>({DetailInfoRow(label::kReleaseYear.toString(), "2014", true, "release")}));

    // The year is picked out of "Summer 2015" and beats the card's 2014. The language loses its
    // outer spaces, and the season shows its number because no season name is set.
    DetailExtraMeta::Fields meta;
    meta.release = "Summer 2015";
    meta.language = " Persian ";
    meta.episode = 12;
    meta.season = 3;
    const QList<DetailInfoRow> rows = DetailInfoRow::buildMoreInfoRows(cardWithYear(2014), DetailExtraMeta(meta));
    const QList<DetailInfoRow> expected = {
        DetailInfoRow(label::kEpisode.toString(), "12"),
        DetailInfoRow(label::kSeason.toString(), "3"),
        DetailInfoRow(label::kReleaseYear.toString(), "2015", true, "release"),
        DetailInfoRow(label::kLanguage.toString(), "Persian", true, "language"),
    };
    EXPECT_EQ(rows, expected);
}

TEST(MoreInfoRows, EveryFactInTheTableOrder)
{
    // Eighteen facts are set but fifteen rows are expected: director and writer give none, and the
    // season name takes the place of the season number in one shared row. Nearly every value is
    // distinct, so a swapped row shows up.
    DetailExtraMeta::Fields meta;
    meta.director = "not a row";
    meta.writer = "not a row";
    meta.producer = "Producer";
    meta.composer = "Composer";
    meta.editor = "Editor";
    meta.language = "Language";
    meta.release = "2001";
    meta.status = "Status";
    meta.network = "Network";
    meta.airDays = "Days";
    meta.parentalGuide = "PG";
    meta.criticsRate = "80";
    meta.rottenTomatoes = "90%";
    meta.dubbingAgents = "Agents";
    meta.episode = 4;
    meta.season = 2;
    meta.seasonName = " Final ";
    meta.awardsSummary = "Awards";
    MediaDetail::Fields detail;
    // A year that differs from the release of 2001, so the result shows which source won.
    detail.item = cardWithYear(1999);
    detail.extra = DetailExtraMeta(meta);
    const QList<DetailInfoRow> rows = MediaDetail(detail).moreInfoRows();

    const std::vector<std::pair<QStringView, QString>> expected = {
        {label::kEpisode, "4"},          {label::kSeason, "Final"},       {label::kAirDays, "Days"},
        {label::kStatus, "Status"},      {label::kNetwork, "Network"},    {label::kParentalGuide, "PG"},
        {label::kReleaseYear, "2001"},   {label::kLanguage, "Language"},  {label::kCriticsRate, "80"},
        {label::kRottenTomatoes, "90%"}, {label::kDubbingAgents, "Agents"}, {label::kProducer, "Producer"},
        {label::kComposer, "Composer"},  {label::kEditor, "Editor"},      {label::kAwards, "Awards"},
    };
    // Must stop the test on a mismatch, since the loop below indexes rows by the expected length.
    ASSERT_EQ(rows.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const DetailInfoRow &row = rows[qsizetype(i)];
        EXPECT_EQ(row.label(), expected[i].first.toString()) << i;
        EXPECT_EQ(row.value(), expected[i].second) << i;
        // Positions 6 and 7 are the release year and the language, the two rows that lead to an
        // archive. A change to the order of the table has to move these numbers too.
        EXPECT_EQ(row.clickable(), i == 6 || i == 7) << i;
        EXPECT_EQ(row.archiveKey().has_value(), i == 6 || i == 7) << i;
    }
    // Pins the zero-width non-joiner inside the label, which is easily lost when the text is
    // retyped.
    EXPECT_EQ(label::kProducer.toString(), QStringLiteral("تهیه\u200Cکننده"));
}

} // namespace
