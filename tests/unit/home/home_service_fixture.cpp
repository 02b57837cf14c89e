/*
 * Sets up the real client and repository on top of a fake service that runs in the test process.
 * The service writes its requests to a log file in a temporary directory, and the request helpers
 * read that file again on each call. Tests steer the replies by adding script rules.
 */
#include "unit/home/home_service_fixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

namespace tessaro::testing {

void HomeServiceTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    fake::ServiceOptions options;
    // The path is built from an environment variable, so the tests must run with
    // TESSARO_SOURCE_DIR set to the source tree.
    options.fixturesDir = qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/service/sample");
    options.requestLogPath = m_dir.filePath(QStringLiteral("requests.jsonl"));
    m_server = std::make_unique<fake::FakeServer>(options);
    QString error;
    ASSERT_TRUE(m_server->start(&error)) << error.toStdString();
    ApiClientTiming timing;
    timing.connectTimeoutMs = 5000;
    timing.receiveTimeoutMs = 5000;
    // A short wait unit keeps a test with failing replies from spending its time between retries.
    timing.retryWaitUnitMs = 10;
    m_auth = std::make_unique<AuthStorage>(m_store);
    // The server has to be started before its base URL is taken, and the storage must exist before
    // the client and the repository that are given references to it.
    m_api = std::make_unique<ApiClient>(*m_auth, m_server->baseUrl(), timing);
    m_repository = std::make_unique<LumoraRepository>(*m_api, *m_auth);
}

void HomeServiceTest::script(const char *rule)
{
    m_server->scripts().add(fake::Json::parse(rule));
}

std::vector<fake::Json> HomeServiceTest::requests(const char *path) const
{
    QFile file(m_dir.filePath(QStringLiteral("requests.jsonl")));
    std::vector<fake::Json> found;
    // An unreadable log gives the same empty list as a log without matching requests.
    if (!file.open(QIODevice::ReadOnly))
        return found;
    // Callers leave out the /wp-json prefix here, while script rules spell out the full path. The
    // match is exact, and the query is a separate field of the entry.
    const std::string wanted = std::string("/wp-json") + path;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        fake::Json entry = fake::Json::parse(line.toStdString());
        if (entry["path"] == wanted)
            found.push_back(std::move(entry));
    }
    return found;
}

std::vector<std::string> HomeServiceTest::singleRequests() const
{
    std::vector<std::string> ids;
    for (const fake::Json &entry : requests("/site/v1/route/single"))
        ids.push_back(entry["query"]["post_id"].get<std::string>());
    return ids;
}

bool HomeServiceTest::waitUntil(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 20000);
}

} // namespace tessaro::testing
