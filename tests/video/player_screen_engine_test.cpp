// The player's screen and state on the real engine, with the stream, its subtitle file and the
// service served by the in-process fake service over loopback.

#include "video/video_test_support.h"

#include "features/player/tv_player_screen_state.h"
#include "support/await_task.h"
#include "support/test_services.h"

#include "fake_server.h"

#include "platform/linux/mpv_engine_player.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

void qml_register_types_Tessaro();

namespace tessaro::testing {
namespace {

using Json = nlohmann::ordered_json;
using namespace tessaro::videotest;

const QString kCannotReach = QStringLiteral("دسترسی به سرور پخش ممکن نیست. اینترنت یا VPN را بررسی کنید.");

// Nothing listens there: connecting is refused at once.
QString refusedAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/film.mp4").arg(port);
}

class PlayerOnEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        qml_register_types_Tessaro();
    }

    void SetUp() override
    {
        ASSERT_NE(installed.load(), nullptr);
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TESSARO_TEST_MEDIA") + QStringLiteral("/long.mp4"), media.filePath(QStringLiteral("long.mp4"))));
        fake::ServiceOptions options;
        options.mediaDir = media.path();
        options.requestLogPath = media.filePath(QStringLiteral("requests.jsonl"));
        server = std::make_unique<fake::FakeServer>(options);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        services.reset(new TestServices(server->baseUrl()));
        services->registry.mediaEngine = installed.registry.mediaEngine;
        services->registry.videoOutput = installed.registry.videoOutput;
        awaitTask(services->auth.saveSession(QStringLiteral("ap"), QStringLiteral("nonce"), 1, QStringLiteral("ali")));
        answer("GET", "/lumora/v1/account/playset", 200, R"({"data": {"quality": 0}})");
        answer("POST", "/lumora/v1/progress/save", 200, R"({"success": true})");
    }

    void answer(const char *method, const char *path, int status, const char *body)
    {
        server->scripts().add(Json{{"method", method}, {"path", std::string("/wp-json") + path}, {"action", "respond"}, {"status", status},
                                   {"body", Json::parse(body)}});
    }

    [[nodiscard]] QString served(const char *name) const { return server->baseUrl() + QStringLiteral("/media/") + QString::fromLatin1(name); }

    // The requests the fake saw on the path, oldest first.
    [[nodiscard]] std::vector<Json> requests(const QString &path) const
    {
        std::vector<Json> found;
        QFile file(media.filePath(QStringLiteral("requests.jsonl")));
        if (!file.open(QIODevice::ReadOnly))
            return found;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.isEmpty())
                continue;
            Json entry = Json::parse(line.toStdString());
            if (entry["path"] == path.toStdString())
                found.push_back(std::move(entry));
        }
        return found;
    }

    static PlayerStream film(QString url, QList<SubtitleTrack> subtitles = {})
    {
        PlayerStream::Fields fields;
        fields.streamUrl = std::move(url);
        fields.subtitles = std::move(subtitles);
        fields.season = 1;
        fields.episode = 2;
        fields.title = QStringLiteral("Film");
        return PlayerStream(std::move(fields));
    }

    // A state on the real engine, without a view.
    std::unique_ptr<TvPlayerScreenState> makeState(PlayerStream stream, QString contentId)
    {
        auto state = std::make_unique<TvPlayerScreenState>();
        state->setServices(&services->root());
        state->setStream(std::move(stream), std::move(contentId));
        return state;
    }

    InstalledPlayer installed;
    QTemporaryDir media;
    std::unique_ptr<fake::FakeServer> server;
    // Like the application's root it is never deleted: a save still in flight when a test ends runs
    // to its end and uses it.
    struct Leaked {
        void operator()(TestServices *) const {}
    };
    std::unique_ptr<TestServices, Leaked> services;
};

