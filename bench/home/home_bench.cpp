// The home tab with 20 rows of 20 posters against a bare Qt Quick window that shows the same reply as
// plain rows of pictures. Both sides load their precompiled QML before the clock starts; the clock
// starts as the view is made, which asks the service for the home reply at once, and stops at the first
// frame that shows every poster of the first row that lies in the window. Both start with the font
// database filled. Then the resident memory once every picture made has come and the fades have ended.
// Prints "<milliseconds> <resident KiB> <main thread CPU milliseconds>", the last over the same span as
// the first.
//   home_bench --fixtures DIR            writes the service's fixtures (routes.json, home.json, media/)
//   home_bench --service URL [--bare]    measures one side against the service at URL
#include "bench_client.h"
#include "bench_probes.h"
#include "core/tv/engine_services.h"
#include "core/widgets/network_image/network_image_cache.h"
#include "json.h"
#include "platform/linux/sqlite_database.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMetaEnum>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using namespace tessaro;
using bench::residentKiB;
using bench::threadCpuMs;

constexpr int kRows = 20;
constexpr int kPosters = 20;
constexpr auto kHomeRoute = "/wp-json/site/v1/route/homePage";

fake::Json homePage()
{
    fake::Json widgets = fake::Json::array();
    for (int row = 0; row < kRows; ++row) {
        fake::Json items = fake::Json::array();
        for (int poster = 0; poster < kPosters; ++poster) {
            const int id = 1000 + row * kPosters + poster;
            items.push_back({{"post_id", id},
                             {"title", "Title " + std::to_string(id)},
                             {"year", "2021"},
                             {"imdb_rate", "7.4"},
                             {"thumbnail", "{{base_url}}/media/images/poster-" + std::to_string(id) + ".jpg"}});
        }
        widgets.push_back({{"type", "movies"}, {"title", "Row " + std::to_string(row)}, {"data", items}});
    }
    return {{"home_widgets", widgets}};
}

// A poster of the service's usual size and weight: a JPEG of 300 × 450 with a gradient of its row's hue.
QByteArray posterOf(int row)
{
    QImage image(300, 450, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 300, 450);
    gradient.setColorAt(0, QColor::fromHsv(row * 17 % 360, 160, 220));
    gradient.setColorAt(1, QColor::fromHsv((row * 17 + 120) % 360, 200, 60));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    painter.drawEllipse(QRect(60, 120, 180, 180));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeFixtures(const QString &dir)
{
    if (!QDir().mkpath(dir + QStringLiteral("/media/images")))
        return false;
    if (!writeFile(dir + QStringLiteral("/routes.json"),
                   QByteArray(R"([{"path": ")") + kHomeRoute + R"(", "body_file": "home.json"}])")
        || !writeFile(dir + QStringLiteral("/home.json"), QByteArray::fromStdString(homePage().dump())))
        return false;
    for (int row = 0; row < kRows; ++row) {
        const QByteArray poster = posterOf(row);
        for (int index = 0; index < kPosters; ++index) {
            const int id = 1000 + row * kPosters + index;
            if (!writeFile(dir + QStringLiteral("/media/images/poster-%1.jpg").arg(id), poster))
                return false;
        }
    }
    return true;
}

// The product of the item's opacity and its ancestors': zero while a fade has not begun.
double shownOpacity(const QQuickItem *item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

void collectNamed(QQuickItem *from, QLatin1String name, QList<QQuickItem *> &found)
{
    if (from->objectName() == name)
        found.append(from);
    for (QQuickItem *child : from->childItems())
        collectNamed(child, name, found);
}

// The readiness test of both sides: the first row (the top-most visible "rowList") has posters in the
// window, and each of them ("posterPicture", an Image or the tab's rounded picture) has its picture
// and is not faded out.
bool firstRowDrawn(QQuickItem *root, const QQuickWindow &window)
{
    QList<QQuickItem *> lists;
    collectNamed(root, QLatin1String("rowList"), lists);
    QQuickItem *first = nullptr;
    for (QQuickItem *list : lists) {
        if (list->isVisible() && (!first || list->mapToScene({0, 0}).y() < first->mapToScene({0, 0}).y()))
            first = list;
    }
    if (!first)
        return false;
    QList<QQuickItem *> posters;
    collectNamed(first, QLatin1String("posterPicture"), posters);
    const QRectF screen(0, 0, window.width(), window.height());
    int shown = 0;
    for (QQuickItem *poster : posters) {
        const QRectF place = poster->mapRectToScene(poster->boundingRect());
        if (!poster->isVisible() || !place.intersects(screen))
            continue;
        const QMetaObject *meta = poster->metaObject();
        const int statusEnum = meta->indexOfEnumerator("Status");
        if (statusEnum < 0)
            return false;
        const int ready = meta->enumerator(statusEnum).keyToValue("Ready");
        if (poster->property("status").toInt() != ready || shownOpacity(poster) <= 0)
            return false;
        ++shown;
    }
    return shown > 0;
}

// Whether every picture under `root` has come or failed: none is still "Loading".
bool picturesSettled(QQuickItem *root)
{
    QList<QQuickItem *> pictures;
    collectNamed(root, QLatin1String("posterPicture"), pictures);
    for (QQuickItem *picture : pictures) {
        const QMetaObject *meta = picture->metaObject();
        const int loading = meta->enumerator(meta->indexOfEnumerator("Status")).keyToValue("Loading");
        if (picture->property("status").toInt() == loading)
            return false;
    }
    return true;
}

struct FirstRow {
    qint64 ms = -1;
    // The main thread's CPU time over the same span.
    double cpuMs = -1;
};

// The milliseconds from `started` to the swap of the first frame whose scene was synchronised after
// `ready` held. The test runs as the frame's animations have advanced, before its polish and sync,
// so the frame it passes in is the frame that shows what it saw. -1 after `timeoutMs`.
// The test's own time, wall and CPU, is taken out of both figures: it walks the view's items every
// frame, so it would cost the side with more items more, which is not the work being compared.
FirstRow firstFrameShowing(QQuickWindow &window, const QElapsedTimer &started, double startedCpuMs,
                           const std::function<bool()> &ready, int timeoutMs = 60000)
{
    QEventLoop loop;
    bool seen = false;
    FirstRow at;
    qint64 probeNs = 0;
    double probeCpuMs = 0;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto checked = QObject::connect(&window, &QQuickWindow::afterAnimating, &loop, [&] {
        if (seen)
            return;
        const qint64 wall0 = started.nsecsElapsed();
        const double cpu0 = threadCpuMs();
        seen = ready();
        probeCpuMs += threadCpuMs() - cpu0;
        probeNs += started.nsecsElapsed() - wall0;
    }, Qt::DirectConnection);
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (seen) {
            at = {(started.nsecsElapsed() - probeNs) / 1000000, threadCpuMs() - startedCpuMs - probeCpuMs};
            std::fprintf(stderr, "readiness test: %.1f ms CPU, %.1f ms wall taken out\n", probeCpuMs,
                         double(probeNs) / 1e6);
            loop.quit();
        } else {
            // A scene with nothing new to draw swaps no frame; asking for one keeps the probe going.
            window.update();
        }
    });
    timeout.start(timeoutMs);
    window.update();
    loop.exec();
    QObject::disconnect(checked);
    QObject::disconnect(swapped);
    return at;
}

// Loads the side's QML, starts the clock, makes the view in the window and waits for the first row.
FirstRow measure(QQmlEngine &engine, QQuickWindow &window, const QUrl &qml, const QVariantMap &properties,
                 std::unique_ptr<QQuickItem> &view)
{
    QQmlComponent component(&engine, qml);
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return {};
    }
    QElapsedTimer started;
    started.start();
    const double startedCpuMs = threadCpuMs();
    view.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
    if (!view)
        return {};
    view->setSize(window.size());
    view->setParentItem(window.contentItem());
    QQuickItem *root = view.get();
    return firstFrameShowing(window, started, startedCpuMs, [&] { return firstRowDrawn(root, window); });
}

} // namespace

