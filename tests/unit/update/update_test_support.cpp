/*
 * Runs the fake service over TLS inside the test process and supplies its certificate, its media
 * files and repeatable installer bytes. The constructor prepares a temporary folder, loads the key
 * pair and starts the server; the folder then carries data both ways, as addMedia writes files
 * into it and requests reads the log back from it.
 */
#include "update_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

namespace tessaro::testing {

namespace {

QString tlsFile(const char *name)
{
    return qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/unit/update/tls/") + QLatin1String(name);
}

// Gives a null certificate when the file is missing or holds none, which the constructor tests
// for.
QSslCertificate certificate()
{
    const QList<QSslCertificate> found = QSslCertificate::fromPath(tlsFile("cert.pem"));
    return found.isEmpty() ? QSslCertificate() : found.first();
}

} // namespace

TlsService::TlsService()
{
    fake::ServiceOptions options;
    options.mediaDir = m_dir.filePath(QStringLiteral("media"));
    options.requestLogPath = m_dir.filePath(QStringLiteral("requests.jsonl"));
    QDir().mkpath(options.mediaDir);
    m_server = std::make_unique<fake::FakeServer>(options);

    QFile keyFile(tlsFile("key.pem"));
    const QSslCertificate cert = certificate();
    // Returning here leaves m_started false, so a test can ask started() before it uses the
    // service.
    if (cert.isNull() || !keyFile.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the test certificate is missing: " << tlsFile("cert.pem").toStdString();
        return;
    }
    m_server->sslSetup(cert, QSslKey(&keyFile, QSsl::Rsa));
    QString error;
    m_started = m_server->start(&error);
    EXPECT_TRUE(m_started) << error.toStdString();
}

// Members are destroyed in reverse order, so the server goes before the temporary folder it was
// given.
TlsService::~TlsService() = default;

QString TlsService::origin() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_server->port());
}

void TlsService::addMedia(const QString &path, const QByteArray &bytes)
{
    const QString file = m_dir.filePath(QStringLiteral("media/") + path);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    // A fatal assertion only leaves this function; the calling test runs on.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

void TlsService::script(const char *rule)
{
    m_server->scripts().add(fake::Json::parse(rule));
}

std::vector<fake::Json> TlsService::requests(const QString &path) const
{
    std::vector<fake::Json> found;
    QFile log(m_dir.filePath(QStringLiteral("requests.jsonl")));
    // A log that cannot be opened counts as no requests.
    if (!log.open(QIODevice::ReadOnly))
        return found;
    const std::string wanted = path.toStdString();
    for (const QByteArray &line : log.readAll().split('\n')) {
        // Splitting text that ends in a line feed yields an empty last piece, which is not an
        // entry to parse.
        if (line.trimmed().isEmpty())
            continue;
        fake::Json entry = fake::Json::parse(line.toStdString());
        if (entry["path"] == wanted)
            found.push_back(std::move(entry));
    }
    return found;
}

void TlsService::trustCertificate()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(certificate());
    QSslConfiguration::setDefaultConfiguration(configuration);
}

QByteArray installerBytes(int size)
{
    QByteArray bytes(size, '\0');
    // The seed must not be zero, or xorshift would yield zeros forever. Being fixed, it gives
    // equal bytes for equal sizes.
    quint32 state = 2463534242u;
    for (char &byte : bytes) {
        // xorshift: cheap bytes without a repeating short pattern
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = char(state & 0xFF);
    }
    return bytes;
}

} // namespace tessaro::testing
