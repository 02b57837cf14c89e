/*
 * Sets up what a splash test runs against: a fake service in this process, the real client and
 * repository pointed at it, and a registry of fake platform services, joined in one application
 * root. SetUp starts the server before its base URL goes to the client, and builds each object
 * after those it refers to. Tests then steer the home page with scripted rules and count requests
 * from the log the server writes.
 */
#include "splash_fixture.h"

#include "service_fixture.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace tessaro::testing {

ApiClientTiming SplashFixture::quickTiming()
{
    ApiClientTiming timing;
    timing.connectTimeoutMs = 3000;
    timing.receiveTimeoutMs = 3000;
    timing.retryWaitUnitMs = 10;
    return timing;
}

void SplashFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // The request log goes into the test's own temporary folder, so homePageRequests() counts the
    // requests of this test alone.
    fake::ServiceOptions options;
    options.fixturesDir = qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/service/sample");
    options.requestLogPath = m_dir.filePath(QStringLiteral("requests.jsonl"));
    m_server = std::make_unique<fake::FakeServer>(options);
    QString error;
    ASSERT_TRUE(m_server->start(&error)) << error.toStdString();

    SplashServices &s = m_services;
    s.auth = std::make_unique<AuthStorage>(s.store);
    s.api = std::make_unique<ApiClient>(*s.auth, m_server->baseUrl(), quickTiming());
    s.repository = std::make_unique<LumoraRepository>(*s.api, *s.auth);
    m_auth = s.auth.get();
    m_repository = s.repository.get();

    s.folders = std::make_unique<fakes::FolderTree>(m_dir.path());
    s.registry.secureStore = &s.store;
    s.registry.fileOpener = &s.fileOpener;
    s.registry.packageInformation = &s.package;
    s.registry.preferences = &s.preferences;
    s.registry.urlOpener = &s.urlOpener;
    s.registry.videoPlayer = &s.player;
    s.registry.wakeLock = &s.wakeLock;
    s.registry.clipboard = &s.clipboard;
    s.registry.standardFolders = s.folders.get();
    AppServices::Options root;
    root.imageCache = false;
    s.root = std::make_unique<AppServices>(*s.repository, s.registry, root);
    m_appServices = s.root.get();
}

void SplashFixture::TearDown()
{
}

void SplashFixture::scriptHomePage(const char *members)
{
    // The text before the members ends in a comma, so they must not be empty. With "action":
    // "drop" the rule reads {"path": "/wp-json/site/v1/route/homePage", "action": "drop"}.
    const std::string rule = std::string(R"({"path": "/wp-json/site/v1/route/homePage", )") + members + "}";
    m_server->scripts().add(fake::Json::parse(rule));
}

void SplashFixture::releaseStalls()
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(m_server->baseUrl() + QStringLiteral("/__control/reset")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *reply = manager.post(request, QByteArray());
    EXPECT_TRUE(waitUntil([reply] { return reply->isFinished(); }, 5000));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    delete reply;
}

int SplashFixture::homePageRequests() const
{
    QFile log(m_dir.filePath(QStringLiteral("requests.jsonl")));
    // A log that cannot be opened counts as no requests, which lets a test poll this before the
    // first one is written.
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    int count = 0;
    for (const QByteArray &line : log.readAll().split('\n')) {
        // The log holds one JSON object per line. Splitting at the newlines leaves an empty piece
        // after the last one, which is no JSON and has to be passed over before parsing.
        if (!line.trimmed().isEmpty() && fake::Json::parse(line.toStdString())["path"] == "/wp-json/site/v1/route/homePage")
            ++count;
    }
    return count;
}

} // namespace tessaro::testing
