// Every HTTPS client of the program against one local host, served in turn with a certificate this
// process trusts, one from that authority for another host name, and one that signed itself; and
// against a host that is down. The Qt clients trust the test's authority through this process's
// default TLS configuration, the media engine through the development variable that names it.

#include "video/video_test_support.h"

#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/services/app_update_service.h"
#include "core/services/downloads/download_manager_service.h"
#include "core/services/installer_file.h"
#include "core/widgets/network_image/network_image_cache.h"
#include "features/player/tv_player_screen_state.h"
#include "image_service.h"
#include "platform/linux/sqlite_database.h"
#include "support/await_task.h"
#include "support/test_services.h"

#include "fake_server.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <tuple>

void qml_register_types_Tessaro();

namespace tessaro::testing {
namespace {

using Json = nlohmann::ordered_json;

const QByteArray kSubtitleLine = "peer checked";

// The hosts, in the order they are made.
enum Host { kTrusted, kOtherHost, kSelfSigned };

QString certificateFile(const QString &name)
{
    return qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/tls/") + name + QStringLiteral(".pem");
}

// The fake service over TLS with one of the fixture certificates, serving the shared media folder.
std::unique_ptr<fake::FakeServer> tlsService(const QString &certificate, const QString &mediaDir)
{
    fake::ServiceOptions options;
    options.mediaDir = mediaDir;
    auto server = std::make_unique<fake::FakeServer>(options);
    QFile key(certificateFile(certificate + QStringLiteral("-key")));
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificateFile(certificate));
    EXPECT_TRUE(key.open(QIODevice::ReadOnly) && !chain.isEmpty()) << certificate.toStdString();
    server->sslSetup(chain.value(0), QSslKey(&key, QSsl::Ec));
    QString error;
    EXPECT_TRUE(server->start(&error)) << error.toStdString();
    server->scripts().add(Json{{"method", "GET"}, {"path", "/wp-json/lumora/v1/ping"}, {"action", "respond"}, {"status", 200},
                               {"body", Json{{"success", true}}}});
    return server;
}

// What one attempt of a client came to: whether it worked, how it failed as its user sees it, and
// what it left behind (files, a cached picture, a task marked done), empty when nothing.
struct Outcome {
    bool worked = false;
    QString failure;
    QStringList kept;
};

class TlsPeersTest;
using Attempt = Outcome (TlsPeersTest::*)(const QString &origin);

struct ClientCase {
    const char *name;
    Attempt attempt;
    // How an untrusted peer fails when the client has a failure of its own for it; else as a host
    // that is down.
    const char16_t *certificateFailure = nullptr;
};

// Names the case in a failure's message.
void PrintTo(const ClientCase &client, std::ostream *out)
{
    *out << client.name;
}

class TlsPeersTest : public ::testing::TestWithParam<ClientCase> {
protected:
    static void SetUpTestSuite()
    {
        qml_register_types_Tessaro();
        // The Qt clients read this process's default configuration: only the test's authority is
        // trusted here, and nothing of the machine changes.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates(QSslCertificate::fromPath(certificateFile(QStringLiteral("authority"))));
        QSslConfiguration::setDefaultConfiguration(configuration);

        s_media = new QTemporaryDir;
        const QString media = s_media->path();
        EXPECT_TRUE(QFile::copy(videotest::testClip(), media + QStringLiteral("/clip.mp4")));
        const auto write = [&media](const char *name, const QByteArray &bytes) {
            QFile file(media + u'/' + QLatin1String(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write("fa.srt", "1\n00:00:00,000 --> 00:00:05,000\n" + kSubtitleLine + "\n\n");
        QDir().mkpath(media + QStringLiteral("/images"));
        write("images/avatar.png", pngOf({24, 24}));
        QByteArray payload(256 * 1024, '\0');
        for (int index = 0; index < payload.size(); ++index)
            payload[index] = char(index * 7 + index / 251);
        write("movie.bin", payload);
        write("Tessaro-2.0.dmg", payload);

        for (const char *name : {"trusted", "other-host", "self-signed"})
            s_hosts.push_back(tlsService(QString::fromLatin1(name), media).release());
        // Nothing listens there: connecting is refused at once.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        s_downPort = probe.serverPort();
    }

    static void TearDownTestSuite()
    {
        qDeleteAll(s_hosts);
        s_hosts.clear();
        delete s_media;
    }

    void SetUp() override { ASSERT_EQ(s_hosts.size(), 3u); }

    static QString origin(Host host) { return QStringLiteral("https://127.0.0.1:%1").arg(s_hosts[host]->port()); }
    static QString downOrigin() { return QStringLiteral("https://127.0.0.1:%1").arg(s_downPort); }

    // A temporary folder for one attempt, gone with the test.
    QString freshFolder()
    {
        m_folders.push_back(std::make_unique<QTemporaryDir>());
        return m_folders.back()->path();
    }

    static QStringList filesBelow(const QString &folder)
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next().mid(folder.size());
        return files;
    }

    static ApiClientTiming shortRetries()
    {
        ApiClientTiming timing;
        timing.retryWaitUnitMs = 5;
        return timing;
    }

public:
    // The attempts, one per client, each from nothing to its outcome. A request's failure is told by
    // its kind, which is what its callers show.
    template <class T>
    static Outcome awaitHttp(QCoro::Task<T> task)
    {
        Outcome outcome;
        try {
            awaitTask(std::move(task));
            outcome.worked = true;
        } catch (const HttpFailure &failure) {
            outcome.failure = failureKindName(failure.kind());
        }
        return outcome;
    }

    Outcome restApi(const QString &origin)
    {
        fakes::InMemorySecureStore store;
        AuthStorage auth(store);
        ApiClient api(auth, origin, shortRetries());
        return awaitHttp<HttpResponse>(api.get(QStringLiteral("/lumora/v1/ping")));
    }

    Outcome pictures(const QString &origin)
    {
        const QString folder = freshFolder();
        platform::SqliteDatabase database;
        Outcome outcome;
        {
            NetworkImageCache cache(database, {folder + QStringLiteral("/index.sqlite"), folder + QStringLiteral("/images")});
            const ImageBytes bytes = awaitTask(cache.fetch(origin + QStringLiteral("/media/images/avatar.png")));
            finishPictureWork();
            outcome.worked = bytes.ok() && !bytes.data.isEmpty();
            outcome.failure = bytes.ok() ? QString() : QStringLiteral("no picture");
        }
        outcome.kept = filesBelow(folder + QStringLiteral("/images"));
        return outcome;
    }

    Outcome avatar(const QString &origin)
    {
        TestServices services(origin);
        QQmlEngine engine;
        services.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tessaro\nDashboardAvatar { letter: \"A\" }", QUrl(QStringLiteral("qrc:/tests/Avatar.qml")));
        std::unique_ptr<QObject> face(component.create());
        if (!face) {
            ADD_FAILURE() << component.errorString().toStdString();
            return {};
        }
        face->setProperty("source", origin + QStringLiteral("/media/images/avatar.png"));
        QObject *picture = nullptr;
        for (QQuickItem *child : face->findChildren<QQuickItem *>()) {
            if (child->property("status").isValid() && child->property("source").isValid())
                picture = child;
        }
        if (!picture) {
            ADD_FAILURE() << "the avatar has no picture item";
            return {};
        }
        // Image.Loading is 2: wait until it is ready or has failed.
        const auto status = [picture] { return picture->property("status").toInt(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return status() != 0 && status() != 2; }, 10000)) << status();
        Outcome outcome;
        outcome.worked = face->property("showsPicture").toBool();
        outcome.failure = outcome.worked ? QString() : QStringLiteral("letter shown");
        return outcome;
    }

    Outcome downloads(const QString &origin)
    {
        const QString folder = freshFolder();
        fakes::InMemoryPreferences preferences;
        fakes::FolderTree folders(folder);
        DownloadManagerService::Timings timings;
        timings.retryStepMs = 5;
        timings.restartPollMs = 5;
        DownloadManagerService manager(&preferences, &folders, timings);
        awaitTask(manager.enqueue(origin + QStringLiteral("/media/movie.bin"), QStringLiteral("فیلم"), QStringLiteral("1080p"),
                                  QStringLiteral("1 MB"), QStringLiteral("101"), 0));
        if (manager.tasks().size() != 1) {
            ADD_FAILURE() << "no task was added";
            return {};
        }
        const QString id = manager.tasks().first().id;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const auto task = manager.task(id);
            return !manager.isRunning(id) && task && task->status != DownloadStatus::downloading && task->status != DownloadStatus::queued;
        }, 20000));
        const DownloadTask task = manager.task(id).value_or(DownloadTask{});
        Outcome outcome;
        outcome.worked = task.status == DownloadStatus::completed;
        if (!outcome.worked)
            outcome.failure = task.error;
        else if (QFileInfo(task.localPath).size() != 256 * 1024)
            outcome.failure = QStringLiteral("the file is not whole");
        if (!outcome.worked) {
            outcome.kept = filesBelow(folders.downloads());
            if (task.progress >= 1)
                outcome.kept << QStringLiteral("a task marked done");
        }
        return outcome;
    }

    Outcome installer(const QString &origin)
    {
        const QString folder = freshFolder();
        fakes::InMemorySecureStore store;
        AuthStorage auth(store);
        ApiClient api(auth, origin, shortRetries());
        fakes::FixedPackageInformation package;
        fakes::RecordingFileOpener opener;
        AppUpdateService update(api, package, opener, QStringLiteral("127.0.0.1"), folder);
        Outcome outcome = awaitHttp<QString>(update.downloadInstaller(origin + QStringLiteral("/media/Tessaro-2.0.dmg"), {}));
        if (!outcome.worked)
            outcome.kept = filesBelow(installerFolder(folder));
        return outcome;
    }

    // The player's screen state on the real engine: the film from the host, its subtitle file from
    // the host given, or none.
    std::unique_ptr<TvPlayerScreenState> startFilm(const QString &filmOrigin, const QString &subtitleOrigin = {})
    {
        if (!m_player) {
            m_player = std::make_unique<PlayerHost>();
            EXPECT_NE(m_player->installed.load(), nullptr);
        }
        PlayerStream::Fields fields;
        fields.streamUrl = filmOrigin + QStringLiteral("/media/clip.mp4");
        fields.title = QStringLiteral("Film");
        if (!subtitleOrigin.isEmpty())
            fields.subtitles = {SubtitleTrack(QStringLiteral("fa"), QStringLiteral("فارسی"), subtitleOrigin + QStringLiteral("/media/fa.srt"))};
        auto state = std::make_unique<TvPlayerScreenState>();
        state->setServices(&m_player->services->root());
        state->setStream(PlayerStream(std::move(fields)), QString());
        state->setRate(4.0);
        state->start();
        return state;
    }

    Outcome stream(const QString &origin)
    {
        const auto state = startFilm(origin);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !state->errorText().isEmpty() || (state->playing() && state->position() >= 1.0); }, 20000));
        return {state->errorText().isEmpty(), state->errorText(), {}};
    }

    Outcome subtitle(const QString &origin)
    {
        const auto state = startFilm(TlsPeersTest::origin(kTrusted), origin);
        // The subtitle file is asked for as the film opens; by two seconds into it the engine has
        // shown its line or given up on it.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !state->errorText().isEmpty() || state->subtitleText().contains(QString::fromUtf8(kSubtitleLine)) || state->position() >= 2.0;
        }, 20000));
        Outcome outcome;
        outcome.worked = state->subtitleText().contains(QString::fromUtf8(kSubtitleLine));
        outcome.failure = outcome.worked ? QString() : QStringLiteral("no subtitle; error view: ") + state->errorText();
        return outcome;
    }

