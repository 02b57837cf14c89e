/*
 * Tests the fake service at two levels: the Range header parser is called directly, and the binary
 * is run as a child process and questioned over HTTP. Most process tests share one server whose
 * fixtures and media are written once. Before each of them a control request clears scripts and
 * log, since many tests count log entries. A typical test installs a script rule, sends requests
 * and then reads the log to see what the server received. The start-up tests run their own
 * process, because their script must be given on the command line.
 */
#include "byte_range.h"
#include "fake_process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

namespace {

using tessaro::fake::answerRange;
using tessaro::fake::RangeAnswer;

// ---------------------------------------------------------------------------------------------
// Range header reading, without a server.

struct RangeCase
{
    const char *header;
    qint64 size;
    RangeAnswer::Kind kind;
    // Both ends are inclusive and are compared for Part alone; the other kinds carry 0 and -1 as
    // fillers.
    qint64 first;
    qint64 last;
};

TEST(ByteRange, AnswersEachHeaderForm)
{
    // An end past the file is pulled back to the last byte, so 95-2000 of 100 gives 95 to 99. A
    // suffix counts from the end: -5 gives 95 to 99, and -500 gives the whole file as a part. A
    // start at or past the size, a suffix of zero and an empty file cannot be satisfied. A header
    // that is malformed, has several ranges or names another unit is ignored and the whole file is
    // sent. The unit may be in any case, but no blanks may surround the equals sign.
    const std::vector<RangeCase> cases = {
        {"bytes=0-9", 100, RangeAnswer::Part, 0, 9},
        {"bytes=90-", 100, RangeAnswer::Part, 90, 99},
        {"bytes=-5", 100, RangeAnswer::Part, 95, 99},
        {"bytes=-500", 100, RangeAnswer::Part, 0, 99},
        {"bytes=95-2000", 100, RangeAnswer::Part, 95, 99},
        {"BYTES = 3-4", 100, RangeAnswer::Whole, 0, -1},
        {"Bytes=3-4", 100, RangeAnswer::Part, 3, 4},
        {"bytes=100-", 100, RangeAnswer::Unsatisfiable, 0, -1},
        {"bytes=-0", 100, RangeAnswer::Unsatisfiable, 0, -1},
        {"bytes=0-", 0, RangeAnswer::Unsatisfiable, 0, -1},
        {"bytes=5-3", 100, RangeAnswer::Whole, 0, -1},
        {"bytes=0-1,5-6", 100, RangeAnswer::Whole, 0, -1},
        {"items=0-9", 100, RangeAnswer::Whole, 0, -1},
        {"bytes=a-9", 100, RangeAnswer::Whole, 0, -1},
        {"bytes=+1-9", 100, RangeAnswer::Whole, 0, -1},
    };
    for (const RangeCase &c : cases) {
        const RangeAnswer answer = answerRange(c.header, c.size);
        EXPECT_EQ(answer.kind, c.kind) << c.header;
        if (c.kind == RangeAnswer::Part) {
            EXPECT_EQ(answer.first, c.first) << c.header;
            EXPECT_EQ(answer.last, c.last) << c.header;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The binary, run as a child process against fixtures written here.

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed assertion leaves this helper alone; the caller goes on, with the failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray mediaBytes(int size = 1000)
{
    QByteArray bytes;
    // The pattern repeats after 251 bytes, a prime. Blocks whose size is a power of two are
    // therefore never a multiple of it, so a lost, repeated or swapped block changes the bytes
    // that are compared.
    for (int i = 0; i < size; ++i)
        bytes.append(char(i % 251));
    return bytes;
}

QJsonValue jsonOf(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // A body that is not JSON gives an empty object, so looking up a key yields an empty value and
    // the test fails on the comparison.
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QString codeOf(const Fetched &fetched)
{
    return jsonOf(fetched.body)[QStringLiteral("code")].toString();
}

// The two "single" routes differ just in their query, once as a number and once as text, and both
// must match the text in the URL. The last three routes are broken on purpose: torn JSON, an
// absent file and a status given as text.
const char kRoutes[] = R"([
  {"path": "/wp-json/site/v1/route/homePage", "body_file": "home.json"},
  {"path": "/wp-json/site/v1/route/single", "query": {"post_id": 101}, "body": {"post_id": 101, "title": "first"}},
  {"path": "/wp-json/site/v1/route/single", "query": {"post_id": "102"}, "body": {"post_id": 102, "title": "second"}},
  {"method": "POST", "path": "/wp-json/lumora/v1/auth/login", "status": 403,
   "headers": {"X-Fixture": "login"}, "body": {"code": "denied"}},
  {"path": "/wp-json/lumora/v1/account/*", "body_text": "{\"any\": true}"},
  {"path": "/wp-json/broken", "body_file": "broken.json"},
  {"path": "/wp-json/missing", "body_file": "no-such-file.json"},
  {"path": "/wp-json/bad-status", "status": "200", "body": {}}
])";

// Several times what the service reads and queues at once, and not a whole number of its chunks.
constexpr int kBigFileBytes = 3 * 1024 * 1024 + 7;

// The child process, its folder and the network manager are static, so they are made once for the
// suite. The tests share them and must not rely on rules or log entries from one another.
class FakeServiceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        const QString fixtures = dir_->filePath(QStringLiteral("fixtures"));
        writeFile(fixtures + QStringLiteral("/routes.json"), kRoutes);
        // The placeholder stands for the server's address, which is not known until the child has
        // started and picked its port.
        writeFile(fixtures + QStringLiteral("/home.json"),
                  R"({"home_widgets": [], "poster": "{{base_url}}/media/images/p.png"})");
        writeFile(fixtures + QStringLiteral("/broken.json"), R"({"home_widgets": [)");
        const QString media = dir_->filePath(QStringLiteral("media"));
        writeFile(media + QStringLiteral("/clip.mp4"), mediaBytes());
        writeFile(media + QStringLiteral("/big.bin"), mediaBytes(kBigFileBytes));
        writeFile(media + QStringLiteral("/images/p.png"), QByteArray("not really a picture"));
        // Lies beside the media folder, not in it, so that the path test has a real file that must
        // not be reachable.
        writeFile(dir_->filePath(QStringLiteral("secret.txt")), QByteArray("outside"));
        logPath_ = dir_->filePath(QStringLiteral("requests.jsonl"));

        process_ = std::make_unique<FakeProcess>();
        QString error;
        // The result is stored here and asserted in SetUp(), so each test of the suite reports why
        // the server did not start.
        started_ = process_->start({QStringLiteral("--fixtures"), fixtures, QStringLiteral("--media"), media,
                                    QStringLiteral("--request-log"), logPath_},
                                   &error);
        startError_ = error;
        manager_ = std::make_unique<QNetworkAccessManager>();
    }

    static void TearDownTestSuite()
    {
        // Connections close before the server is stopped, and the folder goes last because the
        // server's log file lies in it.
        manager_.reset();
        process_.reset();
        dir_.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(started_) << startError_.toStdString();
        // Removes the rules and log entries of the test before, which would otherwise change
        // answers and counts.
        ASSERT_EQ(control("/__control/reset").status, 200);
    }

    static QString url(const QString &path) { return process_->baseUrl() + path; }
    static Fetched get(const QString &path, FetchOptions options = {}) { return fetch(*manager_, url(path), options); }
    static Fetched control(const QString &path, const QByteArray &body = {})
    {
        return fetch(*manager_, url(path), {.verb = "POST", .body = body, .headers = {{"Content-Type", "application/json"}}});
    }
    static Fetched script(const QByteArray &rules) { return control(QStringLiteral("/__control/script"), rules); }
    // The path may end in a star to match whatever follows. Asking for the log adds no entry to
    // it, so the counts hold just the test's own requests.
    static QJsonArray logged(const QString &path)
    {
        return jsonOf(get(QStringLiteral("/__control/requests?path=") + path).body).toArray();
    }

    static inline std::unique_ptr<QTemporaryDir> dir_;
    static inline std::unique_ptr<FakeProcess> process_;
    static inline std::unique_ptr<QNetworkAccessManager> manager_;
    static inline QString logPath_;
    static inline bool started_ = false;
    static inline QString startError_;
};

struct RouteCase
{
    const char *verb;
    const char *path;
    int status;
    const char *expected; // a text the body holds
};

TEST_F(FakeServiceTest, FixtureRoutesAnswerByMethodPathAndQuery)
{
    // Further query parameters do not prevent a match, so lang=fa is accepted, but a required one
    // that is absent or different does. A route without a method answers GET and refuses POST. The
    // star stands after a slash: "account/lists/7" matches and "accountant" does not.
    const std::vector<RouteCase> cases = {
        {"GET", "/wp-json/site/v1/route/single?post_id=101", 200, "\"title\":\"first\""},
        {"GET", "/wp-json/site/v1/route/single?post_id=102", 200, "\"title\":\"second\""},
        {"GET", "/wp-json/site/v1/route/single?lang=fa&post_id=102", 200, "\"title\":\"second\""},
        {"GET", "/wp-json/site/v1/route/single?post_id=103", 404, "rest_no_route"},
        {"GET", "/wp-json/site/v1/route/single", 404, "rest_no_route"},
        {"POST", "/wp-json/site/v1/route/single?post_id=101", 404, "rest_no_route"},
        {"POST", "/wp-json/lumora/v1/auth/login", 403, "denied"},
        {"GET", "/wp-json/lumora/v1/auth/login", 404, "rest_no_route"},
        {"GET", "/wp-json/lumora/v1/account/lists/7", 200, "{\"any\": true}"},
        {"GET", "/wp-json/lumora/v1/accountant", 404, "rest_no_route"},
        {"GET", "/wp-json/no/such/route", 404, "rest_no_route"},
        {"GET", "/elsewhere", 404, "rest_no_route"},
    };
    for (const RouteCase &c : cases) {
        const Fetched fetched = get(QString::fromLatin1(c.path), {.verb = c.verb});
        EXPECT_EQ(fetched.status, c.status) << c.verb << ' ' << c.path;
        EXPECT_TRUE(fetched.body.contains(c.expected)) << c.verb << ' ' << c.path << ": " << fetched.body.toStdString();
        // Checked for the 404 answers too, which must be JSON like the others.
        EXPECT_TRUE(fetched.headers.value("content-type").startsWith("application/json")) << c.path;
    }
}

TEST_F(FakeServiceTest, BodyFileIsServedWithTheServiceAddressFilledIn)
{
    const Fetched home = get(QStringLiteral("/wp-json/site/v1/route/homePage"));
    ASSERT_EQ(home.status, 200);
    // The expected text holds the port of this run, so it proves that the placeholder was
    // replaced.
    EXPECT_EQ(jsonOf(home.body)[QStringLiteral("poster")].toString(), url(QStringLiteral("/media/images/p.png")));

    const Fetched login = get(QStringLiteral("/wp-json/lumora/v1/auth/login"), {.verb = "POST"});
    EXPECT_EQ(login.headers.value("x-fixture"), "login");
}

TEST_F(FakeServiceTest, MalformedFixtureAnswers500AndTheServiceGoesOn)
{
    // Beside each path stands the text that must appear on standard error: the file at fault, or
    // the field with the wrong type.
    const std::vector<std::pair<const char *, QByteArray>> cases = {
        {"/wp-json/broken", "broken.json"},
        {"/wp-json/missing", "no-such-file.json"},
        {"/wp-json/bad-status", "\"status\""},
    };
    for (const auto &[path, named] : cases) {
        const Fetched fetched = get(QString::fromLatin1(path));
        EXPECT_EQ(fetched.status, 500) << path;
        EXPECT_EQ(codeOf(fetched), QStringLiteral("fixture_error")) << path;
        EXPECT_TRUE(process_->waitForStderr(named)) << path;
    }
    EXPECT_TRUE(process_->running());
    // A good route still answers after three faulty ones, from the same process.
    EXPECT_EQ(get(QStringLiteral("/wp-json/site/v1/route/homePage")).status, 200);
}

TEST_F(FakeServiceTest, ScriptedStatusAppliesForTheGivenNumberOfRequests)
{
    // The rule covers two matching requests. The one for post_id 102 in between does not match and
    // must not use up a turn, so the answers for 101 are 503, 503 and then the fixture's 200.
    ASSERT_EQ(script(R"({"path": "/wp-json/site/v1/route/single", "query": {"post_id": "101"}, "action": "respond",
                         "status": 503, "body": {"code": "busy"}, "times": 2})")
                      .status,
              200);
    const QString path = QStringLiteral("/wp-json/site/v1/route/single?post_id=101");
    const Fetched first = get(path);
    EXPECT_EQ(first.status, 503);
    EXPECT_EQ(codeOf(first), QStringLiteral("busy"));
    EXPECT_EQ(get(QStringLiteral("/wp-json/site/v1/route/single?post_id=102")).status, 200) << "query does not match";
    EXPECT_EQ(get(path).status, 503);
    EXPECT_EQ(get(path).status, 200) << "the rule is used up";
}

