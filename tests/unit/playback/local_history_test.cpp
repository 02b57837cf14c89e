/*
 * Tests the local watch history on its own and through saveProgress(): how its key follows from
 * the stored credentials, that users' lists stay apart in memory and in a reopened file, and how
 * overlapping saves settle. The key tests change the entries of m_store between operations,
 * because the list in use follows the credentials found there. The overlap tests run a second
 * repository over a store whose reads wait, and turn the event loop until both saves have ended.
 */
#include "unit/playback/parked_secure_store.h"
#include "unit/playback/playback_service_fixture.h"

#include "platform/linux/json_file_preferences.h"

#include <QCoreApplication>

#include <vector>

namespace tessaro::testing {
namespace {

struct KeyCase {
    const char *name;
    // nullopt means the entry is not written at all. That differs from a stored empty name, which
    // leaves the key without a suffix instead of giving "unknown".
    std::optional<QString> userId;
    std::optional<QString> username;
    QString expected;
};

TEST_F(PlaybackServiceTest, TheHistoryKeyIsTheUserIdElseTheNameElseUnknown)
{
    // The id is read as a decimal number and written back, so "0042" becomes 42 and " 7 " becomes
    // 7. Text that fails to parse that way, "0x10" included, falls through to the name, which
    // enters the key unchanged, separators and all.
    const std::vector<KeyCase> cases = {
        {"user id in decimal", QStringLiteral("0042"), QStringLiteral("ali"), QStringLiteral("desktop_watch_history_42")},
        {"user id with blanks", QStringLiteral(" 7 "), std::nullopt, QStringLiteral("desktop_watch_history_7")},
        {"user id that is no number", QStringLiteral("abc"), QStringLiteral("ali"), QStringLiteral("desktop_watch_history_ali")},
        {"hexadecimal is no user id", QStringLiteral("0x10"), QStringLiteral("ali"), QStringLiteral("desktop_watch_history_ali")},
        {"a name with separators", std::nullopt, QStringLiteral("a/b\\c"), QStringLiteral("desktop_watch_history_a/b\\c")},
        {"an empty name", std::nullopt, QString(), QStringLiteral("desktop_watch_history_")},
        {"nothing stored", std::nullopt, std::nullopt, QStringLiteral("desktop_watch_history_unknown")},
    };
    LocalWatchHistory history(*m_auth);
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Entries left from the previous case would hide the fallback being tested.
        m_store.entries.clear();
        if (c.userId)
            m_store.entries.insert(m_auth->accountName() + QStringLiteral("/lumora_user_id"), *c.userId);
        if (c.username)
            m_store.entries.insert(m_auth->accountName() + QStringLiteral("/lumora_username"), *c.username);
        EXPECT_EQ(await(history.key()), c.expected);
    }
}

TEST_F(PlaybackServiceTest, EachUserHasAListOfTheirOwn)
{
    answerJson("POST", "/lumora/v1/progress/save", 200, "{}");
    for (const char *name : {"a/b", "a", "a\\b"}) {
        m_store.entries.clear();
        storeSession(QString::fromLatin1(name), QStringLiteral("ap"));
        // The session is written with user id 1, which would put all three users under one key;
        // without it the name decides.
        m_store.entries.remove(m_auth->accountName() + QStringLiteral("/lumora_user_id"));
        await(m_playback->saveProgress(QString::fromLatin1(name), 0, 0, {}, {}, 1, 2));
    }
    // Read back only after all three saves, so a later save that overwrote an earlier user's list
    // would show.
    for (const char *name : {"a/b", "a", "a\\b"}) {
        const QStringList rows = storedRows(QStringLiteral("desktop_watch_history_") + QLatin1String(name));
        ASSERT_EQ(rows.size(), 1) << name;
        EXPECT_EQ(Json::parse(rows[0].toStdString())["post_id"], name);
    }
    // Exactly three keys: no save went to a shared or fallback list as well.
    EXPECT_EQ(m_preferences.values.size(), 3);
}

TEST_F(PlaybackServiceTest, NamesASettingsFileWouldSplitStayApartInThePreferencesFile)
{
    const QString file = m_dir.filePath(QStringLiteral("config/preferences.json"));
    // Slash and backslash separate groups in QSettings keys, and the last name is made of
    // characters with a meaning in INI files.
    const QStringList names = {QStringLiteral("a/b"), QStringLiteral("a"), QStringLiteral("a\\b"), QStringLiteral("[a];#=")};
    {
        // This object lives only in the inner block, so the rows checked below have to come from
        // the file and not from its memory.
        platform::JsonFilePreferences preferences(file);
        LocalWatchHistory history(*m_auth);
        history.usePreferences(preferences);
        for (const QString &name : names) {
            m_store.entries.clear();
            m_store.entries.insert(m_auth->accountName() + QStringLiteral("/lumora_username"), name);
            WatchProgress progress{name, 0, 0, QStringLiteral("t"), QString(), 1, 2};
            await(history.save(history.queue(), progress));
        }
    }
    platform::JsonFilePreferences reopened(file);
    LocalWatchHistory history(*m_auth);
    history.usePreferences(reopened);
    for (const QString &name : names) {
        m_store.entries.clear();
        m_store.entries.insert(m_auth->accountName() + QStringLiteral("/lumora_username"), name);
        const QList<Json> rows = await(history.rows());
        ASSERT_EQ(rows.size(), 1) << name.toStdString();
        EXPECT_EQ(rows[0]["post_id"], name.toStdString());
    }
}

// Overlapping saves against a credential store that answers the later save's reads first.
class OverlappingSavesTest : public PlaybackServiceTest {
protected:
    // Builds a parallel set of storage, client and repository over the parked store. It shares
    // m_preferences, so storedRows() sees what it saves.
    void SetUp() override
    {
        PlaybackServiceTest::SetUp();
        m_parkedAuth = std::make_unique<AuthStorage>(m_parked);
        m_parkedApi = std::make_unique<ApiClient>(*m_parkedAuth, baseUrl(), shortTiming());
        m_parkedRepository = std::make_unique<LumoraRepository>(*m_parkedApi, *m_parkedAuth, m_preferences);
        // Writes pass straight through the parked store, so this can be awaited without releasing
        // anything; a parked read would wait for releaseNewest().
        await(m_parkedAuth->saveSession(QStringLiteral("ap"), QStringLiteral("n"), 1, QStringLiteral("ali")));
        answerJson("POST", "/lumora/v1/progress/save", 200, "{}");
    }

