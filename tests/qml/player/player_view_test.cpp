#include "qml/tv_qml_fixture.h"
#include "unit/player/fake_engine_player.h"

#include "fake_server.h"
#include "platform/linux/video_stand_ins.h"

#include <QQmlContext>
#include <QTest>

// The video item's module, registered as the platform does at start.
void qml_register_types_Tessaro_Platform();

namespace tessaro::testing {
namespace {

// The engine players of these tests are the in-memory ones.
class FakeVideoOutput final : public platform::VideoOutput {
public:
    [[nodiscard]] QString qmlModule() const override { return QStringLiteral("Tessaro.Platform"); }
    [[nodiscard]] platform::VideoPlayerBackend &videoPlayer() override { return m_standIn; }
    [[nodiscard]] platform::EnginePlayerFactory &enginePlayers() override { return players; }
    FakeEnginePlayers players;

private:
    platform::StandInVideoPlayer m_standIn;
};

class PlayerViewTest : public TvQmlFixture {
protected:
    void SetUp() override
    {
        qml_register_types_Tessaro_Platform();
        fake::ServiceOptions options;
        server = std::make_unique<fake::FakeServer>(options);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        services.reset(new TestServices(server->baseUrl()));
        services->registry.videoOutput = &output;
        services->attach(engine);
    }

    void open(QString url = QStringLiteral("https://cdn.test/film.m3u8"))
    {
        PlayerStream::Fields fields;
        fields.streamUrl = std::move(url);
        fields.title = QStringLiteral("Film");
        engine.rootContext()->setContextProperty(QStringLiteral("testStream"), QVariant::fromValue(PlayerStream(fields)));
        load("TvPlayerScreen { anchors.fill: parent; stream: testStream; contentId: null }");
    }

    FakeEngineLog &log() { return *output.players.log; }

    FakeVideoOutput output;
    std::unique_ptr<fake::FakeServer> server;
};

TEST_F(PlayerViewTest, LoadingThenVideoThenTheErrorView)
{
    log().hold = QStringLiteral("open");
    open();
    EXPECT_TRUE(item(QStringLiteral("playerLoading"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("playerVideoLayer"))->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log().held.empty(); }, 5000));
    log().hold.clear();
    log().releaseHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("playerVideoLayer"))->isVisible(); }, 5000));
    EXPECT_FALSE(item(QStringLiteral("playerLoading"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("playerError"))->isVisible());

    log().latest->report(QStringLiteral("Failed to open https://cdn.test/film.m3u8"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("playerError"))->isVisible(); }, 5000));
    EXPECT_FALSE(item(QStringLiteral("playerVideoLayer"))->isVisible());
    EXPECT_EQ(item(QStringLiteral("playerErrorText"))->property("text").toString(),
              QStringLiteral("دسترسی به سرور پخش ممکن نیست. اینترنت یا VPN را بررسی کنید."));
    const std::pair<const char *, const char *> buttons[] = {
        {"playerRetry", "تلاش دوباره"}, {"playerOpenExternally", "باز کردن لینک در مرورگر"}, {"playerBack", "بازگشت"}};
    for (const auto &[name, label] : buttons)
        EXPECT_EQ(item(QString::fromLatin1(name))->property("text").toString(), QString::fromUtf8(label)) << name;

    QMetaObject::invokeMethod(item(QStringLiteral("playerOpenExternally")), "clicked");
    EXPECT_EQ(services->urlOpener.opened, QList<QUrl>{QUrl(QStringLiteral("https://cdn.test/film.m3u8"))});
    QMetaObject::invokeMethod(item(QStringLiteral("playerRetry")), "clicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().created == 2 && item(QStringLiteral("playerVideoLayer"))->isVisible(); }, 5000));
    EXPECT_EQ(log().released, 1);
}

TEST_F(PlayerViewTest, SubtitleMarkupShowsLiterally)
{
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("playerVideoLayer"))->isVisible(); }, 5000));
    log().latest->showSubtitle(QStringLiteral("  <b>سلام</b> <img src=\"http://127.0.0.1:9/x.png\">  "));
    QQuickItem *subtitle = item(QStringLiteral("playerSubtitle"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !subtitle->childItems().isEmpty() && subtitle->childItems().first()->childItems().size() > 0; }, 5000));
    QStringList texts;
    for (QQuickItem *line : subtitle->childItems()) {
        for (QQuickItem *child : line->childItems())
            texts << child->property("text").toString();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("<b>سلام</b> <img src=\"http://127.0.0.1:9/x.png\">"))) << texts.join('|').toStdString();
}

TEST_F(PlayerViewTest, NoLinkShowsItsTextWithoutAnEngine)
{
    open(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("playerError"))->isVisible(); }, 5000));
    EXPECT_EQ(item(QStringLiteral("playerErrorText"))->property("text").toString(), QStringLiteral("لینک پخش موجود نیست"));
    EXPECT_EQ(log().created, 0);
}

} // namespace
} // namespace tessaro::testing