TEST_F(PlayerOnEngineTest, PlaybackResumesThenSavesAtTenAndTwentySeconds)
{
    answer("GET", "/lumora/v1/progress/resume", 200, R"({"data": {"position": 6000}})");
    auto state = makeState(film(served("long.mp4")), QStringLiteral("512"));
    // Four times the normal speed, so the 20 s mark comes within seconds.
    state->setRate(4.0);
    std::optional<double> firstPlaying;
    QObject::connect(state.get(), &TvPlayerScreenState::tick, state.get(), [&] {
        if (!firstPlaying && state->playing())
            firstPlaying = state->position();
    });
    state->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->position() >= 21.0 || !state->errorText().isEmpty(); }, 20000))
        << state->position();
    ASSERT_TRUE(state->errorText().isEmpty()) << state->errorText().toStdString();
    ASSERT_TRUE(firstPlaying.has_value());
    EXPECT_GE(*firstPlaying, 5.9);
    EXPECT_LT(*firstPlaying, 8.0);
    EXPECT_NEAR(state->duration(), 30.0, 0.2);

    const QString savePath = QStringLiteral("/wp-json/lumora/v1/progress/save");
    // The second save may still be on its way; the last frame (29.9 s) makes no third.
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests(savePath).size() >= 2; }, 5000));
    const std::vector<Json> saves = requests(savePath);
    ASSERT_EQ(saves.size(), 2u);
    const double marks[] = {10000, 20000};
    for (std::size_t index = 0; index < saves.size(); ++index) {
        const Json body = Json::parse(saves[index]["body"].get<std::string>());
        EXPECT_EQ(body["post_id"], 512) << body.dump();
        EXPECT_EQ(body["season"], 1);
        EXPECT_EQ(body["episode"], 2);
        EXPECT_GE(body["position"].get<double>(), marks[index]) << body.dump();
        EXPECT_LT(body["position"].get<double>(), marks[index] + 1500) << body.dump();
        EXPECT_TRUE(body["position"].is_number_float()) << body.dump();
        EXPECT_NEAR(body["duration"].get<double>(), 30000, 200) << body.dump();
    }
    ASSERT_EQ(requests(QStringLiteral("/wp-json/lumora/v1/progress/resume")).size(), 1u);
}

struct BadStreamCase {
    const char *name;
    // A script rule for the stream's path, or none for a port where nothing listens.
    const char *rule;
    const char *text;
};

class PlayerBadStreamTable : public PlayerOnEngineTest, public ::testing::WithParamInterface<BadStreamCase> {
protected:
    // Opens the case's stream in a player screen's state and checks the error text it comes to.
    void expectFaultText()
    {
        const BadStreamCase &c = GetParam();
        QString url = refusedAddress();
        if (c.rule) {
            Json rule = Json::parse(c.rule);
            rule["path"] = "/media/film.mp4";
            server->scripts().add(rule);
            url = served("film.mp4");
        }
        auto state = makeState(film(url), QString());
        state->start();
        const QString expected = QString::fromUtf8(c.text);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !state->errorText().isEmpty(); }, 25000));
        // A report about the same failure may come a moment after the first, through another engine.
        EXPECT_TRUE(QTest::qWaitFor([&] { return state->errorText() == expected; }, 5000))
            << state->errorText().toStdString() << " is not " << expected.toStdString();
        EXPECT_TRUE(state->engineCreated());
    }
};

TEST_P(PlayerBadStreamTable, TheStreamHostsFaultGivesItsText)
{
    expectFaultText();
}

// The stream library's log lines all go to the engine made first in the process, which in the
// application is a branded loop or another player: the text holds all the same, and the idle engine
// reports nothing of a stream it did not open.
TEST_P(PlayerBadStreamTable, AnEngineMadeBeforeLeavesTheTextAsItIs)
{
    QStringList idleReports;
    const std::unique_ptr<platform::EnginePlayer> idle = installed.registry.videoOutput->enginePlayers().createPlayer();
    idle->errorStream.listen([&idleReports](const QString &report) { idleReports.append(report); });
    expectFaultText();
    EXPECT_TRUE(idleReports.isEmpty()) << idleReports.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerBadStreamTable,
    ::testing::Values(
        BadStreamCase{"ClosedPort", nullptr, "دسترسی به سرور پخش ممکن نیست. اینترنت یا VPN را بررسی کنید."},
        BadStreamCase{"HtmlBody",
                      R"({"action": "respond", "status": 200, "headers": {"Content-Type": "text/html"}, "body_text": "<html><body>Please log in</body></html>"})",
                      "فرمت فایل پخش شناخته نشد."},
        // The server's status picks its own row, though the open's failure is reported after it.
        BadStreamCase{"Forbidden",
                      R"({"action": "respond", "status": 403, "headers": {"Content-Type": "text/html"}, "body_text": "<html><body>Forbidden</body></html>"})",
                      "سرور پخش دسترسی به این لینک را نداد (403). وضعیت ورود و اشتراک را بررسی کنید."},
        BadStreamCase{"NotFound", R"({"action": "respond", "status": 404, "body_text": "not here"})", "فایل ویدئو روی سرور پخش پیدا نشد (404)."},
        BadStreamCase{"Unavailable", R"({"action": "respond", "status": 503, "body_text": "busy"})", "سرور پخش موقتاً پاسخگو نیست (503)."}),
    [](const auto &info) { return std::string(info.param.name); });