TEST_F(FakeServiceTest, StatusOutsideQtsTableStillReachesTheClient)
{
    // The number must go through unchanged, although it is not a standard HTTP status.
    ASSERT_EQ(script(R"({"path": "/wp-json/site/v1/route/homePage", "action": "respond", "status": 520})").status, 200);
    EXPECT_EQ(get(QStringLiteral("/wp-json/site/v1/route/homePage")).status, 520);
}

TEST_F(FakeServiceTest, DelayedReplyComesAfterAnUndelayedOne)
{
    // The delayed request is sent first and must finish last. If the server slept while it waited,
    // the plain request would be held up as well.
    ASSERT_EQ(script(R"({"path": "/wp-json/site/v1/route/homePage", "action": "delay", "delay_ms": 400, "times": 1})").status, 200);
    QStringList finished;
    QEventLoop loop;
    auto send = [&](const QString &path, const QString &name) {
        QNetworkReply *reply = manager_->get(QNetworkRequest(QUrl(url(path))));
        // The reply and name are captured by value, since the parameters of send are gone when the
        // signal comes. The rest is captured by reference and stays alive because loop.exec()
        // below runs in the same scope.
        QObject::connect(reply, &QNetworkReply::finished, [&, reply, name] {
            EXPECT_EQ(reply->error(), QNetworkReply::NoError) << name.toStdString();
            finished.append(name);
            reply->deleteLater();
            if (finished.size() == 2)
                loop.quit();
        });
    };
    send(QStringLiteral("/wp-json/site/v1/route/homePage"), QStringLiteral("delayed"));
    send(QStringLiteral("/wp-json/site/v1/route/single?post_id=101"), QStringLiteral("plain"));
    loop.exec();
    EXPECT_EQ(finished, QStringList({QStringLiteral("plain"), QStringLiteral("delayed")}));
}