protected:
    // The engine and the service the player asks for the playback settings and progress.
    struct PlayerHost {
        PlayerHost()
        {
            fake::ServiceOptions options;
            options.requestLogPath = dir.filePath(QStringLiteral("requests.jsonl"));
            api = std::make_unique<fake::FakeServer>(options);
            QString error;
            EXPECT_TRUE(api->start(&error)) << error.toStdString();
            for (const auto &[method, path, body] : {std::tuple{"GET", "/wp-json/lumora/v1/account/playset", R"({"data": {"quality": 0}})"},
                                                     std::tuple{"POST", "/wp-json/lumora/v1/progress/save", R"({"success": true})"}})
                api->scripts().add(Json{{"method", method}, {"path", path}, {"action", "respond"}, {"status", 200}, {"body", Json::parse(body)}});
            services.reset(new TestServices(api->baseUrl()));
            services->registry.mediaEngine = installed.registry.mediaEngine;
            services->registry.videoOutput = installed.registry.videoOutput;
            awaitTask(services->auth.saveSession(QStringLiteral("ap"), QStringLiteral("nonce"), 1, QStringLiteral("ali")));
        }

        QTemporaryDir dir;
        videotest::InstalledPlayer installed;
        std::unique_ptr<fake::FakeServer> api;
        // Like the application's root it is never deleted: a save still in flight runs to its end.
        struct Leaked {
            void operator()(TestServices *) const {}
        };
        std::unique_ptr<TestServices, Leaked> services;
    };

    inline static QTemporaryDir *s_media = nullptr;
    inline static std::vector<fake::FakeServer *> s_hosts;
    inline static quint16 s_downPort = 0;
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
    std::unique_ptr<PlayerHost> m_player;
};