    // QCoro tasks start eagerly: the save runs to its first wait as soon as this is called, so the
    // order of the calls is the order in which the saves begin.
    QCoro::Task<void> save(const char *id, qint64 episode, double positionMs)
    {
        return m_parkedRepository->saveProgress(QString::fromLatin1(id), 1, episode, QStringLiteral("t"), QString(),
                                                positionMs, 100000);
    }

    // Runs the loop until both saves ended, letting the newest waiting store read through each time.
    void runBoth(QCoro::Task<void> first, QCoro::Task<void> second)
    {
        int finished = 0;
        std::exception_ptr error;
        // The wrappers hold references to the two locals above, which is sound because the loop
        // does not leave before both have counted themselves finished.
        QCoro::Task<void> a = note(std::move(first), finished, error);
        QCoro::Task<void> b = note(std::move(second), finished, error);
        while (finished < 2) {
            // With reads 0 and 1 waiting, 1 goes first, which favours the later save. A false
            // result is ignored, since a save may be waiting for its HTTP reply, which the event
            // loop delivers.
            m_parked.releaseNewest();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // Rethrown only now, so that neither save is abandoned midway; if both failed, the last
        // one caught is reported.
        if (error)
            std::rethrow_exception(error);
    }

    [[nodiscard]] std::vector<Json> rows() const
    {
        std::vector<Json> decoded;
        for (const QString &text : storedRows(kHistoryKey))
            decoded.push_back(Json::parse(text.toStdString()));
        return decoded;
    }

private:
    // Counts the task as finished even when it throws; otherwise runBoth() would loop forever.
    static QCoro::Task<void> note(QCoro::Task<void> task, int &finished, std::exception_ptr &error)
    {
        try {
            co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        ++finished;
    }

protected:
    // The order matters: members are destroyed in reverse, so the repository goes before the
    // client, and the store that all of them rest on goes last.
    ParkedSecureStore m_parked;
    std::unique_ptr<AuthStorage> m_parkedAuth;
    std::unique_ptr<ApiClient> m_parkedApi;
    std::unique_ptr<LumoraRepository> m_parkedRepository;
};

TEST_F(OverlappingSavesTest, BothRowsStayAndTheLaterStandsInFront)
{
    QCoro::Task<void> first = save("512", 1, 10000);
    QCoro::Task<void> second = save("512", 2, 20000);
    runBoth(std::move(first), std::move(second));
    const std::vector<Json> stored = rows();
    ASSERT_EQ(stored.size(), 2u);
    // Episode 2 was saved second and its reads were released first, yet it must stand in front, as
    // the order of the calls decides.
    EXPECT_EQ(stored[0]["episode"], 2);
    EXPECT_EQ(stored[1]["episode"], 1);
    EXPECT_EQ(requests("POST", "/lumora/v1/progress/save").size(), 2u);
}

TEST_F(OverlappingSavesTest, TheLaterPositionOfOneEpisodeWins)
{
    QCoro::Task<void> first = save("512", 1, 10000);
    QCoro::Task<void> second = save("512", 1, 20000);
    runBoth(std::move(first), std::move(second));
    const std::vector<Json> stored = rows();
    // Both saves have the identity 512:1:1, so one row remains, and it holds 20000 rather than the
    // 10000 of the save that was held back longer.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["position"], 20000.0);
}

} // namespace
} // namespace tessaro::testing