// A host that closes every reply after 30 % of its bytes, as CDNs and proxies may: the engine asks
// for the rest where the reply ended, and the film plays to its end without an error.
TEST_F(PlayerOnEngineTest, AHostThatEndsEveryReplyEarlyStillPlaysTheFilm)
{
    const qint64 size = QFileInfo(media.filePath(QStringLiteral("long.mp4"))).size();
    server->scripts().add(Json{{"path", "/media/long.mp4"}, {"action", "cut"}, {"bytes", size * 3 / 10}});
    auto state = makeState(film(served("long.mp4")), QString());
    state->setRate(4.0);
    QStringList shownErrors;
    QObject::connect(state.get(), &TvPlayerScreenState::changed, state.get(), [&] {
        if (!state->errorText().isEmpty() && !shownErrors.contains(state->errorText()))
            shownErrors << state->errorText();
    });
    state->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->position() >= 25.0 || !shownErrors.isEmpty(); }, 30000)) << state->position();
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join(u'\n').toStdString();
    // Each reply gave at most 30 % of the file.
    EXPECT_GE(requests(QStringLiteral("/media/long.mp4")).size(), 4u);
}

// A host that goes silent in the middle of the film and then sends on: the player waits with its
// spinner and plays on by itself, on the same connection, without an error.
TEST_F(PlayerOnEngineTest, AStallThatEndsPlaysOnByItself)
{
    const QString film = media.filePath(QStringLiteral("stream.mp4"));
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TESSARO_TEST_MEDIA") + QStringLiteral("/stream.mp4"), film));
    const qint64 size = QFileInfo(film).size();
    server->scripts().add(Json{{"path", "/media/stream.mp4"}, {"action", "hold"}, {"bytes", size * 3 / 10}, {"resume_ms", 4000}});
    auto state = makeState(this->film(served("stream.mp4")), QString());
    state->setRate(4.0);
    bool waited = false;
    QObject::connect(state.get(), &TvPlayerScreenState::changed, state.get(), [&] { waited = waited || (state->buffering() && state->position() > 1.0); });
    state->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return waited || !state->errorText().isEmpty(); }, 20000)) << state->position();
    // About a third of the film came before the silence.
    EXPECT_GT(state->position(), 3.0);
    EXPECT_LT(state->position(), 15.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->position() >= 25.0 || !state->errorText().isEmpty(); }, 30000)) << state->position();
    EXPECT_TRUE(state->errorText().isEmpty()) << state->errorText().toStdString();
    EXPECT_FALSE(state->buffering());
    EXPECT_EQ(requests(QStringLiteral("/media/stream.mp4")).size(), 1u);
}

// Whether a socket of this machine with that local port is still connected (/proc/net/tcp, state 01).
bool connectedFrom(quint16 port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QString wanted = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && QString::fromLatin1(fields[1]).endsWith(wanted) && fields[3] == "01")
            return true;
    }
    return false;
}

// Another quality while playing: the new file is fetched by one new player, the old player's
// connection closes with it, and playback goes on from where it was.
TEST_F(PlayerOnEngineTest, AQualityChangeWhilePlayingMovesToTheNewFile)
{
    for (const char *name : {"high.mp4", "low.mp4"})
        ASSERT_TRUE(QFile::copy(media.filePath(QStringLiteral("long.mp4")), media.filePath(QString::fromLatin1(name))));
    PlayerStream::Fields fields;
    fields.title = QStringLiteral("Film");
    fields.sources = {StreamSource(StreamSource::Fields{QStringLiteral("h"), served("high.mp4"), QStringLiteral("1080p"), 1080, true, {}}),
                      StreamSource(StreamSource::Fields{QStringLiteral("l"), served("low.mp4"), QStringLiteral("480p"), 480, false, {}})};
    auto state = makeState(PlayerStream(fields), QString());
    state->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return (state->playing() && state->position() >= 3.0) || !state->errorText().isEmpty(); }, 20000));
    ASSERT_TRUE(state->errorText().isEmpty()) << state->errorText().toStdString();
    EXPECT_EQ(state->currentSource()->id(), QStringLiteral("h"));
    const double before = state->position();
    ASSERT_FALSE(requests(QStringLiteral("/media/high.mp4")).empty());
    std::vector<quint16> oldPorts;
    for (const Json &entry : requests(QStringLiteral("/media/high.mp4")))
        oldPorts.push_back(entry["client_port"].get<quint16>());

    awaitTask(state->replaceSource(fields.sources[1]));
    ASSERT_TRUE(state->errorText().isEmpty()) << state->errorText().toStdString();
    EXPECT_EQ(state->currentSource()->id(), QStringLiteral("l"));
    EXPECT_FALSE(state->changingSource());
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->playing() && state->position() > before; }, 10000)) << state->position();
    EXPECT_LT(state->position(), before + 3.0);
    // One open of the new file: as many requests as the first file took to start (the engine reads an
    // MP4's index from its end with a range request of its own).
    EXPECT_EQ(requests(QStringLiteral("/media/low.mp4")).size(), oldPorts.size());
    for (const quint16 port : oldPorts)
        EXPECT_TRUE(QTest::qWaitFor([&] { return !connectedFrom(port); }, 5000)) << port;
}

