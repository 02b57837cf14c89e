/*
 * Builds the surroundings of a repository test: a fake server on this machine, session storage, an
 * API client and the repository on top. Tests script replies through the fixture, the repository
 * sends real requests, and the server writes them to a log in a temporary folder, which requests
 * reads back.
 */
#include "unit/repositories/repository_fixture.h"

#include <QFile>
#include <QObject>
#include <QTcpServer>

namespace tessaro::testing {

// The order matters: the server must run before its address is asked for, and each later object is
// built on the one before. If an ASSERT fails here, GoogleTest skips the test body.
void RepositoryServiceTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    fake::ServiceOptions options;
    options.requestLogPath = m_dir.filePath(QStringLiteral("requests.jsonl"));
    m_server = std::make_unique<fake::FakeServer>(options);
    QString error;
    ASSERT_TRUE(m_server->start(&error)) << error.toStdString();
    // The server is also the context object, so the connection ends with it.
    QObject::connect(m_server.get(), &fake::FakeServer::answered, m_server.get(),
                     [this](const QString &method, const QString &path) { m_answered.append(method + u' ' + path); });
    m_auth = std::make_unique<AuthStorage>(m_store);
    m_api = std::make_unique<ApiClient>(*m_auth, m_server->baseUrl(), shortTiming());
    m_repository = std::make_unique<LumoraRepository>(*m_api, *m_auth);
}

// The body must be JSON text; "null" scripts a JSON null.
void RepositoryServiceTest::respond(const char *method, const char *path, int status, const char *body)
{
    script(Json{{"method", method},
                {"path", std::string("/wp-json") + path},
                {"action", "respond"},
                {"status", status},
                {"body", Json::parse(body)}});
}

void RepositoryServiceTest::script(const Json &rule)
{
    m_server->scripts().add(rule);
}

// Reads the log from its start on each call, so the result covers the whole test in the order
// written. A file that cannot be opened counts as no requests.
std::vector<Json> RepositoryServiceTest::requests(const char *method, const char *path) const
{
    QFile file(m_dir.filePath(QStringLiteral("requests.jsonl")));
    std::vector<Json> found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    const std::string wanted = std::string("/wp-json") + path;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        Json entry = Json::parse(line.toStdString());
        if (entry["method"] == method && entry["path"] == wanted)
            found.push_back(std::move(entry));
    }
    return found;
}

qsizetype RepositoryServiceTest::answered(const char *method, const char *path) const
{
    return m_answered.count(QString::fromLatin1(method) + QStringLiteral(" /wp-json") + QString::fromLatin1(path));
}

void RepositoryServiceTest::storeSession(const QString &username, const QString &appPassword)
{
    // saveSession takes the password first and the name last, the reverse of this helper.
    await(m_auth->saveSession(appPassword, QStringLiteral("nonce"), 1, username));
}

std::optional<QString> RepositoryServiceTest::stored(const char *key) const
{
    const auto it = m_store.entries.constFind(m_auth->accountName() + u'/' + QString::fromLatin1(key));
    return it == m_store.entries.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

std::unique_ptr<LumoraRepository> RepositoryServiceTest::otherRepository(const QString &baseUrl, ApiClientTiming timing)
{
    // The fixture owns the extra client, so the returned repository must not be used after the
    // test ends. It shares the session storage with the main one.
    m_otherClients.push_back(std::make_unique<ApiClient>(*m_auth, baseUrl, timing));
    return std::make_unique<LumoraRepository>(*m_otherClients.back(), *m_auth);
}

QString refusingBaseUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Read before closing, because a closed QTcpServer reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace tessaro::testing
