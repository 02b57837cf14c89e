// Open to first video frame of one clip in Tessaro's player: from the engine player's creation to the
// first frame the video item draws with a picture in it. Prints "<milliseconds>".
// Made before the clock: the window, shown with the video item in it, and the player's engine,
// prepared as the title page prepares it while it fetches the play link (made, its options set,
// initialised; no render context, no file).
//   player_bench URL
#include "platform/linux/linux_platform.h"
#include "platform/linux/mpv_engine_player.h"
#include "platform/platform_registry.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

using namespace tessaro;

// Whether the middle of what was just drawn holds anything but the black of the window.
bool pictureInTheMiddle(const QQuickWindow &window)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return false;
    const qreal ratio = window.effectiveDevicePixelRatio();
    const int x = static_cast<int>(window.width() * ratio / 2) - 2;
    const int y = static_cast<int>(window.height() * ratio / 2) - 2;
    unsigned char pixels[4 * 4 * 4] = {};
    context->functions()->glReadPixels(x, y, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    for (int index = 0; index < 4 * 4; ++index) {
        if (pixels[index * 4] > 16 || pixels[index * 4 + 1] > 16 || pixels[index * 4 + 2] > 16)
            return true;
    }
    return false;
}

QCoro::Task<void> openAndPlay(platform::EnginePlayer &player, QString url)
{
    co_await player.open(std::move(url));
    co_await player.play();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: player_bench URL\n");
        return 2;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    platform::LinuxPlatform platformServices;
    platform::PlatformRegistry registry;
    platformServices.registerInto(registry);
    if (!registry.mediaEngine->load()) {
        std::fprintf(stderr, "player_bench: %s\n", qPrintable(registry.mediaEngine->loadError()));
        return 1;
    }

    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(640, 360);
    window.show();
    QQmlEngine qml;
    QQmlComponent component(&qml);
    component.setData("import Tessaro.Platform\nVideoItem {}\n", QUrl(QStringLiteral("qrc:/bench/Video.qml")));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    if (!item) {
        std::fprintf(stderr, "player_bench: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());

    // Begins once the window is on screen, so both sides start from a shown window.
    QElapsedTimer clock;
    std::atomic<qint64> firstFrameMs = -1;
    std::atomic<bool> started = false;
    // Read once the frame has ended: the scene graph runs the frame's recorded drawing only then, so
    // what is read after rendering is still the previous frame.
    QObject::connect(&window, &QQuickWindow::afterFrameEnd, &window, [&] {
        if (started && firstFrameMs < 0 && pictureInTheMiddle(window)) {
            firstFrameMs = clock.elapsed();
            QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }, Qt::DirectConnection);

    std::unique_ptr<platform::EnginePlayer> player;
    platform::EnginePlayerFactory &players = registry.videoOutput->enginePlayers();
    QTimer::singleShot(100, &window, [&] { players.prepare(); });
    QTimer::singleShot(300, &window, [&] {
        clock.start();
        started = true;
        player = players.createPlayer();
        item->setProperty("source", QVariant::fromValue(player->videoSource()));
        openAndPlay(*player, QString::fromLocal8Bit(argv[1]));
    });
    QTimer::singleShot(30000, &application, &QCoreApplication::quit);
    application.exec();
    if (firstFrameMs < 0) {
        std::fprintf(stderr, "player_bench: no frame within 30 s\n");
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(firstFrameMs.load()));
    std::fflush(stdout);
    item.reset();
    if (player)
        QCoro::waitFor(player->release());
    return 0;
}