struct FaultCase
{
    const char *name;
    const char *rule;
    const char *path;
    // Short just for the stall: the server never answers there, so the client's own timeout has to
    // end the request, which Qt reports as a cancelled operation.
    int transferTimeoutMs;
    QNetworkReply::NetworkError error;
};

TEST_F(FakeServiceTest, ScriptedFaultsReachTheClientAsNetworkErrors)
{
    const std::vector<FaultCase> cases = {
        // Qt resends a request whose connection closed before any reply byte, so a drop that
        // should be seen must hold for every attempt.
        {"drop", R"({"path": "/wp-json/site/v1/route/homePage", "action": "drop"})",
         "/wp-json/site/v1/route/homePage", 10000, QNetworkReply::RemoteHostClosedError},
        {"stall", R"({"path": "/wp-json/site/v1/route/homePage", "action": "stall"})",
         "/wp-json/site/v1/route/homePage", 300, QNetworkReply::OperationCanceledError},
        {"cut", R"({"path": "/media/clip.mp4", "action": "cut", "bytes": 100})", "/media/clip.mp4", 10000,
         QNetworkReply::RemoteHostClosedError},
    };
    for (const FaultCase &c : cases) {
        // These rules have no "times" and stay in force until a reset, so the rule of the case
        // before must be cleared first.
        ASSERT_EQ(control(QStringLiteral("/__control/reset")).status, 200);
        ASSERT_EQ(script(c.rule).status, 200) << c.name;
        const Fetched fetched = get(QString::fromLatin1(c.path), {.transferTimeoutMs = c.transferTimeoutMs});
        EXPECT_EQ(fetched.error, c.error) << c.name;
        // The log shows that the request did reach the server and which action was applied, so an
        // unrelated network error does not pass as the scripted one.
        const QJsonArray entries = logged(QString::fromLatin1(c.path));
        ASSERT_FALSE(entries.isEmpty()) << c.name;
        // The last entry is taken because Qt may have sent the dropped request more than once.
        EXPECT_EQ(entries.last()[QStringLiteral("script")].toString(), QString::fromLatin1(c.name));
    }
    ASSERT_EQ(control(QStringLiteral("/__control/reset")).status, 200);
    EXPECT_EQ(get(QStringLiteral("/wp-json/site/v1/route/homePage")).status, 200);
}

