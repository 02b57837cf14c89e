/*
 * Checks how the history model turns a new list of records into row signals. The fixture fills the
 * model with four records and listens to the row signals with spies; the tests then replace or
 * remove records and compare both the signal counts and the resulting identities. An identity is
 * written as id:season:episode, so two episodes of one title are different rows.
 */
#include "watch_history_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using namespace tessaro;

WatchHistoryItem entry(const char *id, qint64 season = 0, qint64 episode = 0, double progress = 0.5)
{
    return WatchHistoryItem({QString::fromLatin1(id), QStringLiteral("t"), QString(), progress, season, episode});
}

QStringList identities(const WatchHistoryModel &model)
{
    QStringList found;
    for (const WatchHistoryItem &record : model.records())
        found.append(record.identity());
    return found;
}

// A reload replaces the rows in place: a row that stays is never removed and inserted again, so the
// view keeps its delegate (and the focus in it).
class InPlaceReplace : public ::testing::Test {
protected:
    void SetUp() override { model.replace({entry("1"), entry("2", 1, 1), entry("2", 1, 2), entry("3")}); }

    // The model comes before the spies because they take its address when they are constructed.
    // They are already listening when SetUp() fills the model, so a test that counts insertions
    // has to clear that spy first.
    WatchHistoryModel model;
    QSignalSpy removed{&model, &QAbstractItemModel::rowsRemoved};
    QSignalSpy inserted{&model, &QAbstractItemModel::rowsInserted};
    QSignalSpy moved{&model, &QAbstractItemModel::rowsMoved};
    QSignalSpy changed{&model, &QAbstractItemModel::dataChanged};
    QSignalSpy reset{&model, &QAbstractItemModel::modelReset};
};

TEST_F(InPlaceReplace, TheSameRowsChangeNothing)
{
    removed.clear();
    inserted.clear();
    model.replace({entry("1"), entry("2", 1, 1), entry("2", 1, 2), entry("3")});
    // The moved, changed and reset spies were not cleared, so this also requires that the first
    // fill in SetUp() caused none of those signals.
    EXPECT_EQ(removed.count() + inserted.count() + moved.count() + changed.count() + reset.count(), 0);
}

TEST_F(InPlaceReplace, OnlyTheRowsThatDifferAreTouched)
{
    inserted.clear();
    // From 1, 2:1:1, 2:1:2, 3: 2:1:1 goes, 3 moves to the front, 4 comes in before 2:1:2, and 1
    // stays a row but gets new progress.
    model.replace({entry("3"), entry("1", 0, 0, 0.9), entry("4"), entry("2", 1, 2)});
    EXPECT_EQ(identities(model), (QStringList{"3:0:0", "1:0:0", "4:0:0", "2:1:2"}));
    EXPECT_EQ(removed.count(), 1) << "2:1:1 only";
    EXPECT_EQ(inserted.count(), 1) << "4 only";
    EXPECT_EQ(moved.count(), 1) << "3 to the front";
    ASSERT_EQ(changed.count(), 1) << "1's progress";
    EXPECT_EQ(model.data(model.index(1), WatchHistoryModel::FractionRole).toDouble(), 0.9);
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(InPlaceReplace, RemovingOneEpisodeOrTheWholeTitle)
{
    model.removeMatching(QStringLiteral("2"), std::make_pair(qint64(1), qint64(2)));
    EXPECT_EQ(identities(model), (QStringList{"1:0:0", "2:1:1", "3:0:0"}));
    model.replace({entry("1"), entry("2", 1, 1), entry("2", 1, 2), entry("3")});
    // Without a season and episode pair, the rows of title 2 all go, whatever their episode.
    model.removeMatching(QStringLiteral("2"), std::nullopt);
    EXPECT_EQ(identities(model), (QStringList{"1:0:0", "3:0:0"}));
}

TEST_F(InPlaceReplace, ALaterCopyOfAKeyStaysAsItsOwnRow)
{
    // Both records have the key 1:0:0, so a key must not be taken as unique among the rows.
    model.replace({entry("1"), entry("1")});
    EXPECT_EQ(identities(model), (QStringList{"1:0:0", "1:0:0"}));
    model.replace({});
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
