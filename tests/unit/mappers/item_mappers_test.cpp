/*
 * Checks the four functions that turn one JSON row into a MediaItem, and the card titles and
 * equality of the item itself. Rules common to all shapes, such as ids and posters, run over the
 * kShapes table, while rules that differ have their own tests. Many expectations depend on the
 * difference between no value and an empty text, since a missing key and an empty one are not
 * treated alike in every field. The last two tests leave the mappers' rules aside and look at
 * MediaItem.
 */
#include "core/api/mappers/lumora_mappers.h"

#include "unit/mappers/mapper_test_support.h"


using mapper_test::fixture;
using mapper_test::json;
using mapper_test::none;
using mapper_test::site;
using tessaro::LumoraMappers;
using tessaro::MediaItem;
using tessaro::json::Json;
using tessaro::json::JsonTypeError;

namespace {

using Mapper = MediaItem (*)(const Json &);

// Pairs a mapper with a readable name, which tells in a failure message which of them broke the
// shared rule.
struct Shape {
    const char *name;
    Mapper map;
};

// The order matters: some tests pick shapes by index, so a new entry belongs at the end, or those
// tests would silently cover other mappers.
const Shape kShapes[] = {
    {"query item", &LumoraMappers::fromQueryItem},
    {"slider", &LumoraMappers::fromSlider},
    {"updated series", &LumoraMappers::fromUpdatedSeries},
    {"single", &LumoraMappers::fromSingle},
};

// A null is skipped like a missing key, so {"post_id": null, "id": 7} gives "7". Numbers keep
// their JSON spelling, which is why 123.0 stays "123.0", and a row without an id gives an empty
// text instead of an error.
TEST(ItemMappers, IdIsTheTextOfTheFirstPresentIdKey)
{
    const std::vector<std::pair<const char *, const char *>> cases = {
        {R"({"post_id": 123})", "123"},
        {R"({"post_id": null, "id": 7})", "7"},
        {R"({"postID": "a1", "id": 7})", "a1"},
        {R"({"post_id": "", "id": 7})", ""}, // an empty text is a value
        {R"({"post_id": 123.0})", "123.0"},
        {R"({"title": "x"})", ""},
    };
    for (const Shape &shape : kShapes) {
        for (const auto &[row, expected] : cases)
            EXPECT_EQ(shape.map(json(row)).id(), QString::fromUtf8(expected)) << shape.name << ' ' << row;
    }
}

TEST(ItemMappers, PostersAreResolvedAndEmptyWithoutThumbnail)
{
    const std::vector<std::pair<const char *, QString>> cases = {
        {R"({"thumbnail": "/wp-content/a.jpg"})", site("/wp-content/a.jpg")},
        {R"({"thumbnail": "wp-content/b.jpg"})", site("/wp-content/b.jpg")},
        {R"({"thumbnail": "http://192.168.1.5:8002/wp-content/c.jpg"})", site("/wp-content/c.jpg")},
        {R"({"thumbnail": "https://img.test/d.jpg"})", "https://img.test/d.jpg"},
        {R"({"thumbnail": "   "})", ""},
        {R"({})", ""},
    };
    for (const Shape &shape : kShapes) {
        for (const auto &[row, expected] : cases)
            EXPECT_EQ(shape.map(json(row)).posterUrl(), expected) << shape.name << ' ' << row;
    }
}

// Anything unusable gives no value instead of an exception, so a bad year or rating cannot cost
// the whole row.
TEST(ItemMappers, YearAndRatingNeverFail)
{
    struct Case {
        const char *row;
        std::optional<qint64> year;
        std::optional<double> rating;
    };
    // The trimmed text has to be a number as a whole: " 2019 " works and "2019-05-01" does not. A
    // year of 2019.0 is refused because it is not an integer, whereas a rating may be the integer
    // 8. The text "nan" is refused as well, although common number parsers accept it. When several
    // keys are sent, release_year comes before release.
    const std::vector<Case> cases = {
        {R"({"year": 2019, "imdb_rate": 7.8})", 2019, 7.8},
        {R"({"year": " 2019 ", "imdb_rate": " 7.8 "})", 2019, 7.8},
        {R"({"year": "2019-05-01", "imdb_rate": "N/A"})", std::nullopt, std::nullopt},
        {R"({"year": 2019.0, "imdb_rate": "nan"})", std::nullopt, std::nullopt},
        {R"({"release_year": 2018, "release": 2017, "imdb_rate": [7]})", 2018, std::nullopt},
        {R"({"release": "2017", "imdb_rate": 8})", 2017, 8.0},
        {R"({"year": "", "release_year": 2018})", std::nullopt, std::nullopt}, // the empty year stops the chain
    };
    for (const Case &c : cases) {
        const MediaItem item = LumoraMappers::fromQueryItem(json(c.row));
        EXPECT_EQ(item.year(), c.year) << c.row;
        EXPECT_EQ(item.imdbRating(), c.rating) << c.row;
    }
    // The other shapes read the release year only.
    EXPECT_EQ(LumoraMappers::fromSlider(json(R"({"year": 2019})")).year(), std::nullopt);
    EXPECT_EQ(LumoraMappers::fromSingle(json(R"({"year": 2019, "release_year": "2020"})")).year(), 2020);
}

// Query and single rows read postType and match "series" with its exact case; anything else here
// is a movie. Slider and updated-series rows have a fixed type and ignore the key.
TEST(ItemMappers, TypeFollowsTheShape)
{
    const std::vector<std::pair<const char *, const char *>> rows = {
        {R"({})", "movie"},
        {R"({"postType": "series"})", "series"},
        {R"({"postType": "Series"})", "movie"},
        {R"({"postType": "movie"})", "movie"},
    };
    for (const auto &[row, expected] : rows) {
        EXPECT_EQ(LumoraMappers::fromQueryItem(json(row)).type(), QLatin1String(expected)) << row;
        EXPECT_EQ(LumoraMappers::fromSingle(json(row)).type(), QLatin1String(expected)) << row;
        EXPECT_EQ(LumoraMappers::fromSlider(json(row)).type(), MediaItem::movie()) << row;
        EXPECT_EQ(LumoraMappers::fromUpdatedSeries(json(row)).type(), MediaItem::series()) << row;
    }
}

TEST(ItemMappers, RowTitlesPreferEnglishAndDecodeEntities)
{
    struct Case {
        const char *row;
        const char *title;
        std::optional<QString> titleFa;
    };
    // In the first row the title mixes both scripts: the Latin part becomes the title and the full
    // text the Persian title. A title wholly in Persian serves as both, and one without Persian
    // letters leaves titleFa unset. If only a Persian title has content, it stands in for the main
    // one too, as in the row with faTitle. A number such as 1917 is accepted for the English
    // title.
    const std::vector<Case> cases = {
        {R"({"title": "دانلود فیلم Inception"})", "Inception", "دانلود فیلم Inception"},
        {R"({"en_title": "Tom &amp; Jerry", "fa_title": " تام و جری "})", "Tom & Jerry", "تام و جری"},
        {R"({"en_title": "", "enTitle": "Ignored", "title": "Heat"})", "Heat", none}, // the empty English title is taken
        {R"({"enTitle": 1917, "fa_name": "۱۹۱۷", "title": "۱۹۱۷"})", "1917", "۱۹۱۷"},
        {R"({"faTitle": "عنوان", "title": "  "})", "عنوان", "عنوان"},
        {R"({"fa_title": "", "title": "سلام &amp; خداحافظ"})", "سلام & خداحافظ", "سلام & خداحافظ"},
        {R"({"title": "Plain"})", "Plain", none},
    };
    // The single shape is left out because it neither decodes nor trims its titles; the next test
    // covers it.
    for (const Shape &shape : {kShapes[0], kShapes[1], kShapes[2]}) {
        for (const Case &c : cases) {
            const MediaItem item = shape.map(json(c.row));
            EXPECT_EQ(item.title(), QString::fromUtf8(c.title)) << shape.name << ' ' << c.row;
            EXPECT_EQ(item.titleFa(), c.titleFa) << shape.name << ' ' << c.row;
        }
    }
}

TEST(ItemMappers, SingleTitlesAreTakenAsSent)
{
    struct Case {
        const char *title;
        const char *expected;
        std::optional<QString> titleFa;
    };
    // The entity in "Tom &amp; Jerry" and the blanks around the Persian title both survive. A
    // fa_title of 5 becomes the text "5", which the row shapes would reject. An empty fa_name
    // gives way to a Persian title, and the faTitle spelling is not read at all.
    const std::vector<Case> cases = {
        {R"({"fa_title": " رهگذران ", "en_title": "Tom &amp; Jerry"})", "Tom &amp; Jerry", " رهگذران "},
        {R"({"fa_title": 5, "title": "Heat"})", "Heat", "5"},
        {R"({"fa_name": "", "title": "فیلم"})", "فیلم", "فیلم"},
        {R"({"faTitle": "ignored", "title": "Heat"})", "Heat", none},
    };
    for (const Case &c : cases) {
        const MediaItem item = LumoraMappers::fromSingle(json(c.title));
        EXPECT_EQ(item.title(), QString::fromUtf8(c.expected)) << c.title;
        EXPECT_EQ(item.titleFa(), c.titleFa) << c.title;
    }
}

TEST(ItemMappers, SeasonAndPartOfRowsAreNullWhenEmpty)
{
    const Json row = json(R"({"season": "", "part": "قسمت 5", "latest_episode": ""})");
    // The slider is left out because it reads no season or part.
    for (const Shape &shape : {kShapes[0], kShapes[2]}) {
        const MediaItem item = shape.map(row);
        EXPECT_EQ(item.seasonLabel(), none) << shape.name;
        EXPECT_EQ(item.part(), QStringLiteral("قسمت 5")) << shape.name;
    }
    const MediaItem single = LumoraMappers::fromSingle(row);
    // An optional equals QString() only when it holds a value, so this line and a comparison with
    // none can never both pass.
    EXPECT_EQ(single.seasonLabel(), QString()); // the latest episode stays an empty text
    EXPECT_EQ(single.part(), none);
    EXPECT_EQ(LumoraMappers::fromSingle(json(R"({"latest_episode": 12})")).seasonLabel(), QStringLiteral("12"));
}

// A mapper complains only about the fields it reads strictly, so the same bad value can fail one
// shape and pass another. A postType of 1 throws for query and single rows, yet the slider and
// updated-series mappers never look at it. Moving a field to a lenient reader, or reading one more
// field strictly, changes this table.
TEST(ItemMappers, ValuesOfTheWrongKindFailTheMapping)
{
    struct Case {
        Mapper map;
        const char *row;
        bool fails;
    };
    const Mapper query = &LumoraMappers::fromQueryItem, slider = &LumoraMappers::fromSlider,
                 updated = &LumoraMappers::fromUpdatedSeries, single = &LumoraMappers::fromSingle;
    // Satisfaction has to be an integer, so both 87.5 and "87" throw. A single title accepts a
    // numeric fa_title and a fractional vote count, but not a numeric title or a text in place of
    // the genres list.
    const std::vector<Case> cases = {
        {query, R"({"postType": 1})", true},
        {query, R"({"season": 2})", true},
        {query, R"({"part": []})", true},
        {query, R"({"badge": {}})", true},
        {query, R"({"title": 5})", true},
        {query, R"({"fa_title": 5})", true},
        {query, R"({"fa_title": null, "fa_name": true})", true},
        {query, R"({"faTitle": ["x"]})", true},
        {query, R"({"fa_title": "x", "fa_name": 5})", false}, // not reached in the chain
        {query, R"({"en_title": 1917, "year": [], "imdb_rate": {}, "thumbnail": 5, "genres": 3})", false},
        {slider, R"({"badge": 1})", true},
        {slider, R"({"title": 5})", true},
        {slider, R"({"season": 2, "postType": 1, "plot": 5, "genres": "x"})", false},
        {updated, R"({"season": 2})", true},
        {updated, R"({"part": 2})", true},
        {updated, R"({"badge": 1, "postType": 1})", false},
        {single, R"({"postType": 1})", true},
        {single, R"({"title": 5})", true},
        {single, R"({"quality_badge": 1})", true},
        {single, R"({"duration": 90})", true},
        {single, R"({"satisfaction": 87.5})", true},
        {single, R"({"satisfaction": "87"})", true},
        {single, R"({"genres": "Drama"})", true},
        {single, R"({"countries": "Iran"})", true},
        {single, R"({"fa_title": 5, "en_title": [], "season": 2, "badge": 1, "imdb_votes": 9.5})", false},
    };
    for (const Case &c : cases) {
        if (c.fails)
            EXPECT_THROW((void)c.map(json(c.row)), JsonTypeError) << c.row;
        else
            EXPECT_NO_THROW((void)c.map(json(c.row))) << c.row;
    }
}

// The row deliberately carries keys that other shapes read, such as logo, plot and genres. A query
// row must leave those fields unset instead of picking them up.
TEST(ItemMappers, QueryRowFillsOnlyItsFields)
{
    const MediaItem item = LumoraMappers::fromQueryItem(json(R"({
        "post_id": 42, "title": "Heat", "logo": "/wp-content/l.png", "wallpaper": "/wp-content/w.jpg",
        "genres": ["Crime"], "plot": "p", "badge": "", "duration": "170", "satisfaction": 80})"));
    EXPECT_EQ(item.logoUrl(), none);
    EXPECT_EQ(item.backdropUrl(), none);
    EXPECT_TRUE(item.genres().isEmpty());
    EXPECT_EQ(item.plot(), none);
    EXPECT_EQ(item.badge(), QString()); // an empty badge stays
    EXPECT_EQ(item.duration(), none);
    EXPECT_EQ(item.satisfaction(), std::nullopt);
}

TEST(ItemMappers, SliderRowCarriesArtAndGenres)
{
    // The blank logo_image is passed over and the trimmed logo is used. In the genres, the empty
    // element is dropped, the entity is decoded and the number 7 becomes text, which turns four
    // elements into three.
    const MediaItem item = LumoraMappers::fromSlider(json(R"({
        "post_id": 1, "logo_image": " ", "logo": " /wp-content/l.png ", "genres": ["Drama", "&amp;Co", "", 7],
        "plot": "A &amp; B"})"));
    EXPECT_EQ(item.logoUrl(), site("/wp-content/l.png"));
    EXPECT_EQ(item.backdropUrl(), QString()); // no wallpaper: empty, not null
    EXPECT_EQ(item.genres(), QStringList({"Drama", "&Co", "7"}));
    EXPECT_EQ(item.plot(), QStringLiteral("A & B"));
    EXPECT_EQ(LumoraMappers::fromSlider(json(R"({"logo": "  "})")).logoUrl(), none);
    // Updated-series rows do not carry a plot, even when one is sent.
    EXPECT_EQ(LumoraMappers::fromUpdatedSeries(json(R"({"plot": "p", "genres": ["g"]})")).plot(), none);
}

// Follows a full title through the single mapper. Decoding differs by field: the plot comes out
// with a plain ampersand, while the genres keep their entity.
TEST(ItemMappers, SingleTitleFromFixture)
{
    const MediaItem item = LumoraMappers::fromSingle(fixture("single_title.json"));
    EXPECT_EQ(item.id(), QStringLiteral("77"));
    EXPECT_EQ(item.logoUrl(), site("/wp-content/uploads/l77.png"));
    EXPECT_EQ(item.title(), QStringLiteral("The Wanderers"));
    EXPECT_EQ(item.titleFa(), QStringLiteral(" رهگذران "));
    EXPECT_EQ(item.year(), 2021);
    EXPECT_EQ(item.imdbRating(), 8.4);
    EXPECT_EQ(item.badge(), QStringLiteral("4K"));
    EXPECT_EQ(item.seasonLabel(), QString());
    EXPECT_EQ(item.posterUrl(), site("/wp-content/uploads/p77.jpg"));
    EXPECT_EQ(item.backdropUrl(), site("/wp-content/uploads/w77.jpg"));
    EXPECT_EQ(item.genres(), QStringList({"Drama", "Sci &amp; Fi", "7"})); // undecoded
    EXPECT_EQ(item.type(), MediaItem::series());
    EXPECT_EQ(item.duration(), QStringLiteral("45 min"));
    EXPECT_EQ(item.plot(), QStringLiteral("Lost & found."));
    EXPECT_EQ(item.imdbVotes(), QStringLiteral("125000"));
    EXPECT_EQ(item.satisfaction(), 91);
    EXPECT_EQ(item.country(), QStringLiteral("Iran"));
    // The country is taken from the countries list, so an empty list gives no value instead of an
    // empty text.
    EXPECT_EQ(LumoraMappers::fromSingle(json(R"({"countries": []})")).country(), none);
}

TEST(MediaItem, CardTitles)
{
    struct Case {
        QString title;
        std::optional<QString> titleFa;
        std::optional<qint64> year;
        QString card;
        QString cardWithYear;
    };
    // A year is added only when it is plausible, which 1880 is and 1700 is not, and only when the
    // title does not already show it, so "Heat 1995" is not doubled. U+FEFF counts as blank, so
    // that title falls back to the trimmed Persian one. With no title at all the card stays empty,
    // as a year alone would say nothing.
    const std::vector<Case> cases = {
        {"Heat", none, 1995, "Heat", "Heat 1995"},
        {"Heat 1995", none, 1995, "Heat 1995", "Heat 1995"},
        {"Heat", none, 1700, "Heat", "Heat"},
        {"Heat", none, 1880, "Heat", "Heat 1880"},
        {"Heat", none, std::nullopt, "Heat", "Heat"},
        {" \uFEFF ", " مخمصه ", 1995, "مخمصه", "مخمصه 1995"},
        {"  ", none, 1995, "", ""},
    };
    for (const Case &c : cases) {
        MediaItem::Fields fields;
        fields.title = c.title;
        fields.titleFa = c.titleFa;
        fields.year = c.year;
        const MediaItem item(fields);
        EXPECT_EQ(item.cardTitle(), c.card) << ::testing::PrintToString(c.title);
        EXPECT_EQ(item.cardTitleWithYear(), c.cardWithYear) << ::testing::PrintToString(c.title);
    }
}

// Equality goes by identity and not by content: mapping the same row twice gives unequal items,
// while a copy equals its source.
TEST(MediaItem, EqualOnlyToItself)
{
    const Json row = json(R"({"post_id": 1, "title": "Heat"})");
    const MediaItem first = LumoraMappers::fromQueryItem(row);
    const MediaItem again = LumoraMappers::fromQueryItem(row);
    const MediaItem copy = first;
    EXPECT_FALSE(first == again);
    EXPECT_TRUE(first == copy);
    // The identity has to survive being stored in a QVariant and copied into a QList, since
    // contains() relies on the same operator.
    EXPECT_TRUE(QVariant::fromValue(first).value<MediaItem>() == first);
    EXPECT_TRUE(QList<MediaItem>({first}).contains(copy));
    EXPECT_FALSE(QList<MediaItem>({first}).contains(again));
}

} // namespace
