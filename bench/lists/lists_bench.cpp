// A long list of the service's inside its page: the account data page with 10,000 payments, or the
// title page's comments tab with 2,000 comments; or, with --bare, a bare Qt Quick ListView of the same
// texts. Prints "<reply to first frame with rows, ms> <mean frame ms while scrolling to the end>
// <resident KiB>".
//   lists_bench payments|comments [--bare]
#include "app/app_services.h"
#include "app/zelvano_desktop_app.h"
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/lumora_repository.h"
#include "fake_server.h"
#include "platform/platform_registry.h"
#include "support/fakes/fake_platform.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

void qml_register_types_Tessaro();

namespace {

using namespace tessaro;

constexpr int kPayments = 10000;
constexpr int kComments = 2000;

fake::Json payments()
{
    fake::Json rows = fake::Json::array();
    for (int i = 0; i < kPayments; ++i) {
        rows.push_back({{"id", 20000 + i},
                        {"order_label", "اشتراک سه‌ماهه شماره " + std::to_string(i)},
                        {"amount", 349000 + i},
                        {"date", "1404/09/20"},
                        {"status_label", i % 5 == 0 ? "ناموفق" : "پرداخت موفق"}});
    }
    return {{"success", true}, {"data", rows}};
}

fake::Json comments()
{
    fake::Json items = fake::Json::array();
    for (int i = 0; i < kComments; ++i) {
        std::string content = "دیدگاه شماره " + std::to_string(i) + " دربارهٔ این فیلم.";
        // Uneven lengths, so the cards are of uneven heights.
        for (int more = 0; more < i % 4; ++more)
            content += " بازی‌ها خوب بود و داستان تا پایان کشش داشت، هرچند ریتم بخش میانی کند بود.";
        items.push_back({{"id", 50000 + i},
                         {"author", i % 2 ? "سارا" : "Nima"},
                         {"date", "1403/05/12"},
                         {"time", "21:11"},
                         {"content", content},
                         {"likes", i % 7},
                         {"dislikes", i % 3},
                         {"user_vote", ""}});
    }
    return {{"success", true},
            {"data", {{"items", items}, {"total", kComments}, {"page", 1}, {"total_pages", 1}}}};
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

QQuickItem *findNamed(QQuickItem *from, const char *name)
{
    if (from->objectName() == QLatin1String(name))
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// Answers the milliseconds from `started` to the first frame after `ready` holds.
qint64 firstFrame(QQuickWindow &window, const QElapsedTimer &started, const std::function<bool()> &ready)
{
    qint64 at = -1;
    auto link = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (at < 0 && ready())
            at = started.elapsed();
    });
    const bool shown = QTest::qWaitFor(
        [&] {
            window.update();
            return at >= 0;
        },
        60000);
    QObject::disconnect(link);
    return shown ? at : -1;
}

// Scrolls the view from top to bottom in steps of a third of its height (or in 300 even steps when
// that is more), one frame each; answers the mean time per frame.
double scrollThrough(QQuickWindow &window, QQuickItem *view)
{
    int frames = 0;
    auto link = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; });
    QQmlProperty::write(view, QStringLiteral("contentY"), 0);
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    const double length = QQmlProperty::read(view, QStringLiteral("contentHeight")).toDouble();
    const double step = std::max(view->height() / 3, length / 300);
    for (double y = 0;; y += step) {
        const double end = QQmlProperty::read(view, QStringLiteral("contentHeight")).toDouble() - view->height();
        QQmlProperty::write(view, QStringLiteral("contentY"), std::min(y, end));
        const int before = frames;
        window.update();
        if (!QTest::qWaitFor([&] { return frames > before; }, 5000))
            return -1;
        ++steps;
        if (y >= end)
            break;
    }
    QObject::disconnect(link);
    return double(clock.elapsed()) / steps;
}

// The texts a bare list shows for the reply: two lines a row.
QVariantList bareRows(const fake::Json &reply, bool ofComments)
{
    QVariantList rows;
    const fake::Json &list = ofComments ? reply["data"]["items"] : reply["data"];
    for (const fake::Json &row : list) {
        if (ofComments) {
            rows.append(QVariantMap{{QStringLiteral("title"), QString::fromStdString(row["author"].get<std::string>())},
                                    {QStringLiteral("subtitle"), QString::fromStdString(row["content"].get<std::string>())}});
        } else {
            rows.append(QVariantMap{
                {QStringLiteral("title"), QString::fromStdString(row["order_label"].get<std::string>())},
                {QStringLiteral("subtitle"), QString::fromStdString(row["date"].get<std::string>() + " · "
                                                                    + std::to_string(row["amount"].get<int>()) + " · "
                                                                    + row["status_label"].get<std::string>())}});
        }
    }
    return rows;
}

QCoro::Task<void> signIn(AuthStorage &auth)
{
    co_await auth.saveSession(QStringLiteral("ap"), QStringLiteral("n"), 42, QStringLiteral("demo"));
}

} // namespace

