#include "unit/repositories/repository_fixture.h"

#include "core/debug/diagnostics_log.h"

#include <QCoroFuture>
#include <QFile>

namespace tessaro::testing {
namespace {

// The log's folder is asked for once per process, so it is set before the first test.
class LogFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        DiagnosticsLog::setSupportFolderProvider([path = m_dir->path()] { return path; });
        s_path = m_dir->filePath(QStringLiteral("diagnostics.log"));
    }
    static QString s_path;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
QString LogFolder::s_path;
[[maybe_unused]] ::testing::Environment *const kLogFolder = ::testing::AddGlobalTestEnvironment(new LogFolder);

QCoro::Task<void> written(QFuture<void> entry)
{
    co_await entry;
}

using SessionLogTest = RepositoryServiceTest;

TEST_F(SessionLogTest, NoSecretOfTheSessionReachesTheLog)
{
    respond("POST", "/lumora/v1/auth/login", 200,
            R"({"success": true, "data": {"username": "ali", "app_password": "ap-secret-2",
                "rest_nonce": "nonce-secret-3", "user_id": 7}})");
    respond("GET", "/lumora/v1/account", 200, R"({"data": {"username": "ali"}})");
    ASSERT_TRUE(await(m_repository->login(QStringLiteral("ali"), QStringLiteral("pw-secret-1"))).success());
    // A tracked read with the new session, so the log has lines about an authorised request.
    EXPECT_THROW(await(m_api->get(QStringLiteral("/site/v1/route/single"), Json{{"post_id", 101}})), HttpFailure);
    // Entries are written in order: once this one is, every earlier one is too.
    await(written(DiagnosticsLog::log(QStringLiteral("test"), QStringLiteral("end of login test"))));

    QFile file(LogFolder::s_path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    EXPECT_TRUE(log.contains("/site/v1/route/single")) << log.constData();
    EXPECT_TRUE(log.contains("session=sent")) << log.constData();
    for (const char *secret : {"pw-secret-1", "ap-secret-2", "nonce-secret-3", "Basic ", "YWxpOmFwLXNlY3JldC0y"})
        EXPECT_FALSE(log.contains(secret)) << secret << " in\n" << log.constData();
}

} // namespace
} // namespace tessaro::testing
