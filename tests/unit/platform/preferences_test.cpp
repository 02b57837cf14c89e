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
    QString file() const { return dir.filePath(QStringLiteral("config/preferences.json")); }
};

TEST_F(PreferencesTest, KeysThatOtherStoresTreatSpeciallyStayApart)
{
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

TEST_F(PreferencesTest, DamagedFileIsReadAsEmptyAndLeftUntilTheNextWrite)
{
    QDir().mkpath(dir.filePath(QStringLiteral("config")));
    QFile damaged(file());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"a\": \"x\", ");
    damaged.close();

    JsonFilePreferences preferences(file());
    EXPECT_FALSE(preferences.string(QStringLiteral("a")).has_value());
    QFile unchanged(file());
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), QByteArray("{\"a\": \"x\", "));
}

TEST_F(PreferencesTest, FailedWriteReportsFalseAndKeepsTheOldValue)
{
    // A plain file where the folder should be makes every write fail.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    JsonFilePreferences preferences(dir.filePath(QStringLiteral("blocked/preferences.json")));
    EXPECT_FALSE(preferences.setString(QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_FALSE(preferences.string(QStringLiteral("k")).has_value());
}

} // namespace
