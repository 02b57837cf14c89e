/*
 * Checks texts and grid measures that are computed from plain numbers, with no model or view
 * behind them. Most tests run a table of cases through one or two functions and use SCOPED_TRACE
 * to name the failing input. The grid tests build a metrics object from a width and read columns
 * and sizes back from it.
 */
#include "history_tab_metrics.h"
#include "history_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace tessaro;

TEST(HistoryTexts, PercentRoundsHalvesUpAndShowsOnlyAboveZero)
{
    struct Case {
        double progress;
        const char16_t *text;
    };
    // The fraction is limited to 0..1 and then rounded as a percentage: 0.125 is 12.5 and gives
    // 13, 0.004 is 0.4 and gives 0, which shows as no text. NaN also gives no text.
    const std::vector<Case> cases = {
        {0.004, u""}, {0.005, u"1٪"}, {0.4, u"40٪"}, {0.125, u"13٪"}, {1.7, u"100٪"}, {-0.2, u""},
        {std::numeric_limits<double>::quiet_NaN(), u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(history::percentText(c.progress), QString::fromUtf16(c.text));
    }
    EXPECT_EQ(history::watchedFraction(1.7), 1.0) << "a full bar";
    EXPECT_EQ(history::watchedFraction(-1), 0.0);
}

TEST(HistoryTexts, EpisodeLinesOfTheRowAndTheCard)
{
    struct Case {
        qint64 season;
        qint64 episode;
        const char16_t *subtitle;
        const char16_t *label;
    };
    // The subtitle needs just an episode number, so season 0 with episode 3 still prints both; the
    // label stays empty unless both are above zero.
    const std::vector<Case> cases = {
        {0, 0, u"ادامه تماشا", u""},
        {2, 5, u"فصل 2 · قسمت 5", u"فصل 2 • قسمت 5"},
        {0, 3, u"فصل 0 · قسمت 3", u""},
        {3, 0, u"ادامه تماشا", u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.season << ":" << c.episode);
        EXPECT_EQ(history::rowSubtitle(c.season, c.episode), QString::fromUtf16(c.subtitle));
        EXPECT_EQ(history::episodeLabel(c.season, c.episode), QString::fromUtf16(c.label));
    }
}

TEST(HistoryTexts, RemovalQuestionKeepsTheTitleAsItIs)
{
    // A title that holds %1 must come through unchanged. Chained QString::arg() calls would put
    // the season into the title's own marker.
    EXPECT_EQ(history::deleteQuestion(QStringLiteral("Dark %1"), 2, 3),
              QStringLiteral("«Dark %1» — فصل 2 قسمت 3 از ادامه تماشا حذف شود؟"));
    EXPECT_EQ(history::deleteQuestion(QStringLiteral("فیلم"), 0, 0), QStringLiteral("«فیلم» از ادامه تماشا حذف شود؟"));
}

TEST(HistoryGrid, ColumnsAndCardSizeFollowTheWidth)
{
    struct Case {
        double width;
        int columns;
        double cardWidth;
    };
    // 56 comes off the width and 16 goes between cards: 900 leaves 844, less one gap is 828, so
    // two cards of 414. From 2600 to 4000 the count stays at 8 and the cards grow from 304 to 479.
    const std::vector<Case> cases = {
        {900, 2, 414}, {1200, 3, (1144 - 32) / 3.0}, {2600, 8, (2544 - 112) / 8.0}, {4000, 8, (3944 - 112) / 8.0},
        {300, 1, 244}, {656, 2, 292},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        const HistoryGridMetrics metrics = HistoryGridMetrics::from(c.width);
        EXPECT_EQ(metrics.columns(), c.columns);
        EXPECT_DOUBLE_EQ(metrics.cardWidth(), c.cardWidth);
        EXPECT_DOUBLE_EQ(metrics.cardHeight(), 164 * c.cardWidth / 283);
    }
    EXPECT_NEAR(HistoryGridMetrics::from(900).cardHeight(), 239.9, 0.05);
}

TEST(WatchlistGrid, CellsOfAtMost190PlusTheGap)
{
    // A column takes up to 190 plus a gap of 12, rounded up: 944 / 202 is 4.67, so 5 columns, and
    // (944 - 4 * 12) / 5 is 179.2. Width 0 still gives one column.
    const WatchlistGridMetrics metrics = WatchlistGridMetrics::from(944);
    EXPECT_EQ(metrics.columns(), 5);
    EXPECT_DOUBLE_EQ(metrics.cellWidth(), 179.2);
    EXPECT_DOUBLE_EQ(metrics.cellHeight(), 309.12);
    EXPECT_EQ(WatchlistGridMetrics::from(202).columns(), 1);
    EXPECT_EQ(WatchlistGridMetrics::from(203).columns(), 2);
    EXPECT_EQ(WatchlistGridMetrics::from(0).columns(), 1);
}

} // namespace
