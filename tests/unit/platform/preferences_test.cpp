/*
 * Checks that JsonFilePreferences keeps its values in a file across instances, and what it does
 * when that file is damaged or cannot be written. Most checks write through one instance and read
 * through a second one on the same path, so a value held only in memory would not pass.
 */
#include "platform/linux/json_file_preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tessaro::platform::JsonFilePreferences;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The config folder does not exist at first, so a store's first write has to create it.
    QString file() const { return dir.filePath(QStringLiteral("config/preferences.json")); }
};

TEST_F(PreferencesTest, KeysThatOtherStoresTreatSpeciallyStayApart)
{
    // Slashes, backslashes, the special characters of INI files, non-ASCII letters and the empty
    // key would be split, escaped or merged by some stores. Each value is the key's index, so two
    // keys that ended up as one would show a wrong number.
    const QStringList keys = {QStringLiteral("desktop_watch_history_a/b"), QStringLiteral("desktop_watch_history_a\\b"),
                              QStringLiteral("desktop_watch_history_a"),   QStringLiteral("group/key"),
                              QStringLiteral("#;=[x]"),                    QStringLiteral("desktop_watch_history_علی"),
                              QStringLiteral("")};
    {
        JsonFilePreferences preferences(file());
        for (int i = 0; i < keys.size(); ++i)
            ASSERT_TRUE(preferences.setString(keys[i], QString::number(i)));
    }
    JsonFilePreferences reopened(file());
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(reopened.string(keys[i]), QString::number(i)) << keys[i].toStdString();
    // "group/key" is one flat key and must not bring a "group" into being.
    EXPECT_FALSE(reopened.string(QStringLiteral("group")).has_value());
}

TEST_F(PreferencesTest, RemoveForgetsTheKeyAcrossRuns)
{
    {
        JsonFilePreferences preferences(file());
        preferences.setString(QStringLiteral("zelvano_download_directory"), QStringLiteral("/data/films"));
        preferences.setString(QStringLiteral("other"), QStringLiteral("kept"));
        ASSERT_TRUE(preferences.remove(QStringLiteral("zelvano_download_directory")));
    }
    JsonFilePreferences reopened(file());
    EXPECT_FALSE(reopened.string(QStringLiteral("zelvano_download_directory")).has_value());
    EXPECT_EQ(reopened.string(QStringLiteral("other")), QStringLiteral("kept"));
}

// Returns a marker for a file that cannot be opened, so a missing file is not mistaken for an
// empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A damaged file is kept aside before anything can overwrite it; the preferences start empty and the
// next write makes a new file beside it.
TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheDefaultsApply)
{
    // Three kinds of damage: JSON cut off in the middle, bytes that are not JSON, and valid JSON
    // whose top level is a list instead of an object.
    const QByteArray damages[] = {"{\"desktop_watch_history_u\": \"[1, 2", "\x89PNG\r\n\x1a\ngarbage", "[\"a\", \"x\"]"};
    const QString aside = file() + QStringLiteral(".unreadable");
    for (const QByteArray &damage : damages) {
        QDir().mkpath(dir.filePath(QStringLiteral("config")));
        QFile damaged(file());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(damage);
        damaged.close();

        JsonFilePreferences preferences(file());
        EXPECT_FALSE(preferences.string(QStringLiteral("desktop_watch_history_u")).has_value()) << damage.toStdString();
        // The damaged file is moved, not copied: its old place is empty before anything is
        // written.
        EXPECT_FALSE(QFile::exists(file())) << damage.toStdString();
        // From the second round on, a set-aside file from the round before is already there, and
        // the newer damage must replace it.
        EXPECT_EQ(contentOf(aside), damage);
        ASSERT_TRUE(preferences.setString(QStringLiteral("k"), QStringLiteral("v")));
        EXPECT_EQ(contentOf(aside), damage);
        EXPECT_EQ(JsonFilePreferences(file()).string(QStringLiteral("k")), QStringLiteral("v"));
        // The next round starts without a preferences file but with the set-aside copy still in
        // place.
        ASSERT_TRUE(QFile::remove(file()));
    }
}

TEST_F(PreferencesTest, FailedWriteReportsFalseAndKeepsTheOldValue)
{
    // A plain file where the folder should be makes every write fail.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    JsonFilePreferences preferences(dir.filePath(QStringLiteral("blocked/preferences.json")));
    EXPECT_FALSE(preferences.setString(QStringLiteral("k"), QStringLiteral("v")));
    // A value that could not be written must not linger in memory either, or this run would see a
    // setting that the next one lacks.
    EXPECT_FALSE(preferences.string(QStringLiteral("k")).has_value());
}

} // namespace
