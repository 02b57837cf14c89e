/*
 * Downloads an installer over TLS into a temporary folder and checks the file, its folder, the
 * progress and the failures. A test may first script replies or place files and links; download()
 * then starts the transfer, gathers progress and waits through finish(), giving a path or
 * throwing. failedDownload() wraps the same call where an error is expected. The server's record
 * of requests tells a refusal made before sending from a failed transfer. Folder, server and
 * client belong to the fixture, so each test starts with new ones.
 */
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/api/message_error.h"
#include "core/services/app_update_service.h"
#include "core/services/installer_file.h"
#include "core/services/installer_url.h"
#include "support/fakes/fake_platform.h"
#include "update_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tessaro::testing {
namespace {

// 307200 bytes, well above the 4096 and 65536 bytes after which the cut rules break off, so those
// stop in the middle of the body.
constexpr int kInstallerSize = 300 * 1024;
const QString kInstallerPath = QStringLiteral("/media/app/Tessaro-2.0.dmg");

// A file that cannot be opened reads as empty, so a comparison with real content fails instead of
// stopping the test run.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed assertion leaves this helper alone and the caller goes on. The bytes are flushed when
// the QFile is closed on return.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

struct Progress {
    qint64 received;
    qint64 total;
};

// The installer download against the fake service over TLS, the service's own host being 127.0.0.1.
class InstallerDownloadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TlsService::trustCertificate(); }

    void SetUp() override
    {
        ASSERT_TRUE(server.started());
        // Just the parent folder is made here. The installer folder below it is left to the
        // download, which lets tests check how it is created or prepare a bad one first.
        ASSERT_TRUE(QDir().mkpath(tempFolder()));
        server.addMedia(QStringLiteral("app/Tessaro-2.0.dmg"), installer);
    }

    [[nodiscard]] QString tempFolder() const { return root.filePath(QStringLiteral("tmp")); }
    // Uses the same helper as the code under test, so prepared files and links land where the
    // download will look.
    [[nodiscard]] QString folder() const { return installerFolder(tempFolder()); }
    [[nodiscard]] QString url(const QString &path = kInstallerPath) const { return server.origin() + path; }

    // A service whose clock stands still when given a stamp.
    std::unique_ptr<AppUpdateService> service(std::optional<qint64> stamp = std::nullopt)
    {
        // Stays empty without a stamp, and the service then numbers its files without help from
        // the test. A fixed stamp makes the file names predictable.
        AppUpdateService::Clock clock;
        if (stamp)
            clock = [ms = *stamp] { return ms; };
        return std::make_unique<AppUpdateService>(api, package, opener, QStringLiteral("127.0.0.1"), tempFolder(),
                                                  std::move(clock));
    }

    // Waits for the end, so the callback's use of this fixture is over on return. Progress of
    // several downloads in one test is added to the same list.
    QString download(AppUpdateService &update, const QString &from)
    {
        return finish(update.downloadInstaller(from, [this](qint64 received, qint64 total) {
            progress.push_back({received, total});
        }));
    }
    // The temporary service lives until the end of the whole expression, and so until the download
    // has finished.
    QString download(const QString &from) { return download(*service(), from); }

    // The failure the download raised; fails the test when it succeeded.
    template <typename Error>
    std::optional<Error> failedDownload(AppUpdateService &update, const QString &from)
    {
        // The expected type is caught first; another exception, or a success, marks the test as
        // failed and gives nullopt. Callers must therefore check the result before reading it.
        try {
            const QString path = download(update, from);
            ADD_FAILURE() << "the download succeeded: " << path.toStdString();
        } catch (const Error &error) {
            return error;
        } catch (const std::exception &other) {
            ADD_FAILURE() << "another error: " << other.what();
        }
        return std::nullopt;
    }

    [[nodiscard]] QStringList installers() const
    {
        // Hidden and System are included so that a leftover with a dot name or a dangling link is
        // listed too. A folder that does not exist gives an empty list.
        return QDir(folder()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir root;
    QByteArray installer = installerBytes(kInstallerSize);
    // Has to come before api, which takes the server's origin when it is constructed.
    TlsService server;
    fakes::InMemorySecureStore store;
    AuthStorage auth{store};
    ApiClientTiming timing = [] {
        ApiClientTiming t;
        t.connectTimeoutMs = 5000;
        t.receiveTimeoutMs = 5000;
        t.retryWaitUnitMs = 10;
        return t;
    }();
    ApiClient api{auth, server.origin(), timing};
    fakes::FixedPackageInformation package;
    fakes::RecordingFileOpener opener;
    std::vector<Progress> progress;
};

TEST_F(InstallerDownloadTest, SavesTheInstallerInAPrivateFolderWithProgress)
{
    const QString path = download(url());

    EXPECT_EQ(QFileInfo(path).path(), folder());
    // The digits are the stamp of the service's clock, which this test leaves free.
    const QRegularExpression stamped(QStringLiteral("^tessaro_update_\\d+\\.dmg$"));
    EXPECT_TRUE(stamped.match(QFileInfo(path).fileName()).hasMatch())
        << path.toStdString();
    EXPECT_TRUE(QFileInfo(path).isAbsolute());
    EXPECT_EQ(contentOf(path), installer);
    // Qt keeps one hex digit each for owner, user, group and others, so the mask 0x0077 picks
    // group and others. A folder of mode 0700 leaves 0 here.
    EXPECT_EQ(QFileInfo(folder()).permissions() & 0x0077, 0) << "only the user may enter the folder";

    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().received, kInstallerSize);
    // Reports may repeat a count but must not go back, as they would if a transfer had started
    // over. The check on i keeps i - 1 from wrapping round at the first entry.
    for (std::size_t i = 0; i < progress.size(); ++i) {
        EXPECT_EQ(progress[i].total, kInstallerSize) << "an uncompressed body has a known length";
        if (i > 0) {
            EXPECT_GE(progress[i].received, progress[i - 1].received);
        }
    }

    const std::vector<fake::Json> sent = server.requests(kInstallerPath);
    // Fatal, as the next line reads the first entry. One request also means the download went
    // through without a retry.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["headers"]["Accept"], "application/json") << "the client's own header";
}

