/*
 * Checks the home page's pure helpers: vote and pill texts, the line under a card, the merge of a
 * hero card with its detail, and the paging of a row. The text and paging tests run through named
 * cases; the others build items from a common base and change a few fields. Nothing here needs a
 * service or an event loop.
 */
#include "hero_merge.h"
#include "home_texts.h"
#include "list_scroll.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaro;

struct TextCase {
    const char *name;
    QString input;
    QString expected;
};

// Failure messages then show the case's name instead of a dump of the struct.
void PrintTo(const TextCase &c, std::ostream *out)
{
    *out << c.name;
}

class VoteFormatting : public ::testing::TestWithParam<TextCase> {};

TEST_P(VoteFormatting, KeepsAsciiDigitsGroupedInThrees)
{
    EXPECT_EQ(home::formatVotes(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Votes, VoteFormatting,
    ::testing::Values(TextCase{"DottedMillions", QStringLiteral("1.234.567"), QStringLiteral("1,234,567")},
                      TextCase{"ThreeDigitsStayBare", QStringLiteral("987"), QStringLiteral("987")},
                      TextCase{"FourDigits", QStringLiteral("1234"), QStringLiteral("1,234")},
                      TextCase{"PersianDigitsGiveNothing", QStringLiteral("۱۲۳۴"), QString()},
                      TextCase{"SuffixLettersAreDropped", QStringLiteral("1.2M"), QStringLiteral("12")},
                      TextCase{"Empty", QString(), QString()}),
    [](const auto &info) { return std::string(info.param.name); });

// The base item has just an id and a title, so whatever else a test sees comes from its own edit.
MediaItem itemWith(const std::function<void(MediaItem::Fields &)> &edit)
{
    MediaItem::Fields fields;
    fields.id = QStringLiteral("7");
    fields.title = QStringLiteral("Title");
    edit(fields);
    return MediaItem(std::move(fields));
}

TEST(HeroPills, RatingVotesAndTwoGenresEachOnlyWithAValue)
{
    const MediaItem full = itemWith([](MediaItem::Fields &f) {
        // 7.25 is an exact binary value, so this pins the tie: it must give 7.3, where rounding
        // half to even would give 7.2.
        f.imdbRating = 7.25;
        f.imdbVotes = QStringLiteral("12.345");
        f.genres = {QStringLiteral("درام"), QStringLiteral("جنایی"), QStringLiteral("تاریخی")};
    });
    EXPECT_EQ(home::heroPills(full), (QStringList{QStringLiteral("IMDb 7.3"), QStringLiteral("(12,345 رای)"),
                                                 QStringLiteral("درام، جنایی")}));

    const MediaItem persianVotes = itemWith([](MediaItem::Fields &f) { f.imdbVotes = QStringLiteral("۱۲۳"); });
    // The votes format to an empty text, and an empty text must not become a pill with bare
    // brackets around it.
    EXPECT_TRUE(home::heroPills(persianVotes).isEmpty());
}

TEST(CardMetaLine, YearAndFirstGenreJoinedByASpacedDot)
{
    EXPECT_EQ(home::cardMetaLine(itemWith([](MediaItem::Fields &f) {
                  f.year = 2021;
                  f.genres = {QStringLiteral("درام"), QStringLiteral("جنایی")};
              })),
              QStringLiteral("2021  ·  درام"));
    // The separator belongs between two values, so a missing year leaves the genre without a
    // leading dot.
    EXPECT_EQ(home::cardMetaLine(itemWith([](MediaItem::Fields &f) { f.genres = {QStringLiteral("درام")}; })),
              QStringLiteral("درام"));
    EXPECT_EQ(home::cardMetaLine(itemWith([](MediaItem::Fields &) {})), QString());
}

TEST(HeroMerge, ItemWinsExceptPlotAndVotesAndBadgesGo)
{
    const MediaItem item = itemWith([](MediaItem::Fields &f) {
        // Looks empty but is not: a space, an ideographic space and a zero width no-break space.
        // QString::trimmed() does not remove the last one, so a plain trim would keep this title
        // as if it had a value.
        f.titleFa = QStringLiteral(" \u3000\uFEFF");
        f.year = 2020;
        f.seasonLabel = QStringLiteral("فصل 2");
        f.part = QStringLiteral("قسمت 6");
        f.plot = QStringLiteral("the row's plot");
        f.imdbVotes = QStringLiteral("10");
        f.posterUrl = QStringLiteral("http://h/p.png");
    });
    // The detail differs from the item in title and year, to show which side wins, and fills
    // fields the item lacks, such as rating, genres and country. Its votes are blank, to show that
    // the preference for the detail's votes needs a real value.
    MediaDetail::Fields detailFields;
    detailFields.item = itemWith([](MediaItem::Fields &f) {
        f.title = QStringLiteral("Other");
        f.titleFa = QStringLiteral("فارسی");
        f.year = 1999;
        f.imdbRating = 8.1;
        f.genres = {QStringLiteral("درام")};
        f.logoUrl = QStringLiteral("http://h/logo.png");
        f.plot = QStringLiteral("the detail's plot");
        f.imdbVotes = QStringLiteral("   ");
        f.country = QStringLiteral("ایران");
    });
    // The detail has a logo of its own besides the one of its inner item. The merge takes the
    // inner item's logo, while heroLogoUrl() below prefers this one.
    detailFields.logoUrl = QStringLiteral("http://h/detail-logo.png");
    const MediaDetail detail(detailFields);

    const MediaItem merged = home::mergeHeroItem(item, &detail);
    EXPECT_EQ(merged.title(), QStringLiteral("Title"));
    EXPECT_EQ(merged.posterUrl(), QStringLiteral("http://h/p.png"));
    EXPECT_EQ(merged.titleFa(), QStringLiteral("فارسی")) << "a blank own Persian title gives way";
    EXPECT_EQ(merged.year(), 2020);
    EXPECT_EQ(merged.imdbRating(), 8.1);
    EXPECT_EQ(merged.genres(), QStringList{QStringLiteral("درام")});
    EXPECT_EQ(merged.logoUrl(), QStringLiteral("http://h/logo.png"));
    EXPECT_EQ(merged.country(), QStringLiteral("ایران"));
    EXPECT_EQ(merged.plot(), QStringLiteral("the detail's plot"));
    EXPECT_EQ(merged.imdbVotes(), QStringLiteral("10")) << "a blank vote count of the detail gives way";
    EXPECT_FALSE(merged.seasonLabel());
    EXPECT_FALSE(merged.part());
    // Without a detail the item comes back as it is, so its season and part badges stay too.
    EXPECT_EQ(home::mergeHeroItem(item, nullptr), item);

    EXPECT_EQ(home::heroLogoUrl(item, &detail), QStringLiteral("http://h/detail-logo.png"));
    EXPECT_EQ(home::heroLogoUrl(item, nullptr), QString());
}

// The last two fields are the scroll positions that paging forward and back should lead to, not
// distances.
struct PagingCase {
    const char *name;
    double offset;
    double maxOffset;
    bool canBack;
    bool canForward;
    double forward;
    double back;
};

void PrintTo(const PagingCase &c, std::ostream *out)
{
    *out << c.name;
}

class RowPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(RowPaging, FlagsAndTargetsStayInsideTheList)
{
    const PagingCase &c = GetParam();
    // The viewport is 1000 wide, and one page moves by 850 of it.
    const home::ListScroll scroll{c.offset, c.maxOffset, 1000};
    EXPECT_EQ(home::canPageBack(scroll), c.canBack);
    EXPECT_EQ(home::canPageForward(scroll), c.canForward);
    EXPECT_DOUBLE_EQ(home::pageTarget(scroll, 1), c.forward);
    EXPECT_DOUBLE_EQ(home::pageTarget(scroll, -1), c.back);
}

// Targets are the offset plus or minus 850, kept within 0 and the maximum: 2500 + 850 is 3350 and
// stops at 3000, while 2500 - 850 is 1650. The flags allow 2 pixels of slack at both ends, so 2
// counts as the start and 2998 as the end of 3000. Targets are computed whatever the flags say: at
// 2998 paging forward is off, yet its target is 3000.
INSTANTIATE_TEST_SUITE_P(
    Arrows, RowPaging,
    ::testing::Values(PagingCase{"AtTheStart", 0, 3000, false, true, 850, 0},
                      PagingCase{"TwoPixelsInIsStillTheStart", 2, 3000, false, true, 852, 0},
                      PagingCase{"HalfAPixelMoreCanGoBack", 2.5, 3000, true, true, 852.5, 0},
                      PagingCase{"NearTheEndStopsAtTheEnd", 2500, 3000, true, true, 3000, 1650},
                      PagingCase{"TwoPixelsShortOfTheEndIsTheEnd", 2998, 3000, true, false, 3000, 2148},
                      PagingCase{"ANarrowListPagesNowhere", 0, 0, false, false, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
