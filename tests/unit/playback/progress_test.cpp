/*
 * Checks how playback progress is saved and read back, with scripted service replies and a
 * preferences store held in memory. A save updates the history list in the store and posts the
 * position to the service; a resume only asks the service. Both need a session, so tests that
 * expect any effect call storeSession first and script the reply before the awaited call. Rows and
 * requests are then read back and compared.
 */
#include "unit/playback/playback_service_fixture.h"

#include <vector>

namespace tessaro::testing {
namespace {

const char kSave[] = "/lumora/v1/progress/save";
const char kResume[] = "/lumora/v1/progress/resume";

class ProgressTest : public PlaybackServiceTest {
protected:
    void save(const char *id, qint64 season, qint64 episode, double positionMs, double durationMs)
    {
        // Title and thumbnail are fixed, so that tests vary only the identity and the times. The
        // call is awaited, so the stored list and the sent request can be inspected right after
        // it.
        await(m_playback->saveProgress(QString::fromLatin1(id), season, episode, QStringLiteral("عنوان"),
                                       QStringLiteral("https://i.test/p.jpg"), positionMs, durationMs));
    }
    // "post_id:season:episode" of each stored row, newest first.
    [[nodiscard]] QStringList storedIdentities() const
    {
        QStringList identities;
        for (const QString &text : storedRows(kHistoryKey)) {
            // Each stored entry is itself a JSON text inside the list, so it is parsed one by one;
            // an entry that is no JSON would throw here and fail the test.
            const Json row = Json::parse(text.toStdString());
            identities.append(QString::fromStdString(row["post_id"].get<std::string>()) + u':'
                              + QString::number(row["season"].get<qint64>()) + u':'
                              + QString::number(row["episode"].get<qint64>()));
        }
        return identities;
    }
};

TEST_F(ProgressTest, WithoutASessionNothingIsWrittenOrSent)
{
    save("512", 1, 2, 30000, 60000);
    EXPECT_TRUE(m_preferences.values.isEmpty());
    EXPECT_TRUE(requests("POST", kSave).empty());
    // Without a session the answer is position 0, given without asking the service.
    EXPECT_EQ(await(m_playback->resumePosition(QStringLiteral("512"), 1, 2)), 0);
    EXPECT_TRUE(requests("GET", kResume).empty());
}

TEST_F(ProgressTest, TheLocalRowThenTheServiceWithFloatsKept)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    answerJson("POST", kSave, 200, R"({"success": true})");
    save("512", 1, 2, 30000, 20000);
    // 30000 of 20000 would be a progress of 1.5, but the stored fraction stops at 1.0. The row is
    // compared as text, so the key order and the ".0" of the floats count as well; the duration is
    // not part of the row.
    EXPECT_EQ(storedRows(kHistoryKey),
              QStringList{QStringLiteral(R"({"post_id":"512","season":1,"episode":2,"title":"عنوان",)"
                                         R"("thumbnail":"https://i.test/p.jpg","progress":1.0,"position":30000.0})")});
    const std::vector<Json> sent = requests("POST", kSave);
    ASSERT_EQ(sent.size(), 1u);
    // The id made of digits goes out as the number 512, while the local row keeps it as text.
    EXPECT_EQ(sent[0]["body"], R"({"post_id":512,"season":1,"episode":2,"position":30000.0,"duration":20000.0})");
    // The Base64 form of "ali:ap", the two values given to storeSession.
    EXPECT_EQ(sent[0]["headers"]["Authorization"], "Basic YWxpOmFw");

    // A text id stays text; no duration means no local row, but the service still hears of it; its
    // failure reaches nobody.
    clearScripts();
    answerJson("POST", kSave, 500, R"({"code": "down"})");
    save("tt12", 0, 0, 1500.5, 0);
    EXPECT_EQ(storedRows(kHistoryKey).size(), 1);
    EXPECT_EQ(requests("POST", kSave).back()["body"], R"({"post_id":"tt12","season":0,"episode":0,"position":1500.5,"duration":0.0})");
}

TEST_F(ProgressTest, OneRowPerEpisodeNewestFirstAtMostAHundred)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    answerJson("POST", kSave, 200, "{}");
    // Rows other sources wrote count by the same identity: the id as text, season and episode as numbers.
    storeRows(kHistoryKey, {R"({"post_id": 512, "season": 1.0, "episode": 2, "title": "old"})", "not json", "[1]", "{}",
                            R"({"post_id": "512", "season": 1, "episode": 3})"});
    // The save recognises the numeric id and the season 1.0 as 512:1:2 and replaces that row. The
    // row of episode 3 stays, behind the new one.
    save("512", 1, 2, 1000, 10000);
    EXPECT_EQ(storedIdentities(), (QStringList{"512:1:2", "512:1:3"})) << "the old row of 512:1:2 and the junk are gone";
    // Saving a known episode moves its row to the front without adding one: after this save
    // episode 3 leads, after the next one episode 2 does again.
    save("512", 1, 3, 2000, 10000);
    save("512", 1, 2, 3000, 10000);
    EXPECT_EQ(storedIdentities(), (QStringList{"512:1:2", "512:1:3"}));
    // The front row comes from the latest save, so its position is 3000 and not the 1000 of the
    // first.
    EXPECT_EQ(Json::parse(storedRows(kHistoryKey)[0].toStdString())["position"], 3000.0);

    // With the two rows of 512 this makes 103 identities. The limit of 100 drops the oldest three,
    // both rows of 512 and 900:1:1, which leaves episodes 101 down to 2.
    for (int episode = 1; episode <= 101; ++episode)
        save("900", 1, episode, 5, 10);
    const QStringList identities = storedIdentities();
    ASSERT_EQ(identities.size(), 100);
    EXPECT_EQ(identities.first(), QStringLiteral("900:1:101"));
    EXPECT_EQ(identities.last(), QStringLiteral("900:1:2"));
}

TEST_F(ProgressTest, AStoredValueThatIsNoListOfTextsIsReadAsEmpty)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    answerJson("POST", kSave, 200, "{}");
    // An object, a list holding a number and a text that is no JSON: after each, the save starts
    // from an empty list and stores its own row alone.
    for (const char *stored : {"{\"post_id\": \"1\"}", "[\"{}\", 5]", "garbage"}) {
        m_preferences.values.insert(kHistoryKey, QString::fromLatin1(stored));
        save("7", 0, 0, 1, 2);
        EXPECT_EQ(storedIdentities(), QStringList{"7:0:0"}) << stored;
    }
    // A store that refuses the write keeps the old list, and the save does not fail.
    m_preferences.failWrites = true;
    save("8", 0, 0, 1, 2);
    EXPECT_EQ(storedIdentities(), QStringList{"7:0:0"});
    // Three saves in the loop and the one whose local write failed: the service is told even when
    // the store refuses.
    EXPECT_EQ(requests("POST", kSave).size(), 4u);
}

struct ResumeCase {
    const char *name;
    int status;
    // The scripted reply: "body" holds parsed JSON, "body_text" raw text, which is how an empty
    // reply can be expressed.
    Json reply;
    qint64 expected;
};

TEST_F(ProgressTest, ResumeReadsTheRoundedPosition)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    // The position in data wins over the one at the top, so the first case gives 90000 and not 1;
    // a null data falls back to the top. Numbers are rounded, 90000.5 to 90001. A text counts only
    // when it is a whole number after trimming: " 120 " gives 120, "90000.5" gives 0. An empty
    // reply and a failed status give 0 as well.
    const std::vector<ResumeCase> cases = {
        {"a fraction in data", 200, Json{{"body", Json::parse(R"({"data": {"position": 90000.4}, "position": 1})")}}, 90000},
        {"a half goes away from zero", 200, Json{{"body", Json::parse(R"({"data": {"position": 90000.5}})")}}, 90001},
        {"an integer text at the top", 200, Json{{"body", Json::parse(R"({"data": null, "position": " 120 "})")}}, 120},
        {"a text with a fraction", 200, Json{{"body", Json::parse(R"({"position": "90000.5"})")}}, 0},
        {"no position", 200, Json{{"body", Json::parse(R"({"data": {}})")}}, 0},
        {"an empty reply", 200, Json{{"body_text", ""}}, 0},
        {"a failed request", 500, Json{{"body", Json::parse(R"({"position": 5})")}}, 0},
    };
    for (const ResumeCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        answer("GET", kResume, c.status, c.reply);
        EXPECT_EQ(await(m_playback->resumePosition(QStringLiteral("512"), 0, 0)), c.expected);
    }
    // A season and episode of 0 are still sent, not left out.
    EXPECT_EQ(requests("GET", kResume).back()["raw_query"], "post_id=512&season=0&episode=0");

    // A successful reply of the wrong shape throws, unlike a failed request, which reads as 0.
    // Callers of resumePosition have to expect both.
    for (const char *reply : {R"({"data": [1]})", R"([1])", R"("text")"}) {
        clearScripts();
        answerJson("GET", kResume, 200, reply);
        EXPECT_THROW(await(m_playback->resumePosition(QStringLiteral("x"), 1, 2)), json::JsonTypeError) << reply;
    }
    EXPECT_EQ(requests("GET", kResume).back()["raw_query"], "post_id=x&season=1&episode=2");
}

} // namespace
} // namespace tessaro::testing