// A hold that ends: the client waits through the silence and gets the whole body on the same connection.
TEST_F(FakeServiceTest, AHoldWithAResumeSendsTheRestAfterTheSilence)
{
    // Read before the rule is set, so that it is an undisturbed copy to compare with.
    const QByteArray whole = get(QStringLiteral("/media/clip.mp4")).body;
    ASSERT_EQ(whole.size(), 1000);
    // 300 bytes go out, then nothing for 400 ms, then the remaining 700.
    ASSERT_EQ(script(R"({"path": "/media/clip.mp4", "action": "hold", "bytes": 300, "resume_ms": 400})").status, 200);
    QElapsedTimer clock;
    clock.start();
    // The timeout is far longer than the silence, so the client does not give up during the pause.
    const Fetched fetched = get(QStringLiteral("/media/clip.mp4"), {.transferTimeoutMs = 5000});
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_EQ(fetched.status, 200);
    EXPECT_TRUE(fetched.body == whole) << fetched.body.size() << " bytes of " << whole.size();
    // Resuming makes no sense after a cut, which closes the connection, so the rule is refused.
    EXPECT_EQ(script(R"({"path": "/media/clip.mp4", "action": "cut", "bytes": 10, "resume_ms": 400})").status, 400);
}

TEST_F(FakeServiceTest, BadScriptIsRefusedWhole)
{
    // The first rule is valid and the second has an unknown action. The list must stay empty
    // afterwards, which shows that the rules are checked before any is installed.
    const Fetched refused = script(R"([{"path": "/wp-json/a", "action": "drop"}, {"path": "/wp-json/b", "action": "explode"}])");
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(codeOf(refused), QStringLiteral("bad_script"));
    EXPECT_EQ(script("not json").status, 400);
    const QJsonArray rules = jsonOf(get(QStringLiteral("/__control/script")).body)[QStringLiteral("rules")].toArray();
    EXPECT_TRUE(rules.isEmpty());
}