// The file type is judged by the path without its query and without regard to case, so
// SETUP.DMG?channel=beta passes as a .dmg.
TEST_F(InstallerDownloadTest, PathCaseAndQueryDoNotMatter)
{
    server.addMedia(QStringLiteral("app/SETUP.DMG"), installer);
    const QString path = download(url(QStringLiteral("/media/app/SETUP.DMG?channel=beta")));
    EXPECT_EQ(contentOf(path), installer);
}

TEST_F(InstallerDownloadTest, RefusedAddressesSendNothing)
{
    // The first two addresses name the right file and port and fail on the scheme or the host.
    // localhost is refused although it reaches the same machine, because the host is compared by
    // name with 127.0.0.1. The third passes both and fails on its ending.
    const struct {
        QString from;
        QStringView message;
    } cases[] = {
        {QStringLiteral("http://127.0.0.1:%1").arg(QUrl(server.origin()).port()) + kInstallerPath, kUpdateAddressInvalid},
        {QStringLiteral("https://localhost:%1").arg(QUrl(server.origin()).port()) + kInstallerPath, kUpdateAddressInvalid},
        {url(QStringLiteral("/media/app/Tessaro-2.0.zip")), kUpdateFileTypeInvalid},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<AppUpdateService> update = service();
        // The exact error type matters: an HttpFailure would mean that a request had been tried.
        const std::optional<ArgumentMessageError> error = failedDownload<ArgumentMessageError>(*update, c.from);
        ASSERT_TRUE(error.has_value()) << c.from.toStdString();
        EXPECT_EQ(error->message(), c.message.toString());
    }
    EXPECT_TRUE(server.requests(kInstallerPath).empty());
    EXPECT_TRUE(server.requests(QStringLiteral("/media/app/Tessaro-2.0.zip")).empty());
    EXPECT_FALSE(QFileInfo::exists(folder())) << "refused before anything was made";
}