// The whole screen in a window: the picture is drawn and the Persian subtitle file, fetched by the
// engine over loopback, shows over it, while an image its markup names is never fetched.
class PlayerScreenOnEngineTest : public PlayerOnEngineTest {
protected:
    void TearDown() override
    {
        screen.reset();
        QCoreApplication::sendPostedEvents();
    }

    void show(PlayerStream stream)
    {
        services->attach(qml);
        qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
        qml.rootContext()->setContextProperty(QStringLiteral("testStream"), QVariant::fromValue(stream));
        window.resize(1280, 720);
        window.setColor(Qt::black);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QQmlComponent component(&qml);
        component.setData("import QtQuick\nimport Tessaro\nTvPlayerScreen { width: 1280; height: 720; stream: testStream; contentId: null }",
                          QUrl(QStringLiteral("qrc:/tests/PlayerScene.qml")));
        screen.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_NE(screen, nullptr) << component.errorString().toStdString();
        screen->setParentItem(window.contentItem());
    }

    [[nodiscard]] TvPlayerScreenState *state() const { return screen->property("playerState").value<TvPlayerScreenState *>(); }

    // The engine the screen's video item draws.
    [[nodiscard]] platform::MpvEnginePlayer *drawnEngine() const
    {
        const auto *video = screen->findChild<QQuickItem *>(QStringLiteral("playerVideo"));
        return video ? qobject_cast<platform::MpvEnginePlayer *>(video->property("source").value<QObject *>()) : nullptr;
    }

    // Plays until the picture is drawn and the engine has read all it means to read ahead: the
    // stream asks for nothing more until a seek.
    void playUntilSettled()
    {
        ASSERT_NE(state(), nullptr);
        platform::MpvEnginePlayer *engine = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            engine = drawnEngine();
            return (engine && state()->playing() && state()->position() >= 1.0) || !state()->errorText().isEmpty();
        }, 15000));
        ASSERT_TRUE(state()->errorText().isEmpty()) << state()->errorText().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return (window.grabWindow().pixel(640, 200) & 0xFFFFFF) != 0; }, 5000)) << "nothing drawn";
        EXPECT_TRUE(QTest::qWaitFor([&] { return engine->propertyText("demuxer-cache-idle") == QLatin1String("yes"); }, 10000));
    }

    // Once a request of our own is in the server's log, so is every request that reached it before.
    void flushRequestLog()
    {
        static int round = 0;
        const QString path = QStringLiteral("/flush/%1").arg(++round);
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(server->baseUrl() + path))));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !requests(path).empty(); }, 5000)) << "the server did not answer";
    }

    // Waits until the engine instance has been destroyed: from then on it reads nothing.
    static void waitUntilGone(const std::weak_ptr<platform::MpvHandle> &instance)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QCoreApplication::sendPostedEvents();
            return instance.expired();
        }, 5000)) << "the engine was not destroyed";
    }

    // The byte ranges asked of that path, for a failure's message.
    [[nodiscard]] std::string rangesAsked(const QString &path) const
    {
        std::string text;
        for (const Json &entry : requests(path))
            text += ' ' + entry["headers"].value("Range", std::string("(whole)"));
        return text;
    }

    // The client ports the engine's requests for that path came from.
    [[nodiscard]] std::vector<quint16> clientPorts(const QString &path) const
    {
        std::vector<quint16> ports;
        for (const Json &entry : requests(path))
            ports.push_back(entry["client_port"].get<quint16>());
        return ports;
    }

    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> screen;
};

