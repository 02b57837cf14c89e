// The archive page appending 40 pages of 24 titles and then scrolled through from top to bottom, or,
// with --bare, a bare GridView over the same titles as plain boxes. Prints "<mean frame ms while
// scrolling> <resident KiB> <GUI thread CPU ms a frame> <render thread CPU ms a frame> <process CPU ms
// a frame> <QObjects made while scrolling, per title>".
//   archive_bench [--bare]
#include "bench_client.h"
#include "bench_probes.h"
#include "fake_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using namespace tessaro;
using bench::findNamed;

constexpr int kPages = 40;
constexpr int kPerPage = 24;

fake::Json page(int number)
{
    fake::Json items = fake::Json::array();
    if (number > kPages)
        return {{"items", items}};
    for (int i = 0; i < kPerPage; ++i) {
        const int id = 10000 + (number - 1) * kPerPage + i;
        items.push_back({{"post_id", id},
                         {"title", "Title " + std::to_string(id)},
                         {"year", "2021"},
                         {"imdb_rate", "7.4"},
                         {"thumbnail", "http://127.0.0.1:9/poster-" + std::to_string(id) + ".png"}});
    }
    return {{"items", items}};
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
    // Declared before the page, which uses it to its end.
    std::unique_ptr<bench::BenchClient> client;
    std::unique_ptr<QQuickItem> root;
    QQuickItem *view = nullptr;

    QTemporaryDir fixtures;
    fake::Json routes = fake::Json::array();
    for (int number = 1; number <= kPages + 1; ++number) {
        routes.push_back({{"path", "/wp-json/site/v1/route/advancedsearch"},
                          {"query", {{"paged", std::to_string(number)}}},
                          {"body", page(number)}});
    }
    QFile routesFile(fixtures.filePath(QStringLiteral("routes.json")));
    if (!routesFile.open(QIODevice::WriteOnly))
        return 1;
    routesFile.write(QByteArray::fromStdString(routes.dump()));
    routesFile.close();
    fake::ServiceOptions options;
    options.fixturesDir = fixtures.path();
    fake::FakeServer server(options);
    QString error;
    if (!server.start(&error))
        return 1;

    if (bare) {
        QVariantList titles;
        for (int number = 1; number <= kPages; ++number) {
            // Held by name: a range over a part of the temporary page would outlive the page.
            const fake::Json titled = page(number);
            for (const fake::Json &item : titled["items"])
                titles.append(QString::fromStdString(item["title"].get<std::string>()));
        }
        // An empty bare grid would time an empty window.
        if (titles.size() != kPages * kPerPage) {
            std::fprintf(stderr, "the bare grid has %d titles, not %d\n", int(titles.size()), kPages * kPerPage);
            return 1;
        }
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
GridView {
    anchors.fill: parent
    cellWidth: Math.floor(width / 7)
    cellHeight: (cellWidth - 12) / 0.535 + 12
    delegate: Item {
        required property string modelData
        width: GridView.view.cellWidth; height: GridView.view.cellHeight
        Rectangle { x: 6; y: 6; width: parent.width - 12; height: parent.height - 48; color: "#0F1014" }
        Text { anchors.bottom: parent.bottom; width: parent.width; text: modelData; color: "white"
               horizontalAlignment: Text.AlignHCenter }
    }
}
)",
                          QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties({{QStringLiteral("model"), titles}})));
        if (!root)
            return 1;
        root->setParentItem(window.contentItem());
        view = root.get();
    } else {
        client = std::make_unique<bench::BenchClient>(server.baseUrl(), engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tessaro\nDesktopArchiveScreen { anchors.fill: parent }", QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root)
            return 1;
        root->setParentItem(window.contentItem());
        view = findNamed(root.get(), "posterGridView");
        if (!view)
            return 1;
        // Append the pages by scrolling to the end until the list has ended.
        QObject *state = root->property("archiveState").value<QObject *>();
        const bool ended = QTest::qWaitFor(
            [&] {
                const double end = QQmlProperty::read(view, QStringLiteral("contentHeight")).toDouble() - view->height();
                QQmlProperty::write(view, QStringLiteral("contentY"), std::max(0.0, end));
                return !state->property("hasMore").toBool() && !state->property("loading").toBool();
            },
            60000);
        if (!ended)
            return 1;
    }
    QTest::qWait(500);
    const bench::ScrollCost scrolled = bench::scrollThrough(window, view);
    QTest::qWait(500);
    std::printf("%.2f %lld %.2f %.2f %.2f %.1f\n", scrolled.frameMs, static_cast<long long>(bench::residentKiB()),
                scrolled.guiCpuMs, scrolled.renderCpuMs, scrolled.processCpuMs,
                double(scrolled.objectsMade) / (kPages * kPerPage));
    root.reset();
    return scrolled.frameMs < 0 ? 1 : 0;
}