struct FailureCase {
    const char *name;
    // Filled in by the test, because the server's port is known just at run time.
    const char *rule; // "%1" is the installer's path, "%2" the service's origin
    int status;       // 0: no reply status
};

class InstallerDownloadFailure : public InstallerDownloadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(InstallerDownloadFailure, LeavesNoFileBehind)
{
    const FailureCase &c = GetParam();
    // replace() leaves a rule without a "%2" as it is, so rows may use either placeholder or both.
    const QString rule = QString::fromUtf8(c.rule)
                             .replace(QStringLiteral("%1"), kInstallerPath)
                             .replace(QStringLiteral("%2"), server.origin());
    server.script(rule.toUtf8().constData());
    const std::unique_ptr<AppUpdateService> update = service();
    const std::optional<HttpFailure> failure = failedDownload<HttpFailure>(*update, url());
    ASSERT_TRUE(failure.has_value());
    // A broken connection has no status to compare, so its row stops at the failure itself.
    if (c.status) {
        ASSERT_TRUE(failure->response().has_value());
        EXPECT_EQ(failure->response()->status, c.status);
    }
    // Holds for the cut transfer as well, where bytes had arrived before the end: the partial file
    // must be gone once the error is raised.
    EXPECT_EQ(installers(), QStringList());
}

// A redirect counts as a failure and keeps its own status, 302 here. The cut rule has no "times",
// so retries cannot get past it.
INSTANTIATE_TEST_SUITE_P(AppUpdateService, InstallerDownloadFailure,
    ::testing::Values(
        FailureCase{"NotFound", R"({"path": "%1", "action": "respond", "status": 404, "body": {"code": "gone"}})", 404},
        FailureCase{"RedirectNotFollowed",
                    R"({"path": "%1", "action": "respond", "status": 302,
                        "headers": {"Location": "%2/media/app/Other.dmg"}, "body_text": ""})", 302},
        // Every attempt, the retries included, breaks off after the first bytes.
        FailureCase{"BrokenOff", R"({"path": "%1", "action": "cut", "bytes": 4096})", 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InstallerDownloadTest, ARedirectTargetIsNeverAsked)
{
    // The target really exists, so a client that followed the redirect would succeed and be
    // noticed.
    server.addMedia(QStringLiteral("app/Other.dmg"), installer);
    server.script(QStringLiteral(R"({"path": "%1", "action": "respond", "status": 301,
                                     "headers": {"Location": "%2/media/app/Other.dmg"}, "body_text": ""})")
                      .arg(kInstallerPath, server.origin())
                      .toUtf8()
                      .constData());
    const std::unique_ptr<AppUpdateService> update = service();
    EXPECT_TRUE(failedDownload<HttpFailure>(*update, url()).has_value());
    EXPECT_TRUE(server.requests(QStringLiteral("/media/app/Other.dmg")).empty());
}

TEST_F(InstallerDownloadTest, ARetriedDownloadStartsTheFileOver)
{
    // With "times" at 1 the first attempt breaks off after 65536 bytes and the second is served
    // whole. Adding to the broken part would give 372736 bytes instead of 307200.
    server.script(QStringLiteral(R"({"path": "%1", "action": "cut", "bytes": 65536, "times": 1})")
                      .arg(kInstallerPath)
                      .toUtf8()
                      .constData());
    const QString path = download(url());
    EXPECT_EQ(server.requests(kInstallerPath).size(), 2u);
    EXPECT_EQ(contentOf(path), installer) << "one whole body, not the broken part and then another";
}