// A closing player must not read on: the engine's output is changed only once its file is closed,
// as the engine reads the stream again when the output of a loaded file changes.
TEST_F(PlayerScreenOnEngineTest, ClosingThePlayerSendsNoFurtherRequest)
{
    show(film(served("long.mp4")));
    playUntilSettled();
    flushRequestLog();
    const QString path = QStringLiteral("/media/long.mp4");
    const std::vector<quint16> ports = clientPorts(path);
    ASSERT_FALSE(ports.empty());
    const std::weak_ptr<platform::MpvHandle> instance = drawnEngine()->handle();

    screen.reset();
    // The stream's connections are closed by the time the page has gone.
    for (const quint16 port : ports)
        EXPECT_FALSE(connectedFrom(port)) << port;
    waitUntilGone(instance);
    flushRequestLog();
    EXPECT_EQ(clientPorts(path), ports) << rangesAsked(path);
}

TEST_F(PlayerScreenOnEngineTest, AQualityChangeSendsNothingMoreForTheOldSource)
{
    for (const char *name : {"high.mp4", "low.mp4"})
        ASSERT_TRUE(QFile::copy(media.filePath(QStringLiteral("long.mp4")), media.filePath(QString::fromLatin1(name))));
    PlayerStream::Fields fields;
    fields.title = QStringLiteral("Film");
    fields.sources = {StreamSource(StreamSource::Fields{QStringLiteral("h"), served("high.mp4"), QStringLiteral("1080p"), 1080, true, {}}),
                      StreamSource(StreamSource::Fields{QStringLiteral("l"), served("low.mp4"), QStringLiteral("480p"), 480, false, {}})};
    show(PlayerStream(fields));
    playUntilSettled();
    flushRequestLog();
    const QString oldPath = QStringLiteral("/media/high.mp4");
    const std::vector<quint16> ports = clientPorts(oldPath);
    ASSERT_FALSE(ports.empty());
    const std::weak_ptr<platform::MpvHandle> old = drawnEngine()->handle();

    awaitTask(state()->replaceSource(fields.sources[1]));
    ASSERT_TRUE(state()->errorText().isEmpty()) << state()->errorText().toStdString();
    EXPECT_EQ(state()->currentSource()->id(), QStringLiteral("l"));
    for (const quint16 port : ports)
        EXPECT_FALSE(connectedFrom(port)) << port;
    waitUntilGone(old);
    // The new source plays on in the item.
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnEngine() && drawnEngine()->handle() && state()->playing(); }, 10000));
    flushRequestLog();
    EXPECT_EQ(clientPorts(oldPath), ports) << rangesAsked(oldPath);
    EXPECT_FALSE(requests(QStringLiteral("/media/low.mp4")).empty());
}

// Pure white: the text's colour. The picture under the line's half-black background never is.
int whitePixels(const QImage &picture, const QRect &area)
{
    int count = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += (picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
    }
    return count;
}

TEST_F(PlayerScreenOnEngineTest, APersianSubtitleIsDrawnAndItsImageIsNotFetched)
{
    QFile srt(media.filePath(QStringLiteral("fa.srt")));
    ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
    srt.write(QStringLiteral("1\n00:00:00,000 --> 00:00:29,000\nسلام دنیا <img src=\"%1\">\n\n").arg(served("spy.png")).toUtf8());
    srt.close();
    show(film(served("long.mp4"), {SubtitleTrack(QStringLiteral("fa"), QStringLiteral("فارسی"), served("fa.srt"))}));
    ASSERT_NE(state(), nullptr);
    // The file is added once the stream has loaded; an engine asked earlier refuses it for good.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state()->subtitleText().contains(QStringLiteral("سلام دنیا")) || !state()->errorText().isEmpty(); }, 15000))
        << "subtitle file fetched " << requests(QStringLiteral("/media/fa.srt")).size() << " times";
    ASSERT_TRUE(state()->errorText().isEmpty()) << state()->errorText().toStdString();

    QQuickItem *subtitle = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        subtitle = screen->findChild<QQuickItem *>(QStringLiteral("playerSubtitle"));
        return subtitle && subtitle->height() > 0;
    }, 5000));
    const QRect area = subtitle->mapRectToScene(QRectF(0, 0, subtitle->width(), subtitle->height())).toAlignedRect();
    EXPECT_TRUE(QTest::qWaitFor([&] { return whitePixels(window.grabWindow(), area) > 30; }, 5000)) << "no subtitle drawn";
    // The picture is drawn too: the screen is not black above the subtitle.
    const QImage picture = window.grabWindow();
    EXPECT_NE(picture.pixel(640, 200) & 0xFFFFFF, 0u);

    EXPECT_EQ(requests(QStringLiteral("/media/fa.srt")).size(), 1u);
    EXPECT_TRUE(requests(QStringLiteral("/media/spy.png")).empty());
}

} // namespace
} // namespace tessaro::testing