int main(int argc, char *argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool bare = arguments.contains(QStringLiteral("--bare"));
    const bool ofComments = arguments.contains(QStringLiteral("comments"));
    QQuickWindow window;
    window.resize(1440, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
    QQuickItem *view = nullptr;
    qint64 ms = -1;
    const fake::Json reply = ofComments ? comments() : payments();

    // Declared before the page, which uses them to its end.
    fake::ServiceOptions options;
    options.fixturesDir = QStringLiteral(TESSARO_SAMPLE_SERVICE);
    options.requestLogPath = qEnvironmentVariable("LISTS_BENCH_LOG");
    fake::FakeServer server(options);
    fakes::InMemorySecureStore store;
    AuthStorage auth(store);
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<LumoraRepository> repository;
    platform::PlatformRegistry registry;

    if (bare) {
        QElapsedTimer started;
        started.start();
        // The bare list reads the same reply from its text, as the client does.
        const QVariantList rows = bareRows(fake::Json::parse(reply.dump()), ofComments);
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
ListView {
    anchors.fill: parent
    spacing: 10
    delegate: Rectangle {
        required property var modelData
        width: ListView.view.width; height: texts.implicitHeight + 32
        radius: 12; color: "#1A1B20"; border.width: 1; border.color: "#33FFFFFF"
        Column {
            id: texts
            x: 16; y: 16; width: parent.width - 32; spacing: 6
            Text { width: parent.width; text: modelData.title; color: "white"; wrapMode: Text.Wrap
                   font.pixelSize: 16; font.bold: true }
            Text { width: parent.width; text: modelData.subtitle; color: "#A6FFFFFF"; wrapMode: Text.Wrap
                   font.pixelSize: 13 }
        }
    }
}
)",
                          QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties({{QStringLiteral("model"), rows}})));
        if (!root)
            return 1;
        root->setParentItem(window.contentItem());
        view = root.get();
        ms = firstFrame(window, started, [] { return true; });
    } else {
        const char *route = ofComments ? "/wp-json/lumora/v1/comments" : "/wp-json/lumora/v1/account/transactions";
        server.scripts().add(fake::Json{{"path", route}, {"action", "respond"}, {"status", 200}, {"body", reply}});
        QString error;
        if (!server.start(&error))
            return 1;
        // The client learns the service's address once it listens.
        api = std::make_unique<ApiClient>(auth, server.baseUrl());
        repository = std::make_unique<LumoraRepository>(*api, auth);
        qml_register_types_Tessaro();
        ZelvanoDesktopApp::applyFrame();
        QCoro::waitFor(signIn(auth));
        AppServices::Options rootOptions;
        rootOptions.imageCache = false;
        // Outlives the engine, which keeps pointers to it until the process ends.
        auto *services = new AppServices(*repository, registry, rootOptions);
        services->attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import QtQuick.Controls
import Tessaro
Item {
    anchors.fill: parent
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    StackView {
        id: content
        anchors.fill: parent
        Component.onCompleted: AppServices.contentNavigator.stack = content
    }
    StackView {
        id: full
        anchors.fill: parent
        Component.onCompleted: AppServices.rootNavigator.stack = full
    }
}
)",
                          QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root)
            return 1;
        root->setParentItem(window.contentItem());
        QElapsedTimer started;
        if (ofComments) {
            QQuickItem *page = services->contentNavigator()->replaceAll(
                QStringLiteral("title"), {{QStringLiteral("titleId"), QStringLiteral("201")}}, true);
            QObject *pageState = page ? page->property("screenState").value<QObject *>() : nullptr;
            if (!pageState || !QTest::qWaitFor([&] { return !pageState->property("loading").toBool(); }, 30000))
                return 1;
            QObject *wide = page->property("wideState").value<QObject *>();
            if (!wide)
                return 1;
            QTest::qWait(500);
            // The tab asks for the comments as it opens.
            started.start();
            QMetaObject::invokeMethod(wide, "selectTab", Q_ARG(int, 4));
            ms = firstFrame(window, started, [page] { return findNamed(page, "commentCard") != nullptr; });
            view = findNamed(root.get(), "detailScroll");
            if (ms < 0)
                std::fprintf(stderr, "no comment card\n");
        } else {
            started.start();
            QQuickItem *page = services->rootNavigator()->push(
                QStringLiteral("accountData"), {{QStringLiteral("route"), QStringLiteral("/account/transactions")}});
            if (!page)
                return 1;
            ms = firstFrame(window, started, [page] { return findNamed(page, "accountDataRow0") != nullptr; });
            if (ms < 0) {
                QObject *pageState = page->property("pageState").value<QObject *>();
                std::fprintf(stderr, "no rows: loading %d, error '%s', rows %d\n", pageState->property("loading").toBool(),
                             qPrintable(pageState->property("error").toString()),
                             int(pageState->property("rows").toList().size()));
            }
            view = findNamed(page, "accountPageFlick");
        }
        if (!view) {
            std::fprintf(stderr, "no page scroll\n");
            return 1;
        }
    }
    QTest::qWait(1000);
    const double frameMs = scrollThrough(window, view);
    QTest::qWait(500);
    std::printf("%lld %.2f %lld\n", static_cast<long long>(ms), frameMs, static_cast<long long>(residentKiB()));
    root.reset();
    return ms < 0 || frameMs < 0 ? 1 : 0;
}