struct MediaCase
{
    // Null sends no Range header at all.
    const char *range;
    int status;
    // The expected body is the slice of the file from first, length bytes long. It is not an
    // inclusive end as in the header.
    qint64 first;
    qint64 length;
    // Null means that the header must be absent, because a missing header and a null array both
    // compare as empty.
    const char *contentRange;
};

// Fetches the file at `path`, whose bytes are `bytes`, once per case, and checks each answer; `type` is
// the Content-Type of the answers with a body.
void expectMediaAnswers(Fetched (*get)(const QString &, FetchOptions), const QString &path, const QByteArray &bytes,
                        const char *type, const std::vector<MediaCase> &cases)
{
    for (const MediaCase &c : cases) {
        // Naming an encoding stops Qt from asking for compression and unpacking the reply by
        // itself, so the body size can be compared with Content-Length.
        FetchOptions options{.headers = {{"Accept-Encoding", "identity"}}};
        if (c.range)
            options.headers.append({QByteArray("Range"), QByteArray(c.range)});
        const Fetched fetched = get(path, options);
        const char *label = c.range ? c.range : "no range";
        EXPECT_EQ(fetched.status, c.status) << label;
        EXPECT_EQ(fetched.body.size(), c.length) << label;
        // Compared inside EXPECT_TRUE so that a failure prints this short text and not megabytes
        // of bytes.
        EXPECT_TRUE(fetched.body == bytes.mid(c.first, c.length)) << label << ": the bytes differ";
        EXPECT_EQ(fetched.headers.value("content-range"), QByteArray(c.contentRange)) << label;
        EXPECT_EQ(fetched.headers.value("content-length"), QByteArray::number(c.length)) << label;
        if (c.status != 416) {
            EXPECT_EQ(fetched.headers.value("content-type"), type) << label;
        }
    }
}