TEST_F(InstallerDownloadTest, TwoDownloadsGiveTwoFiles)
{
    // One service and its running clock serve both downloads, so the names must differ without the
    // test's help.
    const std::unique_ptr<AppUpdateService> update = service();
    const QString first = download(*update, url());
    const QString second = download(*update, url());
    EXPECT_NE(first, second);
    EXPECT_EQ(contentOf(first), installer);
    EXPECT_EQ(contentOf(second), installer);

    // Within one millisecond the next free stamp names the file.
    const std::unique_ptr<AppUpdateService> stopped = service(1000);
    EXPECT_EQ(QFileInfo(download(*stopped, url())).fileName(), QStringLiteral("tessaro_update_1000.dmg"));
    EXPECT_EQ(QFileInfo(download(*stopped, url())).fileName(), QStringLiteral("tessaro_update_1001.dmg"));
}

// Three names from the fixed stamp on are taken: 5000 by a link to a real file, 5001 by a link to
// nothing, 5002 by a plain file. The download must step over each and create 5003.
TEST_F(InstallerDownloadTest, AFileOrLinkInThePlaceOfTheNameIsNotWrittenThrough)
{
    ASSERT_TRUE(QDir().mkdir(folder()));
    // Closes the folder to others, so the names inside it are what this test is about.
    QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString victim = root.filePath(QStringLiteral("victim"));
    writeFile(victim, "victim");
    ASSERT_TRUE(QFile::link(victim, QDir(folder()).filePath(QStringLiteral("tessaro_update_5000.dmg"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("missing")),
                            QDir(folder()).filePath(QStringLiteral("tessaro_update_5001.dmg"))));
    writeFile(QDir(folder()).filePath(QStringLiteral("tessaro_update_5002.dmg")), "kept");

    const QString path = download(*service(5000), url());

    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("tessaro_update_5003.dmg"));
    EXPECT_EQ(contentOf(path), installer);
    // Writing through the first link would have replaced this content with the installer.
    EXPECT_EQ(contentOf(victim), "victim");
    // Opening the second link for writing would have created its target.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("missing")))) << "a dangling link is not followed";
    EXPECT_EQ(contentOf(QDir(folder()).filePath(QStringLiteral("tessaro_update_5002.dmg"))), "kept");
}

// The folder behind the link belongs to the user running the test, so the link itself is the
// ground for refusal. The check comes before the request, as the empty record on the server shows.
TEST_F(InstallerDownloadTest, AFolderThatIsALinkIsRefused)
{
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, folder()));

    const std::unique_ptr<AppUpdateService> update = service();
    EXPECT_TRUE(failedDownload<InstallerFileError>(*update, url()).has_value());
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_TRUE(server.requests(kInstallerPath).empty());
}

TEST_F(InstallerDownloadTest, AFolderOfAnotherUserIsRefused)
{
    // chown to another user fails for ordinary accounts, so the test is skipped there and not
    // counted as failed.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a folder to someone else";
    ASSERT_TRUE(QDir().mkdir(folder()));
    ASSERT_EQ(::chown(QFile::encodeName(folder()).constData(), 4242, 4242), 0);

    const std::unique_ptr<AppUpdateService> update = service();
    // Tightening the permissions is no answer here, since the owner could open them again; the
    // folder has to be refused.
    EXPECT_TRUE(failedDownload<InstallerFileError>(*update, url()).has_value());
    EXPECT_EQ(installers(), QStringList());
}

// A folder of the user's own is repaired, not refused. It starts with all rights for everyone,
// where the mask gives 0x0077, and ends with 0 once the download has closed it.
TEST_F(InstallerDownloadTest, AnOwnFolderOpenToOthersIsClosed)
{
    ASSERT_TRUE(QDir().mkdir(folder()));
    ASSERT_TRUE(QFile::setPermissions(folder(), QFileDevice::Permissions(0x7777)));

    download(url());
    EXPECT_EQ(QFileInfo(folder()).permissions() & 0x0077, 0);
}

} // namespace
} // namespace tessaro::testing
