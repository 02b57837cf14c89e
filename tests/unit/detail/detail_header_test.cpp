/*
 * Checks the rules behind the detail header as plain function calls, with no page or server:
 * sizes, splitting of names, archive titles, vote figures, the user's own vote and the latest
 * episode. Small builders fill in just the fields a rule reads, and most rules are checked through
 * tables of named cases. For votes, voteFigures() takes its numbers from the detail or from a
 * newer result, while voteAfter() decides which vote the user is left with.
 */
#include "detail_header.h"
#include "detail_texts.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessaro::title_page {
namespace {

using title_vote::Vote;

// A null pointer leaves the field unset, whereas a blank text is stored as given; the height cases
// use both. The plot is present unless a case overrides it.
MediaDetail titleWith(qint64 voteCount, std::optional<qint64> satisfaction, const char *director = nullptr,
                      const char *writer = nullptr, const char *country = nullptr, const char *plot = "A plot")
{
    MediaItem::Fields item;
    item.id = QStringLiteral("7");
    item.title = QStringLiteral("Title");
    item.satisfaction = satisfaction;
    if (country)
        item.country = QString::fromUtf8(country);
    if (plot)
        item.plot = QString::fromUtf8(plot);
    DetailExtraMeta::Fields extra;
    if (director)
        extra.director = QString::fromUtf8(director);
    if (writer)
        extra.writer = QString::fromUtf8(writer);
    MediaDetail::Fields fields;
    fields.item = MediaItem(std::move(item));
    fields.extra = DetailExtraMeta(std::move(extra));
    fields.voteCount = voteCount;
    return MediaDetail(std::move(fields));
}

MediaDetail withExtra(std::optional<qint64> season, std::optional<qint64> episode)
{
    DetailExtraMeta::Fields extra;
    extra.season = season;
    extra.episode = episode;
    const DetailExtraMeta meta(extra);
    MediaDetail::Fields fields;
    fields.extra = meta;
    return MediaDetail(fields);
}

// Mind the order: percent comes before total. An absent userVote means the answer did not mention
// a vote, while an empty string means it reported none, and voteAfter() treats the two
// differently.
PostVoteResult result(qint64 likes, qint64 dislikes, qint64 percent, qint64 total, std::optional<QString> userVote)
{
    return PostVoteResult({likes, dislikes, percent, total, std::move(userVote)});
}

TEST(DetailHeader, PosterAndBandHeight)
{
    // The three values fit 24.2% of the width held between 220 and 330: 800 would give 193.6 and
    // is raised to 220, 1050 gives 254.1, and 2000 would give 484 and is cut to 330.
    EXPECT_DOUBLE_EQ(posterWidth(800), 220);
    EXPECT_DOUBLE_EQ(posterWidth(1050), 254.1);
    EXPECT_DOUBLE_EQ(posterWidth(2000), 330);

    struct Case {
        const char *name;
        double width;
        bool series;
        MediaDetail detail;
        double height;
    };
    // From a width of 1050 on, a series header is 624 high with up to one row of people, and each
    // further row adds 35: 659 for two, 694 for three. A blank plot takes 35 off again, so three
    // rows without a plot give 659. The film and the narrow case have heights of their own, even
    // with all three rows filled.
    const Case cases[] = {
        {"narrow", 1049, true, titleWith(0, {}, "D", "W", "C"), 800},
        {"a film", 1050, false, titleWith(0, {}, "D", "W", "C"), 670},
        {"no people", 1050, true, titleWith(0, {}), 624},
        {"one", 1050, true, titleWith(0, {}, "D"), 624},
        {"two", 1050, true, titleWith(0, {}, "D", nullptr, "C"), 659},
        {"three", 1200, true, titleWith(0, {}, "D", "W", "C"), 694},
        {"three, no plot", 1200, true, titleWith(0, {}, "D", "W", "C", "  "), 659},
        {"blank people count as none", 1200, true, titleWith(0, {}, " ", "\t", "C"), 624},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(headerHeight(c.width, c.detail, c.series), c.height);
    }
}

TEST(DetailHeader, PeopleSplitAtBothCommas)
{
    // Splits at the Latin and the Persian comma, trims each name and skips empty ones. The list
    // stops at four names, so Eve is dropped.
    EXPECT_EQ(peopleNames(QStringLiteral(" Ana , Bo،Cy,, ،Dee,Eve")), (QStringList{"Ana", "Bo", "Cy", "Dee"}));
    EXPECT_EQ(peopleNames(QStringLiteral(" , ")), QStringList{});
}

TEST(DetailHeader, ArchiveTitlesByKind)
{
    using title_info::Kind;
    EXPECT_EQ(archiveTitle(Kind::Director, "Ana"), QStringLiteral("آرشیو کارگردان: Ana"));
    EXPECT_EQ(archiveTitle(Kind::Writer, "Bo"), QStringLiteral("آرشیو نویسنده: Bo"));
    EXPECT_EQ(archiveTitle(Kind::Country, " Iran "), QStringLiteral("آرشیو کشور:  Iran ")) << "the value unchanged";
    EXPECT_EQ(archiveTitle(Kind::ReleaseYear, "2020"), QStringLiteral("آرشیو سال انتشار: 2020"));
    EXPECT_EQ(archiveTitle(Kind::Language, "fa"), QStringLiteral("آرشیو زبان: fa"));
    EXPECT_EQ(archiveTitle(Kind::Genre, "Drama"), QStringLiteral("آرشیو ژانر: Drama"));
}

TEST(DetailHeader, VoteFiguresWithoutAndWithAResult)
{
    constexpr qint64 big = std::numeric_limits<qint64>::max();
    struct Case {
        const char *name;
        qint64 voteCount;
        std::optional<qint64> satisfaction;
        std::optional<PostVoteResult> result;
        QString likes;
        QString dislikes;
        QString line;
    };
    const QString dash = QStringLiteral("\u2014");
    // Likes are the rounded share and dislikes the rest. 50% of 5 is 2.5, which rounds to 3 and
    // leaves 2; for -5 it is -3 and -2. At 200% of the largest count the product would overflow,
    // so likes stay at that count and dislikes are 0. Without a satisfaction there are no figures,
    // hence dashes and an empty line.
    const Case cases[] = {
        {"satisfaction 80 of 10", 10, 80, {}, "8", "2", "80% رضایت براساس (10 رای کاربران)"},
        {"no satisfaction", 10, {}, {}, dash, dash, ""},
        {"halves away from zero", 5, 50, {}, "3", "2", "50% رضایت براساس (5 رای کاربران)"},
        {"negative halves", -5, 50, {}, "-3", "-2", "50% رضایت براساس (-5 رای کاربران)"},
        {"huge counts stay in range", big, 200, {}, QString::number(big), "0",
         "200% رضایت براساس (" + QString::number(big) + " رای کاربران)"},
        {"the result wins", 10, 80, result(4, 6, 40, 10, {}), "4", "6", "40% رضایت براساس (10 رای کاربران)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const VoteFigures figures = voteFigures(titleWith(c.voteCount, c.satisfaction), c.result);
        EXPECT_EQ(countText(figures.likes), c.likes);
        EXPECT_EQ(countText(figures.dislikes), c.dislikes);
        EXPECT_EQ(satisfactionLine(figures), c.line);
    }
}

TEST(DetailHeader, MyVoteAfterAnAnswer)
{
    struct Case {
        const char *name;
        Vote myVote;
        Vote pressed;
        qint64 previousTotal;
        PostVoteResult answer;
        Vote after;
    };
    // When the answer mentions a vote, it decides, and anything but the exact spellings "like" and
    // "dislike" counts as none. When it doesn't, pressing the vote already held is a withdrawal
    // only if the total fell, as from 10 to 9; at an unchanged 10 the vote stays. Pressing a
    // different vote simply takes effect, even with a lower total.
    const Case cases[] = {
        {"the service's vote", Vote::NoVote, Vote::Like, 10, result(1, 0, 100, 11, QStringLiteral("dislike")), Vote::Dislike},
        {"the service says none", Vote::Like, Vote::Like, 10, result(1, 0, 100, 11, QString()), Vote::NoVote},
        {"the service's unknown vote is none", Vote::Like, Vote::Like, 10, result(1, 0, 100, 11, QStringLiteral("Like")), Vote::NoVote},
        {"absent: taken back", Vote::Like, Vote::Like, 10, result(0, 0, 0, 9, {}), Vote::NoVote},
        {"absent: same total keeps it", Vote::Like, Vote::Like, 10, result(0, 0, 0, 10, {}), Vote::Like},
        {"absent: another vote", Vote::Like, Vote::Dislike, 10, result(0, 1, 0, 9, {}), Vote::Dislike},
        {"absent: first vote", Vote::NoVote, Vote::Like, 10, result(1, 0, 100, 11, {}), Vote::Like},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(voteAfter(c.myVote, c.pressed, c.previousTotal, c.answer), c.after);
    }
}

TEST(DetailHeader, LatestEpisode)
{
    // Season 3 has the highest number but no episodes, so it is passed over for season 2. There,
    // episode 9 wins by its number, although 5 is last in the list.
    const QList<Season> seasons{Season(1, {Episode(1, {}), Episode(2, {})}), Season(3, {}),
                                Season(2, {Episode(4, {}), Episode(9, {}), Episode(5, {})})};
    EXPECT_EQ(latestEpisode(withExtra(3, 5), seasons), (EpisodeChoice{3, 5})) << "the detail's numbers win";
    // The detail's numbers count only as a usable pair. Season 0 here, and the missing episode on
    // the next line, both send the choice back to the season list.
    EXPECT_EQ(latestEpisode(withExtra(0, 5), seasons), (EpisodeChoice{2, 9}));
    EXPECT_EQ(latestEpisode(withExtra(3, {}), seasons), (EpisodeChoice{2, 9}));
    // Seasons exist but none has an episode, so there is nothing to choose.
    EXPECT_EQ(latestEpisode(withExtra({}, {}), {Season(1, {}), Season(2, {})}), std::nullopt);
    EXPECT_EQ(latestEpisode(withExtra({}, {}), {Season(2, {Episode(1, {})}), Season(2, {Episode(3, {})})}),
              (EpisodeChoice{2, 1})) << "a repeated number: the first of them";
}

} // namespace
} // namespace tessaro::title_page