TEST_F(FakeServiceTest, MediaFilesAnswerRangedRequests)
{
    // In a file of 1000 bytes the last index is 999. The suffix -4 starts at 996, the end 5000 is
    // pulled back to 999, and a start at 1000 is already outside and gives 416 with an empty body.
    expectMediaAnswers(&FakeServiceTest::get, QStringLiteral("/media/clip.mp4"), mediaBytes(), "video/mp4",
                       {
                           {nullptr, 200, 0, 1000, nullptr},
                           {"bytes=0-9", 206, 0, 10, "bytes 0-9/1000"},
                           {"bytes=990-", 206, 990, 10, "bytes 990-999/1000"},
                           {"bytes=-4", 206, 996, 4, "bytes 996-999/1000"},
                           {"bytes=500-5000", 206, 500, 500, "bytes 500-999/1000"},
                           {"bytes=1000-", 416, 0, 0, "bytes */1000"},
                       });
}

TEST_F(FakeServiceTest, LargeFileArrivesWholeAndInOrderAndKeepsTheConnection)
{
    // The file has 3145735 bytes, so its last index is 3145734. The first range starts one byte
    // below 256 KiB, off any even block boundary. The second has both ends inside the file and
    // holds 2500000 - 1000 + 1 = 2499001 bytes.
    expectMediaAnswers(&FakeServiceTest::get, QStringLiteral("/media/big.bin"), mediaBytes(kBigFileBytes),
                       "application/octet-stream",
                       {
                           {nullptr, 200, 0, kBigFileBytes, nullptr},
                           {"bytes=262143-", 206, 262143, kBigFileBytes - 262143, "bytes 262143-3145734/3145735"},
                           {"bytes=1000-2500000", 206, 1000, 2499001, "bytes 1000-2500000/3145735"},
                       });
    // Bytes sent after the body's end would be read as the start of the next reply on this connection.
    EXPECT_EQ(get(QStringLiteral("/wp-json/site/v1/route/homePage")).status, 200);
    // Three media requests and the route make four entries. The same client port in all of them
    // means that one connection carried them.
    const QJsonArray entries = logged(QStringLiteral("/*"));
    ASSERT_EQ(entries.size(), 4);
    for (const QJsonValue &entry : entries)
        EXPECT_EQ(entry[QStringLiteral("client_port")], entries[0][QStringLiteral("client_port")]);
}

TEST_F(FakeServiceTest, HeadGivesTheLengthWithoutABodyAndKeepsTheConnection)
{
    const Fetched head = get(QStringLiteral("/media/clip.mp4"), {.verb = "HEAD"});
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.headers.value("content-length"), "1000");
    EXPECT_EQ(head.headers.value("accept-ranges"), "bytes");
    EXPECT_TRUE(head.body.isEmpty());
    const Fetched image = get(QStringLiteral("/media/images/p.png"));
    EXPECT_EQ(image.headers.value("content-type"), "image/png");
    EXPECT_EQ(image.body, "not really a picture");

    // A body sent after HEAD would be read as the start of the next reply on this connection.
    const Fetched apiHead = get(QStringLiteral("/wp-json/site/v1/route/homePage"), {.verb = "HEAD"});
    const Fetched apiGet = get(QStringLiteral("/wp-json/site/v1/route/homePage"));
    EXPECT_EQ(apiGet.status, 200);
    EXPECT_FALSE(apiGet.body.isEmpty());
    // HEAD must announce the length that GET sends, although it sends no body itself.
    EXPECT_EQ(apiHead.headers.value("content-length"), QByteArray::number(apiGet.body.size()));

    const QJsonArray entries = logged(QStringLiteral("/*"));
    // Two HEAD and two GET requests were sent, and a wrongly framed reply would have forced a new
    // connection with another port.
    ASSERT_EQ(entries.size(), 4);
    for (const QJsonValue &entry : entries) {
        EXPECT_EQ(entry[QStringLiteral("client_port")], entries[0][QStringLiteral("client_port")])
                << "every request reused the first connection";
    }
}

TEST_F(FakeServiceTest, MediaPathsStayInsideTheMediaFolder)
{
    // The slashes are encoded so that the client does not resolve the dots before sending. From
    // the media folder one step up leads to secret.txt, and from images it takes two. A folder and
    // an absent file must give the same 404.
    for (const char *path : {"/media/..%2Fsecret.txt", "/media/images/..%2F..%2Fsecret.txt", "/media/images/", "/media/nothing.mp4"}) {
        const Fetched fetched = get(QString::fromLatin1(path));
        EXPECT_EQ(fetched.status, 404) << path;
        EXPECT_FALSE(fetched.body.contains("outside")) << path;
    }
}

