/*
 * Gives the API tests a local service, a way to wait for coroutines and a view of the diagnostics
 * log. FakeService writes its routes to a temporary folder, starts a server on them and reads the
 * requests back from the server's log file. await and waitUntil run an event loop under a time
 * limit, so a test that hangs fails instead of blocking. LogWatch remembers where the log file
 * ended when it was made and reads only from there; marker entries tell it when earlier entries
 * have reached the file.
 */
#include "service_fixture.h"

#include "core/debug/diagnostics_log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

namespace tessaro::testing {

namespace {

// The result is stored as the last step, so a filled out means that the task is over. Sharing it
// by value keeps it alive if the waiting side has already given up.
QCoro::Task<void> captureInto(QCoro::Task<HttpResponse> task, std::shared_ptr<std::optional<Result>> out)
{
    Result result;
    try {
        result.response = co_await std::move(task);
    } catch (const HttpFailure &failure) {
        result.failure = failure;
    } catch (const std::exception &error) {
        result.otherError = QString::fromUtf8(error.what());
    }
    *out = std::move(result);
}

// Returns nothing because the fatal GoogleTest checks need a void function. The file is closed on
// return, so its content can then be read by the server.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The folder and the provider are set up once, on the first call, and shared by all watches in the
// process. The folder is declared first because the path is built from it.
const QString &logPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        DiagnosticsLog::setSupportFolderProvider([dir = folder.path()] { return dir; });
        return folder.filePath(QStringLiteral("diagnostics.log"));
    }();
    return path;
}

// A file that does not exist yet reads as empty, which lets a polling caller simply try again.
QByteArray readFrom(const QString &path, qint64 offset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return {};
    return file.readAll();
}

// Entries are written in the order they were logged, so once a marker is in the file every entry
// before it is. The file is watched rather than the entry's future: waiting on those futures while
// entries are still being added crashes Qt 6.4's continuation chain now and then.
void waitForLogMarker(qint64 offset)
{
    const QString &path = logPath(); // sets the folder before the first entry
    // Numbered through the whole process, so an older marker cannot end the wait.
    static int markers = 0;
    const QString marker = QStringLiteral("marker %1").arg(++markers);
    DiagnosticsLog::log(QStringLiteral("test"), marker);
    // The line break belongs to the search: without it "marker 1" would also be found in "marker
    // 12".
    const QByteArray written = (QStringLiteral("[test] ") + marker + u'\n').toUtf8();
    EXPECT_TRUE(waitUntil([&] { return readFrom(path, offset).contains(written); }, 5000));
}

} // namespace

// Turns the end of a request into a Result, so failures can be checked as values without a try
// block in the test.
Result await(QCoro::Task<HttpResponse> task, int limitMs)
{
    auto out = std::make_shared<std::optional<Result>>();
    QCoro::Task<void> runner = captureInto(std::move(task), out);
    if (!waitUntil([&] { return out->has_value(); }, limitMs)) {
        ADD_FAILURE() << "the request did not end within " << limitMs << " ms";
        // Holds neither a response nor a failure, so the checks that follow in the test fail on
        // it.
        return Result{std::nullopt, std::nullopt, QStringLiteral("did not end")};
    }
    return **out;
}

// Tests the condition about every 2 ms while the event loop runs, so replies and coroutines on
// this thread can move on; sleeping would stop them. The condition runs many times and should only
// look at state.
bool waitUntil(const std::function<bool()> &condition, int limitMs)
{
    if (condition())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || clock.elapsed() > limitMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    // Asked once more, so a condition met just as the limit passes still counts.
    return condition();
}

// Port 0 lets the system choose a free one.
quint16 unusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort(); // closed again when probe goes
}

// The routes must be on disk before the server starts. The request log lies in the same temporary
// folder, so each service has its own.
FakeService::FakeService(const QByteArray &routes)
{
    writeFile(m_dir.filePath(QStringLiteral("routes.json")), routes);
    fake::ServiceOptions options;
    options.fixturesDir = m_dir.path();
    options.requestLogPath = m_dir.filePath(QStringLiteral("requests.jsonl"));
    m_server = std::make_unique<fake::FakeServer>(options);
    QString error;
    EXPECT_TRUE(m_server->start(&error)) << error.toStdString();
}

