/*
 * Checks the browse screens' rules that need no service: grid layout by width, chart links and
 * rows, the year and rating fields, chip scaling and labels, and the rating text of a card. Most
 * tests run a table of inputs with expected results, many rows of which sit on a boundary. A
 * change to a limit in the code therefore has to be matched in the row for it.
 */
#include "archive_chart.h"
#include "archive_choices.h"
#include "browse_texts.h"
#include "core/widgets/poster_grid/media_grid_model.h"
#include "core/widgets/poster_grid/poster_grid_geometry.h"

#include "app/zelvano_desktop_app.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tessaro;
using browse::Ranges;

TEST(PosterGridLayout, FollowsTheWindowWidth)
{
    struct Case {
        double width;
        bool archive;
        int columns;
        bool archiveInForce;
        int expectedColumns;
        double aspect;
        double pad;
        bool leftToRight;
    };
    const double poster = 40.0 / 69.0;
    // The archive layout starts at width 900; at 899 the ordinary one is used. Side padding fits
    // 3.5% of the width with a floor of 32: 1280 gives 44.8, while 400 would give 14 and gets 32.
    // A fixed column count drops the padding, but the archive layout ignores the count: 1400 with
    // 4 asked still gives 7.
    const Case cases[] = {
        {899, true, 0, false, 5, poster, 32, false},
        {900, true, 0, true, 4, 0.535, 0, true},
        {2000, true, 0, true, 7, 0.535, 0, true},
        {500, true, 0, false, 3, poster, 32, false},
        {1280, false, 0, false, 7, poster, 44.8, false},
        {1920, false, 0, false, 8, poster, 67.2, false},
        {400, false, 0, false, 3, poster, 32, false},
        {1920, false, 4, false, 4, poster, 0, false},
        {400, false, 4, false, 4, poster, 0, false},
        {1400, true, 4, true, 7, 0.535, 0, true},
    };
    for (const Case &c : cases) {
        const PosterGridLayout layout = posterGridLayout(c.width, c.archive, c.columns);
        SCOPED_TRACE(::testing::Message() << "width " << c.width << " archive " << c.archive << " columns " << c.columns);
        EXPECT_EQ(layout.archive, c.archiveInForce);
        EXPECT_EQ(layout.columns, c.expectedColumns);
        EXPECT_DOUBLE_EQ(layout.aspect, c.aspect);
        // The padding is compared with a tolerance because products such as 44.8 are not exact in
        // binary.
        EXPECT_NEAR(layout.sidePad, c.pad, 1e-9);
        EXPECT_EQ(layout.leftToRight, c.leftToRight);
    }
}

TEST(ArchiveChart, KindComesFromTheLowerCasedPathAlone)
{
    // A null kind means the link is no chart. Host, query, letter case and a trailing slash make
    // no difference, but a further path segment does, and so does a chart-like word that stands in
    // the query alone.
    const std::pair<const char *, const char *> cases[] = {
        {"/top250", "movies"},
        {"/top250/", "movies"},
        {"https://example.com/TopTV/", "series"},
        {"/toptv", "series"},
        {"/BoxOffice/?x=1", "boxoffice"},
        {"?advancedsearch=on&advtype=movies", nullptr},
        {"/top250/more", nullptr},
        {"", nullptr},
        {"http://[broken/toptv/", nullptr},
    };
    for (const auto &[link, kind] : cases) {
        const std::optional<QString> found = browse::chartKind(QString::fromLatin1(link));
        if (kind)
            EXPECT_EQ(found, QString::fromLatin1(kind)) << link;
        else
            EXPECT_FALSE(found.has_value()) << link;
    }
}

TEST(ArchiveChart, RowsBecomeCardsAndRowsWithoutIdAreDropped)
{
    TopChartEntry::Fields first;
    first.postId = QStringLiteral("7");
    first.title = QStringLiteral("Seven");
    first.release = QStringLiteral("1995");
    first.rating = QStringLiteral("8.6");
    first.posterUrl = QStringLiteral("http://x/p.png");
    first.itemType = QStringLiteral("series");
    TopChartEntry::Fields unnamed;
    unnamed.title = QStringLiteral("No id");
    // Has an id, so the row stays; its year span and its rating do not read as numbers and are
    // left unset instead of turning into 1995 or 0.
    TopChartEntry::Fields odd;
    odd.postId = QStringLiteral("8");
    odd.release = QStringLiteral("1995-1999");
    odd.rating = QStringLiteral("n/a");
    // The row without an id is given twice, so four entries have to leave two cards.
    const QList<MediaItem> items =
        browse::chartItems({TopChartEntry(first), TopChartEntry(unnamed), TopChartEntry(unnamed), TopChartEntry(odd)});
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].id(), QStringLiteral("7"));
    EXPECT_EQ(items[0].year(), 1995);
    EXPECT_EQ(items[0].imdbRating(), 8.6);
    EXPECT_EQ(items[0].type(), QStringLiteral("series"));
    EXPECT_EQ(items[0].posterUrl(), QStringLiteral("http://x/p.png"));
    EXPECT_FALSE(items[1].year().has_value());
    EXPECT_FALSE(items[1].imdbRating().has_value());
}

