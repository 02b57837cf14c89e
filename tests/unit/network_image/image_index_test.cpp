/*
 * Checks that an ImageIndex keeps the same entries, in order of use, in memory and in its SQLite
 * file. The tests change an index opened through the fixture, destroy it, then open another on the
 * same path and compare listings. The first index has to be gone before the second opens, because
 * closing is what waits for its changes to be written. A ScriptedDatabase put in front of the real
 * one holds writes back or refuses those for one URL, which shows where memory and file may part.
 */
#include "core/widgets/network_image/image_index.h"
#include "platform/linux/sqlite_database.h"
#include "scripted_database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tessaro;
using tessaro::testing::ScriptedDatabase;

// The name alone decides the URL, so entryOf("a", 0).url finds the entry that was put as
// entryOf("a", 100).
ImageIndexEntry entryOf(const char *name, qint64 byteCount)
{
    return {QStringLiteral("https://images.example/%1.jpg").arg(QLatin1String(name)), QString::fromLatin1(name), byteCount,
            QByteArray(name).repeated(4)};
}

// Every entry, the most recently used first, as "name bytes".
std::vector<std::string> listingOf(const ImageIndex &index)
{
    std::vector<std::string> listing;
    // No entry used here fits a budget of 0, so this gives back the whole index.
    for (const ImageIndexEntry &entry : index.beyondBudget(0))
        listing.push_back(QStringLiteral("%1 %2").arg(entry.fileName).arg(entry.byteCount).toStdString());
    return listing;
}

class ImageIndexTest : public ::testing::Test {
protected:
    std::unique_ptr<ImageIndex> open(platform::Database &through)
    {
        // The path is the same on each call, so an index opened later reads what an earlier one
        // wrote.
        return std::make_unique<ImageIndex>(through, folder.filePath(QStringLiteral("index.sqlite")));
    }
    // What the file holds, as the next start reads it.
    std::vector<std::string> listingInTheFile() { return listingOf(*open(database)); }

    QTemporaryDir folder;
    platform::SqliteDatabase database;
};

TEST_F(ImageIndexTest, ChangesReachTheFileInTheirOrder)
{
    std::unique_ptr<ImageIndex> index = open(database);
    index->put(entryOf("a", 100));
    index->put(entryOf("b", 200));
    index->put(entryOf("c", 300));
    // After three puts the order is c, b, a. This makes it a, c, b, the second put of b makes it
    // b, a, c, and removing c leaves b 250 and a 100, 350 bytes in all.
    index->touch(entryOf("a", 0).url);
    index->put(entryOf("b", 250));
    index->remove(entryOf("c", 0).url);
    // Touching or removing a URL that was never put must neither fail nor add an entry.
    index->touch(entryOf("never", 0).url);
    index->remove(entryOf("never", 0).url);

    const std::vector<std::string> expected = {"b 250", "a 100"};
    EXPECT_EQ(listingOf(*index), expected);
    EXPECT_EQ(index->totalBytes(), 350);
    // Counted from the most recent, b takes 250 of the 300 bytes and a would bring the sum to 350,
    // so a alone is beyond the budget.
    ASSERT_EQ(index->beyondBudget(300).size(), 1u);
    EXPECT_EQ(index->beyondBudget(300).front().fileName, QStringLiteral("a"));
    EXPECT_EQ(index->find(entryOf("b", 0).url)->sha256Hex, "bbbb");
    EXPECT_FALSE(index->find(entryOf("c", 0).url));
    index.reset();
    index = open(database);
    EXPECT_EQ(listingOf(*index), expected);
    EXPECT_EQ(index->totalBytes(), 350);
    // Uses go on from where the file's left off.
    index->touch(entryOf("a", 0).url);
    index.reset();
    EXPECT_EQ(listingInTheFile(), std::vector<std::string>({"a 100", "b 250"}));
}

TEST_F(ImageIndexTest, ClosingWaitsForEveryChangeGiven)
{
    ScriptedDatabase held(database);
    std::unique_ptr<ImageIndex> index = open(held);
    held.holdOtherThreads();
    std::vector<std::string> expected;
    for (int n = 0; n < 100; ++n) {
        const QByteArray name = QByteArray::number(n);
        // The puts pile up here while the writing is held.
        index->put(entryOf(name.constData(), n + 1));
        expected.insert(expected.begin(), name.toStdString() + ' ' + std::to_string(n + 1));
    }
    // Let go just before closing, so that most of the work is still to be done when the index is
    // destroyed.
    held.letGo();
    index.reset();
    EXPECT_EQ(listingInTheFile(), expected);
}

struct Refusal {
    const char *name;
    // Whether "x" is listed before, as the oldest entry.
    bool listed;
    std::function<void(ImageIndex &)> change;
    std::vector<std::string> inMemory;
    std::vector<std::string> inTheFile;
    friend void PrintTo(const Refusal &refusal, std::ostream *out) { *out << refusal.name; }
};

class RefusedChangeTest : public ImageIndexTest, public ::testing::WithParamInterface<Refusal> {};

// This run keeps answering as it was told, the changes after the refused one still reach the file, and
// what the file holds is what the next start then reads.
TEST_P(RefusedChangeTest, IsLostToTheFileOnly)
{
    const Refusal &refusal = GetParam();
    {
        // This scope closes the first index, so its entries are in the file before the refusing
        // one reads it.
        const std::unique_ptr<ImageIndex> before = open(database);
        if (refusal.listed)
            before->put(entryOf("x", 100));
        before->put(entryOf("a", 10));
        before->put(entryOf("b", 20));
    }
    ScriptedDatabase refusing(database);
    refusing.refuse(entryOf("x", 0).url);
    std::unique_ptr<ImageIndex> index = open(refusing);
    refusal.change(*index);
    index->put(entryOf("c", 30));
    EXPECT_EQ(listingOf(*index), refusal.inMemory);
    index.reset();

    index = open(database);
    EXPECT_EQ(listingOf(*index), refusal.inTheFile);
}

// In the Replace row memory moves x to 150 bytes above b, while the file keeps the old x 100 in
// the oldest place.
INSTANTIATE_TEST_SUITE_P(
    Changes, RefusedChangeTest,
    ::testing::Values(
        Refusal{"Put", false, [](ImageIndex &index) { EXPECT_TRUE(index.put(entryOf("x", 100))); },
                {"c 30", "x 100", "b 20", "a 10"}, {"c 30", "b 20", "a 10"}},
        Refusal{"Replace", true, [](ImageIndex &index) { index.put(entryOf("x", 150)); },
                {"c 30", "x 150", "b 20", "a 10"}, {"c 30", "b 20", "a 10", "x 100"}},
        Refusal{"Touch", true, [](ImageIndex &index) { index.touch(entryOf("x", 0).url); },
                {"c 30", "x 100", "b 20", "a 10"}, {"c 30", "b 20", "a 10", "x 100"}},
        Refusal{"Remove", true, [](ImageIndex &index) { index.remove(entryOf("x", 0).url); },
                {"c 30", "b 20", "a 10"}, {"c 30", "b 20", "a 10", "x 100"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