int main(int argc, char *argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const auto valueOf = [&](const char *option) {
        const qsizetype at = arguments.indexOf(QLatin1String(option));
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    };
    if (const QString fixtures = valueOf("--fixtures"); !fixtures.isEmpty())
        return writeFixtures(fixtures) ? 0 : 1;
    const QString service = valueOf("--service");
    if (service.isEmpty())
        return 2;
    const bool bare = arguments.contains(QStringLiteral("--bare"));

    QQuickWindow window;
    window.resize(1440, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    std::unique_ptr<QQuickItem> view;
    // Lets the rows below the screen be made and every picture made come, then the fades and entrances
    // end, before the memory is read.
    const auto report = [&view](FirstRow first) {
        QTest::qWait(500);
        if (view && !QTest::qWaitFor([&view] { return picturesSettled(view.get()); }, 10000))
            std::fprintf(stderr, "pictures were still loading when the memory was read\n");
        QTest::qWait(1000);
        std::printf("%lld %lld %.1f\n", static_cast<long long>(first.ms), static_cast<long long>(residentKiB()),
                    first.cpuMs);
        view.reset();
        return first.ms < 0 ? 1 : 0;
    };
    if (bare) {
        // Our side registers its fonts before the clock, which fills the font database; the bare side
        // fills it here so neither pays that once-a-process cost inside its span.
        (void)QFontDatabase::families();
        return report(measure(engine, window, QUrl(QStringLiteral("qrc:/qt/qml/HomeBench/BareHome.qml")),
                              {{QStringLiteral("replyUrl"), service + QLatin1String(kHomeRoute)}}, view));
    }
    bench::BenchClient client(service, engine);
    // The application's picture cache, empty, in a folder of this run.
    QTemporaryDir folder;
    platform::SqliteDatabase database;
    NetworkImageCache pictures(database, {folder.filePath(QStringLiteral("index.sqlite")), folder.filePath(QStringLiteral("images"))});
    setEngineService(engine, &pictures);
    return report(measure(engine, window, QUrl(QStringLiteral("qrc:/qt/qml/Tessaro/features/home/TvHomeScreen.qml")), {},
                          view));
}