TEST_P(TlsPeersTest, AnUntrustedPeerIsRefusedAsADownHostIsAndATrustedOneWorks)
{
    const ClientCase &client = GetParam();
    const auto attempt = [this, &client](const QString &at) { return (this->*client.attempt)(at); };

    const Outcome down = attempt(downOrigin());
    ASSERT_FALSE(down.worked) << "a host that is down answered";
    ASSERT_FALSE(down.failure.isEmpty());
    const QString refused = client.certificateFailure ? QString::fromUtf16(client.certificateFailure) : down.failure;
    for (const auto &[host, what] : {std::pair{kOtherHost, "a certificate for another host name"}, std::pair{kSelfSigned, "a self-signed certificate"}}) {
        const Outcome untrusted = attempt(origin(host));
        EXPECT_FALSE(untrusted.worked) << what << " was accepted";
        EXPECT_EQ(untrusted.failure, refused) << what;
        EXPECT_TRUE(untrusted.kept.isEmpty()) << what << " left " << untrusted.kept.join(u' ').toStdString();
    }
    const Outcome trusted = attempt(origin(kTrusted));
    EXPECT_TRUE(trusted.worked) << trusted.failure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Clients, TlsPeersTest,
    ::testing::Values(ClientCase{"RestApi", &TlsPeersTest::restApi}, ClientCase{"Pictures", &TlsPeersTest::pictures},
                      ClientCase{"Avatar", &TlsPeersTest::avatar},
                      // The download manager names a certificate failure apart from a broken connection.
                      ClientCase{"Downloads", &TlsPeersTest::downloads, u"اتصال امن دانلود برقرار نشد."},
                      ClientCase{"Installer", &TlsPeersTest::installer}, ClientCase{"EngineStream", &TlsPeersTest::stream},
                      ClientCase{"EngineSubtitle", &TlsPeersTest::subtitle}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
