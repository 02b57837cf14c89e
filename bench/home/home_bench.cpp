// The home tab with 20 rows of 20 posters, from the home reply to the first frame that shows the rows,
// and the resident memory once it has settled; or, with --bare, a bare Qt Quick window that shows the
// same titles as plain rows of boxes, for comparison. Prints "<milliseconds> <resident KiB>".
//   home_bench [--bare]
#include "bench_client.h"
#include "bench_probes.h"
#include "core/repositories/lumora_repository.h"
#include "fake_server.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

using namespace tessaro;
using bench::findNamed;
using bench::firstFrame;
using bench::residentKiB;

constexpr int kRows = 20;
constexpr int kPosters = 20;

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
                             {"thumbnail", "http://127.0.0.1:9/poster-" + std::to_string(id) + ".png"}});
        }
        widgets.push_back({{"type", "movies"}, {"title", "Row " + std::to_string(row)}, {"data", items}});
    }
    return {{"home_widgets", widgets}};
}

QCoro::Task<void> warm(LumoraRepository &repository)
{
    co_await repository.homePage();
}

} // namespace

int main(int argc, char *argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    const bool bare = application.arguments().contains(QStringLiteral("--bare"));
    QQuickWindow window;
    window.resize(1440, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QQmlEngine engine;
    QElapsedTimer started;
    std::unique_ptr<QQuickItem> root;
    qint64 ms = -1;

    if (bare) {
        const fake::Json page = homePage();
        started.start();
        // The same titles as the reply carries, read from it here as the bare window's "mapping".
        QVariantList rows;
        for (const fake::Json &widget : page["home_widgets"]) {
            QStringList titles;
            for (const fake::Json &item : widget["data"])
                titles.append(QString::fromStdString(item["title"].get<std::string>()));
            rows.append(titles);
        }
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
ListView {
    objectName: "rows"
    anchors.fill: parent
    spacing: 20
    delegate: ListView {
        required property var modelData
        width: ListView.view.width; height: 300
        orientation: ListView.Horizontal
        spacing: 12
        model: modelData
        delegate: Rectangle {
            required property string modelData
            width: 180; height: 270; radius: 12; color: "#0F1014"
            Text { anchors.bottom: parent.bottom; text: modelData; color: "white" }
        }
    }
}
)",
                          QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties({{QStringLiteral("model"), rows}})));
        if (!root)
            return 1;
        root->setParentItem(window.contentItem());
        ms = firstFrame(window, started, [] { return true; });
    } else {
        QTemporaryDir fixtures;
        QFile routes(fixtures.filePath(QStringLiteral("routes.json")));
        QFile home(fixtures.filePath(QStringLiteral("home.json")));
        if (!routes.open(QIODevice::WriteOnly) || !home.open(QIODevice::WriteOnly))
            return 1;
        routes.write(R"([{"path": "/wp-json/site/v1/route/homePage", "body_file": "home.json"}])");
        home.write(QByteArray::fromStdString(homePage().dump()));
        routes.close();
        home.close();
        fake::ServiceOptions options;
        options.fixturesDir = fixtures.path();
        fake::FakeServer server(options);
        QString error;
        if (!server.start(&error))
            return 1;
        bench::BenchClient client(server.baseUrl(), engine);
        LumoraRepository &repository = client.repository();

        // The reply has come and is mapped; the clock starts as the tab is built around it.
        QCoro::waitFor(warm(repository));
        started.start();
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tessaro\nTvHomeScreen { anchors.fill: parent }", QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root)
            return 1;
        root->setParentItem(window.contentItem());
        QQuickItem *screen = root.get();
        ms = firstFrame(window, started, [screen] { return findNamed(screen, "sectionRow") != nullptr; });
        // Let the entrances and incubated rows finish before the memory is read.
        QTest::qWait(1500);
        std::printf("%lld %lld\n", static_cast<long long>(ms), static_cast<long long>(residentKiB()));
        root.reset();
        return ms < 0 ? 1 : 0;
    }
    QTest::qWait(1500);
    std::printf("%lld %lld\n", static_cast<long long>(ms), static_cast<long long>(residentKiB()));
    return ms < 0 ? 1 : 0;
}