TEST(ArchiveRanges, ApplyReadsCLocaleNumbersAndChecksTheRanges)
{
    struct Case {
        const char16_t *fromYear, *toYear, *fromRating, *toRating;
        std::optional<Ranges> expected;
    };
    // Two outcomes look alike but differ: nullopt refuses the input, while an empty Ranges accepts
    // it with no limits. Equal bounds pass, as do ratings of exactly 0 and 10. One bad field
    // refuses the whole set, and that includes Persian digits, a decimal comma and "nan".
    const Case cases[] = {
        {u"1390", u"", u"", u"", Ranges{1390, {}, {}, {}}},
        {u" 2010 ", u"2020", u"", u"", Ranges{2010, 2020, {}, {}}},
        {u"2020", u"2010", u"", u"", std::nullopt},
        {u"", u"", u"7.5", u"7.5", Ranges{{}, {}, 7.5, 7.5}},
        {u"", u"", u"", u"11", std::nullopt},
        {u"", u"", u"-0.5", u"", std::nullopt},
        {u"", u"", u"0", u"10", Ranges{{}, {}, 0.0, 10.0}},
        {u"", u"", u"8", u"7", std::nullopt},
        {u"abc", u"", u"", u"", std::nullopt},
        {u"۱۳۹۰", u"", u"", u"", std::nullopt},
        {u"", u"", u"۷٫۵", u"", std::nullopt},
        {u"", u"", u"7,5", u"", std::nullopt},
        {u"", u"", u"nan", u"", std::nullopt},
        {u"", u"", u"", u"", Ranges{}},
    };
    for (const Case &c : cases) {
        const auto text = [](const char16_t *value) { return QString::fromUtf16(value); };
        EXPECT_EQ(browse::readRanges(text(c.fromYear), text(c.toYear), text(c.fromRating), text(c.toRating)),
                  c.expected)
            << text(c.fromYear).toStdString() << " " << text(c.toYear).toStdString() << " "
            << text(c.fromRating).toStdString() << " " << text(c.toRating).toStdString();
    }
}

TEST(ArchiveRanges, FieldsShowYearsInDecimalAndRatingsWithADecimal)
{
    EXPECT_EQ(browse::yearText(1390), QStringLiteral("1390"));
    // A whole rating keeps its decimal, 7.0 and not 7, and a missing one gives an empty field.
    EXPECT_EQ(browse::ratingText(7.0), QStringLiteral("7.0"));
    EXPECT_EQ(browse::ratingText(7.5), QStringLiteral("7.5"));
    EXPECT_EQ(browse::ratingText(std::nullopt), QString());
}

TEST(ArchiveChips, ScaleFollowsThePageAndTheRowsWidths)
{
    struct Case {
        double width;
        double rowOne; // summed natural width of 14 chips
        double rowTwo; // of 4 chips
        double expected;
    };
    // The scale at which a row of 14 chips just fits: the width less 4, less 13 gaps of 7 and a
    // fixed 20, over the chips' natural width. For 1368 and 1400 that is (1368 - 4 - 111) / 1400,
    // about 0.895.
    const auto fitOne = [](double width, double natural) { return (width - 4 - (13 * 7 + 20)) / natural; };
    // The results stay within 0.62 and 1.2. In the first row the chips would fit at 1.253, yet a
    // page of 1368 gives no more than 1.0. In the last, the row of 4 chips is the wider one and
    // decides: 1323 / 1400 = 0.945.
    const Case cases[] = {
        {1368, 1000, 500, 1.0},
        {3000, 1000, 500, 1.2},
        {600, 1000, 500, 0.62},
        {300, 3000, 500, 0.62},
        {1368, 1400, 300, fitOne(1368, 1400)},
        {1368, 600, 1400, (1368 - 4 - (3 * 7 + 20)) / 1400.0},
    };
    for (const Case &c : cases) {
        // Equal chips that add up to the row's width; the expected values depend on the sum and
        // the number of chips.
        const QList<double> one(14, c.rowOne / 14);
        const QList<double> two(4, c.rowTwo / 4);
        EXPECT_NEAR(browse::chipScale(one, two, c.width), c.expected, 1e-9) << c.width;
    }
}

TEST(ArchiveChips, LabelsOfTheMenus)
{
    EXPECT_EQ(browse::sortLabel(QStringLiteral("rate")), QStringLiteral("جدیدترین")) << "unknown order";
    EXPECT_EQ(browse::sortLabel(QStringLiteral("modified")), QStringLiteral("تازه‌ترین تغییرات"));
    EXPECT_EQ(browse::sortChipText(QStringLiteral("release")), QStringLiteral("مرتب‌سازی: سال انتشار"));
    EXPECT_EQ(browse::imdbChipText(QStringLiteral("8")), QStringLiteral("امتیاز IMDb: 8 به بالا"));
    EXPECT_EQ(browse::imdbChipText(QString()), QStringLiteral("امتیاز IMDb: همه امتیازها"));
    // The application's own font, as the views use it.
    ZelvanoDesktopApp::applyFrame();
    const double all = browse::naturalWidth(QStringLiteral("همه"), 10);
    EXPECT_GT(all, 22) << "spacing and border around the text";
    EXPECT_GT(browse::naturalWidth(browse::kClearAll, 10), all) << "a longer label is wider";
}

TEST(MediaGridModel, ShowsTheRatingInAsciiWithOneDecimal)
{
    MediaItem::Fields rated;
    rated.id = QStringLiteral("1");
    rated.imdbRating = 7.0;
    // No rating set: the role has to answer an empty text, not "0.0/10".
    MediaItem::Fields unrated;
    unrated.id = QStringLiteral("2");
    MediaGridModel model;
    model.replace({MediaItem(rated), MediaItem(unrated)});
    EXPECT_EQ(model.data(model.index(0), MediaGridModel::RatingRole).toString(), QStringLiteral("7.0/10"));
    EXPECT_EQ(model.data(model.index(1), MediaGridModel::RatingRole).toString(), QString());
}

} // namespace
