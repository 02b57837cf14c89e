/*
 * Checks how the facts of a media detail become the captioned rows a title page shows. The tests
 * build a detail through detailOf, pass it to rowsOf for a wide table or a TV list, and compare
 * the result with literal rows through expectRows. They pin down the order of the rows, trimming,
 * rounding and the choice between competing facts. The last test leaves rows aside and walks the
 * Kind enum to check captions, labels and archive chips.
 */
#include "title_info_rows.h"

#include "core/models/catalog/media_detail.h"

#include <QMetaEnum>

#include <map>

#include <gtest/gtest.h>

namespace tessaro::title_info {
namespace {

// One literal row to compare with. linked defaults to false, so the tables below spell it out just
// for the rows that should open the archive.
struct Expected {
    Kind kind;
    QString caption;
    QString value;
    bool linked = false;
};

// Compares in order, so a swapped pair of rows fails as surely as a wrong value. The size is
// asserted before the loop because expected's indexes are used on rows; a mismatch ends this
// helper and not the calling test.
void expectRows(const QList<Row> &rows, const std::vector<Expected> &expected)
{
    ASSERT_EQ(rows.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const Row &row = rows[qsizetype(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.kind, expected[i].kind);
        EXPECT_EQ(row.caption, expected[i].caption);
        EXPECT_EQ(row.value, expected[i].value);
        EXPECT_EQ(row.linked(), expected[i].linked);
    }
}

MediaDetail detailOf(MediaItem::Fields item, DetailExtraMeta::Fields extra, QList<CastMember> cast = {})
{
    MediaDetail::Fields fields;
    fields.item = MediaItem(std::move(item));
    fields.extra = DetailExtraMeta(std::move(extra));
    fields.cast = std::move(cast);
    return MediaDetail(std::move(fields));
}

TEST(TitleInfoRows, EachPlaceShowsItsFactsInItsOwnOrder)
{
    MediaItem::Fields item;
    item.country = QStringLiteral(" Iran ");
    // Competes with the 2001 in "Summer 2001" below, which the ReleaseYear row must prefer.
    item.year = 1999;
    item.genres = {QStringLiteral("Drama"), QStringLiteral("Crime")};
    // 7.25 is exact in binary, so it is a true tie at one decimal. The expected "7.3" needs ties
    // rounded up; rounding half to even would give "7.2".
    item.imdbRating = 7.25;
    item.imdbVotes = QStringLiteral(" 1200 ");
    DetailExtraMeta::Fields meta;
    meta.director = " Ana, Bo ";
    meta.writer = "Cy";
    meta.producer = "Producer";
    meta.composer = "Composer";
    meta.editor = "Editor";
    meta.language = " فارسی، English ";
    meta.release = "Summer 2001";
    meta.status = "Status";
    meta.network = "Network";
    meta.airDays = "Days";
    meta.parentalGuide = "PG";
    meta.criticsRate = "80";
    meta.rottenTomatoes = "90%";
    meta.dubbingAgents = "Agents";
    meta.episode = 4;
    meta.season = 2;
    // A season with a name shows that name, trimmed, in place of its number 2.
    meta.seasonName = " Final ";
    meta.awardsSummary = "Awards";
    // One member more than the Stars row holds: A, B and C are shown and D is dropped.
    const QList<CastMember> cast = {CastMember("A", {}, {}, {}), CastMember("B", {}, {}, {}), CastMember("C", {}, {}, {}),
                                    CastMember("D", {}, {}, {})};
    const MediaDetail detail = detailOf(item, meta, cast);

    expectRows(rowsOf(detail, Place::WideTable), {
        {Kind::Episode, "قسمت", "4"},
        {Kind::Season, "فصل", "Final"},
        {Kind::AirDays, "روزهای پخش", "Days"},
        {Kind::Status, "وضعیت", "Status"},
        {Kind::Network, "شبکه", "Network"},
        {Kind::ParentalGuide, "رده سنی", "PG"},
        {Kind::Producer, "تهیه\u200Cکننده", "Producer"},
        {Kind::Composer, "آهنگساز", "Composer"},
        {Kind::Editor, "تدوین", "Editor"},
        {Kind::Awards, "جوایز", "Awards"},
        {Kind::Country, "کشور", "Iran", true},
        {Kind::ReleaseYear, "سال انتشار", "2001", true},
        {Kind::Genre, "ژانر", "Drama، Crime", true},
        {Kind::Language, "زبان", "فارسی، English", true},
        {Kind::ImdbRating, "امتیاز IMDb", "7.3"},
        {Kind::VoteCount, "تعداد رای", "1200"},
        {Kind::Stars, "ستارگان", "A، B، C"},
        {Kind::CriticsRate, "امتیاز منتقدین", "80"},
        {Kind::RottenTomatoes, "امتیاز راتن تومیتوز", "90%"},
        {Kind::DubbingAgents, "اطلاعات دوبله", "Agents"},
    });
    // The same detail gives a different selection here: Director, Writer and Release are missing
    // from the wide table, while Language stands in both. Commas inside a text fact stay as sent,
    // as in "Ana, Bo"; the Persian comma joins real lists such as the genres.
    const QList<Row> tv = rowsOf(detail, Place::TvList);
    expectRows(tv, {
        {Kind::Director, "کارگردان", "Ana, Bo", true},
        {Kind::Writer, "نویسنده", "Cy", true},
        {Kind::Language, "زبان", "فارسی، English", true},
        {Kind::Release, "محصول", "Summer 2001"},
    });
    EXPECT_EQ(tv[0].label(), QStringLiteral("کارگردان:")) << "a line led by its caption";
}

TEST(TitleInfoRows, BlankFactsGiveNoRows)
{
    // Blank means more than ASCII spaces. U+00A0 counts as a space in Qt, but U+FEFF does not, so
    // QString::trimmed() alone would leave a release that looks empty and still makes a row.
    // Episode and season 0 stand for no number.
    DetailExtraMeta::Fields blank;
    blank.director = "  ";
    blank.language = "  ";
    blank.status = "\u00A0";
    blank.release = "\uFEFF";
    blank.episode = 0;
    blank.season = 0;
    MediaItem::Fields item;
    item.country = " ";
    item.imdbVotes = " ";
    for (const MediaDetail &detail : {detailOf({}, {}), detailOf(item, blank)}) {
        EXPECT_TRUE(rowsOf(detail, Place::WideTable).isEmpty());
        EXPECT_TRUE(rowsOf(detail, Place::TvList).isEmpty());
    }
}

TEST(TitleInfoRows, TheYearComesFromTheReleaseElseTheCard)
{
    MediaItem::Fields card;
    card.year = 2014;
    // With no release text the card's own 2014 is used.
    expectRows(rowsOf(MediaDetail::aroundItem(MediaItem(card)), Place::WideTable), {{Kind::ReleaseYear, "سال انتشار", "2014", true}});

    DetailExtraMeta::Fields meta;
    meta.release = "Summer 2015";
    const MediaDetail detail = detailOf(card, meta);
    // The card's 2014 loses to the year found inside "Summer 2015", while the Release fact keeps
    // its whole text.
    EXPECT_EQ(valueOf(detail, Kind::ReleaseYear), QStringLiteral("2015"));
    EXPECT_EQ(valueOf(detail, Kind::Release), QStringLiteral("Summer 2015")) << "the TV list's release as sent";
}

TEST(TitleInfoRows, EveryKindHasACaptionAndOnlyTheArchiveFactsAChip)
{
    // The full set of kinds with a chip. A kind absent from this map must give nullopt, so giving
    // another kind a chip means adding it here.
    const std::map<Kind, QString> chips = {
        {Kind::Director, "director"}, {Kind::Writer, "writer"}, {Kind::Country, "country"},
        {Kind::ReleaseYear, "release"}, {Kind::Genre, "genre"},   {Kind::Language, "language"},
    };
    const QMetaEnum kinds = QMetaEnum::fromType<Kind>();
    // Walking the meta-enum brings a newly added Kind under these checks without an edit here; one
    // without a caption fails.
    for (int i = 0; i < kinds.keyCount(); ++i) {
        const auto kind = Kind(kinds.value(i));
        SCOPED_TRACE(kinds.key(i));
        EXPECT_FALSE(captionOf(kind).isEmpty());
        EXPECT_EQ(labelOf(kind), captionOf(kind) + u':');
        const auto chip = chips.find(kind);
        EXPECT_EQ(archiveChipOf(kind), chip == chips.end() ? std::nullopt : std::optional<QString>(chip->second));
    }
}

} // namespace
} // namespace tessaro::title_info