FakeService::~FakeService() = default;

// body_text is sent as it stands, which allows replies that are not valid JSON. The single route
// has two sources, one with an empty url; the log summary still counts both.
QByteArray FakeService::defaultRoutes()
{
    return R"([
      {"path": "/wp-json/site/v1/route/homePage", "body": {"home": true}},
      {"path": "/wp-json/site/v1/route/single",
       "body": {"success": true, "data": {"sources": [{"url": "a"}, {"url": ""}], "can_play": false}}},
      {"method": "*", "path": "/wp-json/site/v1/route/*", "body": {"route": true}},
      {"method": "*", "path": "/wp-json/lumora/v1/*", "body": {"success": true}},
      {"path": "/wp-json/text", "headers": {"Content-Type": "text/plain; charset=utf-8"}, "body_text": "plain words"},
      {"path": "/wp-json/problem", "headers": {"Content-Type": "Application/Problem+JSON; charset=utf-8"},
       "body": {"problem": 1}},
      {"path": "/wp-json/empty", "body_text": ""},
      {"path": "/wp-json/json-null", "body_text": "null"},
      {"method": "*", "path": "/wp-json/broken", "body_text": "{not json"},
      {"method": "*", "path": "/wp-json/broken-error", "status": 502, "body_text": "{not json"},
      {"method": "*", "path": "/wp-json/echo", "body": {"echo": true}}
    ])";
}

QString FakeService::baseUrl() const
{
    return m_server->baseUrl();
}

void FakeService::addRules(const char *json)
{
    m_server->scripts().add(fake::Json::parse(json));
}

// Reads the log file anew on each call. The path must match exactly after /wp-json is added, and
// an empty path returns every request.
std::vector<fake::Json> FakeService::requests(const QString &apiPath) const
{
    std::vector<fake::Json> found;
    const QByteArray lines = readFrom(m_dir.filePath(QStringLiteral("requests.jsonl")), 0);
    const std::string wanted = (QStringLiteral("/wp-json") + apiPath).toStdString();
    for (const QByteArray &line : lines.split('\n')) {
        // The line break at the end of the file leaves an empty last piece, which could not be
        // parsed.
        if (line.trimmed().isEmpty())
            continue;
        fake::Json entry = fake::Json::parse(line.toStdString());
        if (apiPath.isEmpty() || entry["path"] == wanted)
            found.push_back(std::move(entry));
    }
    return found;
}

LogWatch::LogWatch()
{
    // Everything written before this point belongs to earlier tests.
    waitForLogMarker(0);
    m_start = QFile(logPath()).size();
}

// Writes a new marker first, so entries logged before this call are included, and then leaves the
// markers out of the result.
QStringList LogWatch::lines() const
{
    waitForLogMarker(m_start);
    QStringList found;
    for (const QString &line : QString::fromUtf8(readFrom(logPath(), m_start)).split(u'\n', Qt::SkipEmptyParts)) {
        // Drops what stands before the tag, so a line with a prefix and "[api] <- x" becomes
        // "[api] <- x" and can be compared exactly.
        const qsizetype tag = line.indexOf(QLatin1String(" ["));
        const QString entry = tag >= 0 ? line.mid(tag + 1) : line;
        if (!entry.startsWith(QLatin1String("[test]")))
            found << entry;
    }
    return found;
}

QStringList LogWatch::linesWith(const QString &part) const
{
    return lines().filter(part);
}

// Adds no marker, unlike lines(), and suits an entry that is still to be logged: it polls until
// the text appears or the limit passes.
bool LogWatch::waitForLine(const QString &part, int limitMs) const
{
    const QByteArray wanted = part.toUtf8();
    return waitUntil([&] { return readFrom(logPath(), m_start).contains(wanted); }, limitMs);
}

} // namespace tessaro::testing