TEST_F(FakeServiceTest, RequestLogRecordsWhatTheClientSent)
{
    // The values test the decoding: %2B is a real plus sign, so url reads "?s=a+b", while the bare
    // plus in "x+y" reads as a blank. No route matches, and the request must be logged all the
    // same.
    const Fetched sent = get(QStringLiteral("/wp-json/site/v1/route/advancedsearch?url=%3Fs%3Da%2Bb&paged=2&s=x+y"),
                             {.verb = "POST", .body = "payload", .headers = {{"X-Probe", "42"}}});
    ASSERT_EQ(sent.status, 404);

    const QJsonArray entries = logged(QStringLiteral("/wp-json/site/v1/route/advancedsearch"));
    ASSERT_EQ(entries.size(), 1);
    const QJsonObject entry = entries[0].toObject();
    EXPECT_EQ(entry[QStringLiteral("method")].toString(), QStringLiteral("POST"));
    EXPECT_EQ(entry[QStringLiteral("path")].toString(), QStringLiteral("/wp-json/site/v1/route/advancedsearch"));
    const QJsonObject query = entry[QStringLiteral("query")].toObject();
    EXPECT_EQ(query[QStringLiteral("url")].toString(), QStringLiteral("?s=a+b"));
    EXPECT_EQ(query[QStringLiteral("paged")].toString(), QStringLiteral("2"));
    EXPECT_EQ(query[QStringLiteral("s")].toString(), QStringLiteral("x y")) << "a plus sign reads as a blank";
    EXPECT_EQ(entry[QStringLiteral("headers")][QStringLiteral("X-Probe")].toString(), QStringLiteral("42"));
    EXPECT_EQ(entry[QStringLiteral("body")].toString(), QStringLiteral("payload"));
    EXPECT_TRUE(entry[QStringLiteral("time")].toString().endsWith(QLatin1Char('Z')));

    // The server is still running, so the entry must already have been written out. Reading the
    // log over HTTP added no line, which is why the last one belongs to this request.
    QFile file(logPath_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(lines.last()).object(), entry) << "the file has the same entry, one per line";
}

// The clock tells how long ago a logged request came, and asking it is not logged.
TEST_F(FakeServiceTest, TheClockRunsOnTheLogsTime)
{
    get(QStringLiteral("/wp-json/probe"));
    const QJsonArray entries = logged(QStringLiteral("/wp-json/probe"));
    ASSERT_EQ(entries.size(), 1);
    // Both times come from the server, so the clocks of two processes are not compared. The wide
    // upper bound leaves room for a slow machine.
    const double sent = entries[0][QStringLiteral("time_ms")].toDouble();
    const double now = jsonOf(get(QStringLiteral("/__control/clock")).body).toObject()[QStringLiteral("time_ms")].toDouble();
    EXPECT_GE(now, sent);
    EXPECT_LT(now, sent + 10000);
    EXPECT_TRUE(logged(QStringLiteral("/__control/*")).isEmpty());
}

// The script is in force before a client can connect, so the first request already gets 401. No
// fixtures are given, and the answer comes from the rule alone.
TEST(FakeServiceStart, ScriptFileAppliesFromTheFirstRequest)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("script.json")),
              R"({"rules": [{"path": "/wp-json/*", "action": "respond", "status": 401, "body": {"code": "early"}}]})");
    FakeProcess process;
    QString error;
    ASSERT_TRUE(process.start({QStringLiteral("--script"), dir.filePath(QStringLiteral("script.json"))}, &error))
            << error.toStdString();
    QNetworkAccessManager manager;
    const Fetched fetched = fetch(manager, process.baseUrl() + QStringLiteral("/wp-json/anything"));
    EXPECT_EQ(fetched.status, 401);
    EXPECT_EQ(codeOf(fetched), QStringLiteral("early"));
}

TEST(FakeServiceStart, BadScriptFileStopsTheStart)
{
    QTemporaryDir dir;
    // The action is unknown. The process must end without its ready line, so start() returns false
    // with the text from standard error, which has to name the field at fault.
    writeFile(dir.filePath(QStringLiteral("script.json")), R"({"path": "/wp-json/x", "action": "wait"})");
    FakeProcess process;
    QString error;
    EXPECT_FALSE(process.start({QStringLiteral("--script"), dir.filePath(QStringLiteral("script.json"))}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("action"))) << error.toStdString();
}

} // namespace
