// A long list of the service's inside its page: the account data page with 10,000 payments in one
// reply, or the title page's comments tab with 2,000 comments, which the service answers ten a page and
// the tab appends page by page; or, with --bare, a bare Qt Quick ListView of the same texts, fetched
// from the same server and read from the reply's text. Prints "<first frame with rows, ms> <mean frame
// ms while scrolling to the end> <resident KiB> <GUI thread CPU ms a frame> <render thread CPU ms a
// frame> <process CPU ms a frame> <QObjects made while scrolling, per row>". Both sides start their first clock at the same point:
// for the payments before the page (or the bare list) is made, its QML loaded beforehand on both sides,
// so the clock holds making the page, the request, the reply's mapping and the first frame with rows;
// for the comments before the request of the last page, appended to the 1,990 held, to the frame that
// shows its first card.
//   lists_bench payments|comments [--bare]
#include "app/app_services.h"
#include "app/navigation/route_table.h"
#include "core/theme/theme_tokens.h"
#include "features/detail/detail_texts.h"
#include "bench_client.h"
#include "bench_probes.h"
#include "fake_server.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace tessaro;
using bench::findNamed;

constexpr int kPayments = 10000;
constexpr int kComments = 2000;
// As many as the service puts on a page.
constexpr int kCommentsPerPage = 10;
constexpr int kCommentPages = kComments / kCommentsPerPage;
constexpr const char *kCommentedTitle = "201";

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

fake::Json commentPage(int page)
{
    fake::Json items = fake::Json::array();
    for (int i = (page - 1) * kCommentsPerPage; i < page * kCommentsPerPage; ++i) {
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
            {"data", {{"items", items}, {"total", kComments}, {"page", page}, {"total_pages", kCommentPages}}}};
}

// The texts a bare list shows for a reply, read from its text as the client reads it: a payment's two
// lines, or every text a comment's card shows (author, the reply label, text, votes, date and time).
QVariantList bareRows(const std::string &replyText, bool ofComments)
{
    const fake::Json reply = fake::Json::parse(replyText, nullptr, false);
    QVariantList rows;
    if (reply.is_discarded())
        return rows;
    const fake::Json &list = ofComments ? reply["data"]["items"] : reply["data"];
    const auto text = [](const fake::Json &value) { return QString::fromStdString(value.get<std::string>()); };
    for (const fake::Json &row : list) {
        if (ofComments) {
            rows.append(QVariantMap{{QStringLiteral("author"), text(row["author"])},
                                    {QStringLiteral("reply"), title_page::kReply},
                                    {QStringLiteral("content"), text(row["content"])},
                                    {QStringLiteral("likes"), QString::number(row["likes"].get<int>())},
                                    {QStringLiteral("dislikes"), QString::number(row["dislikes"].get<int>())},
                                    {QStringLiteral("dateLine"), text(row["date"]) + QStringLiteral("  ") + text(row["time"])}});
        } else {
            rows.append(QVariantMap{{QStringLiteral("title"), text(row["order_label"])},
                                    {QStringLiteral("subtitle"), text(row["date"]) + QStringLiteral(" · ")
                                                                     + QString::number(row["amount"].get<int>())
                                                                     + QStringLiteral(" · ") + text(row["status_label"])}});
        }
    }
    return rows;
}

// The text of the service's answer to a GET of `path`, asked of the same in-process server the page
// asks; empty when none comes.
std::string fetched(QNetworkAccessManager &network, const QString &baseUrl, const QString &path)
{
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(baseUrl + path)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    return body.toStdString();
}

// The bare list takes its rows as the page's lists do: all at once, or appended a page at a time,
// with room below them for the button that asks for more. Its cards are plain texts on a rectangle.
constexpr const char *kBareList = R"(
import QtQuick
ListView {
    id: view
    property Component card
    anchors.fill: parent
    spacing: 10
    model: ListModel { id: rows }
    function add(more) { rows.append(more) }
    footer: Item { width: ListView.view.width; height: 60 }
    delegate: card
}
)";

constexpr const char *kBarePaymentCard = R"(
import QtQuick
Rectangle {
    required property string title
    required property string subtitle
    width: ListView.view.width; height: texts.implicitHeight + 32
    radius: 12; color: "#1A1B20"; border.width: 1; border.color: "#33FFFFFF"
    Column {
        id: texts
        x: 16; y: 16; width: parent.width - 32; spacing: 6
        Text { width: parent.width; text: title; color: "white"; wrapMode: Text.Wrap
               font.pixelSize: 16; font.bold: true }
        Text { width: parent.width; text: subtitle; color: "#A6FFFFFF"; wrapMode: Text.Wrap
               font.pixelSize: 13 }
    }
}
)";

constexpr const char *kBareCommentCard = R"(
import QtQuick
Rectangle {
    required property string author
    required property string reply
    required property string content
    required property string likes
    required property string dislikes
    required property string dateLine
    width: ListView.view.width; height: texts.implicitHeight + 28
    radius: 10; color: "transparent"; border.width: 1; border.color: "#33FFFFFF"
    Column {
        id: texts
        x: 16; y: 14; width: parent.width - 32; spacing: 10
        Item {
            width: parent.width; height: 34
            Text { anchors.verticalCenter: parent.verticalCenter; text: author; color: "white"
                   font.pixelSize: 15; font.bold: true }
            Text { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                   text: reply; color: "white"; font.pixelSize: 13 }
        }
        Text { width: parent.width; text: content; color: "#C7FFFFFF"; wrapMode: Text.Wrap; font.pixelSize: 14 }
        Item {
            width: parent.width; height: 28
            Row {
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; spacing: 14
                Text { text: likes; color: "white"; font.pixelSize: 13 }
                Text { text: dislikes; color: "white"; font.pixelSize: 13 }
            }
            Text { anchors.verticalCenter: parent.verticalCenter; text: dateLine; color: "#99FFFFFF"
                   font.pixelSize: 12 }
        }
    }
}
)";

void scrollToEnd(QQuickWindow &window, QQuickItem *view)
{
    QQmlProperty::write(view, QStringLiteral("contentY"), bench::scrollEnd(view));
    // Twice: the page's length settles as the rows near its end are made.
    for (int pass = 0; pass < 2; ++pass) {
        QElapsedTimer now;
        now.start();
        bench::firstFrame(window, now, [] { return true; });
        QQmlProperty::write(view, QStringLiteral("contentY"), bench::scrollEnd(view));
    }
}

QQuickItem *rowAt(QQuickItem *list, int index)
{
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

struct Figures {
    qint64 firstMs = -1;
    QQuickItem *scroller = nullptr;
};

// The bare list's clock starts where the page's does: for the payments before the list is made (its
// QML compiled beforehand, as the page's is loaded beforehand), for the comments before the last
// page's request. Both sides fetch the same reply from the same server and map it before they draw it.
Figures bareList(QQmlEngine &engine, QQuickWindow &window, std::unique_ptr<QQuickItem> &root, bool ofComments,
                 const QString &baseUrl)
{
    Figures figures;
    QNetworkAccessManager network;
    QQmlComponent component(&engine);
    component.setData(kBareList, QUrl());
    // The list's own, as long as it makes cards.
    auto card = std::make_unique<QQmlComponent>(&engine);
    card->setData(ofComments ? kBareCommentCard : kBarePaymentCard, QUrl());
    if (!component.isReady() || !card->isReady()) {
        std::fprintf(stderr, "%s%s\n", qPrintable(component.errorString()), qPrintable(card->errorString()));
        return figures;
    }
    QElapsedTimer started;
    started.start();
    root.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!root)
        return figures;
    card->setParent(root.get());
    root->setProperty("card", QVariant::fromValue(card.release()));
    root->setParentItem(window.contentItem());
    const auto commentsPath = [](int page) {
        return QStringLiteral("/wp-json/lumora/v1/comments?post_id=%1&page=%2").arg(QString::fromLatin1(kCommentedTitle)).arg(page);
    };
    QString path = QStringLiteral("/wp-json/lumora/v1/account/transactions");
    if (ofComments) {
        // Page by page over one connection, as the tab asks for them.
        for (int page = 1; page < kCommentPages; ++page)
            QMetaObject::invokeMethod(root.get(), "add",
                                      Q_ARG(QVariant, QVariant(bareRows(fetched(network, baseUrl, commentsPath(page)), true))));
        scrollToEnd(window, root.get());
        path = commentsPath(kCommentPages);
        started.start();
    } else {
        // Drawn once while empty, as the page is before its reply.
        bench::firstFrame(window, started, [] { return true; });
    }
    const std::string reply = fetched(network, baseUrl, path);
    if (reply.empty()) {
        std::fprintf(stderr, "no reply to %s\n", qPrintable(path));
        return figures;
    }
    QMetaObject::invokeMethod(root.get(), "add", Q_ARG(QVariant, QVariant(bareRows(reply, ofComments))));
    QQuickItem *list = root.get();
    const int first = ofComments ? kComments - kCommentsPerPage : 0;
    figures.firstMs = bench::firstFrame(window, started, [list, first] { return rowAt(list, first) != nullptr; });
    figures.scroller = list;
    return figures;
}

QCoro::Task<void> signIn(AuthStorage &auth)
{
    co_await auth.saveSession(QStringLiteral("ap"), QStringLiteral("n"), 42, QStringLiteral("demo"));
}

// The shell's two stacks, so that pages open through the navigators as they do in the application.
constexpr const char *kShell = R"(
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
)";

Figures paymentsPage(AppServices &services, QQmlEngine &engine, QQuickWindow &window)
{
    Figures figures;
    // Loaded before the clock, as the bare list's QML is compiled before its clock: the navigator's
    // component of the route then finds it in the engine's cache.
    const Route *route = RouteTable::standard().find(QString::fromLatin1(routes::kAccountData));
    QQmlComponent loaded(&engine, route ? route->component : QUrl(), QQmlComponent::PreferSynchronous);
    if (!loaded.isReady()) {
        std::fprintf(stderr, "the account data page does not load: %s\n", qPrintable(loaded.errorString()));
        return figures;
    }
    QElapsedTimer started;
    started.start();
    QQuickItem *page = services.rootNavigator()->push(QStringLiteral("accountData"),
                                                      {{QStringLiteral("route"), QStringLiteral("/account/transactions")}});
    if (!page)
        return figures;
    figures.firstMs = bench::firstFrame(window, started, [page] { return findNamed(page, "accountDataRow0") != nullptr; });
    if (figures.firstMs < 0) {
        QObject *pageState = page->property("pageState").value<QObject *>();
        std::fprintf(stderr, "no rows: loading %d, error '%s', rows %d\n", pageState->property("loading").toBool(),
                     qPrintable(pageState->property("error").toString()),
                     int(pageState->property("rows").toList().size()));
    }
    figures.scroller = findNamed(page, "accountPageFlick");
    return figures;
}

// Waits for the comments the tab asked for; false when they do not come.
bool commentsCame(QObject *wide, int count)
{
    QObject *list = wide->property("commentList").value<QObject *>();
    return QTest::qWaitFor(
        [&] { return !wide->property("commentsLoading").toBool() && list->property("count").toInt() >= count; }, 30000);
}

Figures commentsTab(AppServices &services, QQuickWindow &window)
{
    Figures figures;
    QQuickItem *page = services.contentNavigator()->replaceAll(
        QStringLiteral("title"), {{QStringLiteral("titleId"), QString::fromLatin1(kCommentedTitle)}}, true);
    QObject *pageState = page ? page->property("screenState").value<QObject *>() : nullptr;
    if (!pageState || !QTest::qWaitFor([&] { return !pageState->property("loading").toBool(); }, 30000))
        return figures;
    QObject *wide = page->property("wideState").value<QObject *>();
    if (!wide)
        return figures;
    // The tab asks for the first page as it opens; "بارگذاری بیشتر" asks for each further one.
    QMetaObject::invokeMethod(wide, "selectTab", Q_ARG(int, 4));
    for (int page = 1; page < kCommentPages; ++page) {
        if (page > 1)
            QMetaObject::invokeMethod(wide, "loadMoreComments");
        if (!commentsCame(wide, page * kCommentsPerPage)) {
            std::fprintf(stderr, "page %d of the comments did not come\n", page);
            return figures;
        }
    }
    QQuickItem *scroller = findNamed(page, "detailScroll");
    QQuickItem *cards = findNamed(page, "commentCards");
    QQuickItem *list = cards ? cards->property("list").value<QQuickItem *>() : nullptr;
    if (!scroller || !list) {
        std::fprintf(stderr, "no comment cards\n");
        return figures;
    }
    // As a user reaches the button at the end of the 1,990 comments held and presses it.
    scrollToEnd(window, scroller);
    QElapsedTimer started;
    started.start();
    QMetaObject::invokeMethod(wide, "loadMoreComments");
    constexpr int first = kComments - kCommentsPerPage;
    figures.firstMs = bench::firstFrame(window, started, [list] { return rowAt(list, first) != nullptr; });
    if (figures.firstMs < 0)
        std::fprintf(stderr, "the last page's cards were not made\n");
    figures.scroller = scroller;
    return figures;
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
    // Both sides on the application's dark window, so the bare side's light texts show.
    window.setColor(QColor::fromRgba(theme::kBackground));
    window.resize(1440, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QQmlEngine engine;

    // Declared before the page, which uses them to its end.
    fake::ServiceOptions options;
    options.fixturesDir = QStringLiteral(TESSARO_SAMPLE_SERVICE);
    options.requestLogPath = qEnvironmentVariable("LISTS_BENCH_LOG");
    fake::FakeServer server(options);
    std::unique_ptr<bench::BenchClient> client;
    std::unique_ptr<QQuickItem> root;
    Figures figures;

    if (ofComments) {
        for (int page = 1; page <= kCommentPages; ++page) {
            server.scripts().add(fake::Json{{"path", "/wp-json/lumora/v1/comments"},
                                            {"query", {{"post_id", kCommentedTitle}, {"page", std::to_string(page)}}},
                                            {"action", "respond"},
                                            {"status", 200},
                                            {"body", commentPage(page)}});
        }
    } else {
        server.scripts().add(fake::Json{{"path", "/wp-json/lumora/v1/account/transactions"},
                                        {"action", "respond"},
                                        {"status", 200},
                                        {"body", payments()}});
    }
    QString error;
    if (!server.start(&error))
        return 1;
    if (bare) {
        figures = bareList(engine, window, root, ofComments, server.baseUrl());
    } else {
        // The client learns the service's address once it listens.
        client = std::make_unique<bench::BenchClient>(server.baseUrl(), engine);
        QCoro::waitFor(signIn(client->auth()));
        QQmlComponent component(&engine);
        component.setData(kShell, QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root)
            return 1;
        root->setParentItem(window.contentItem());
        figures = ofComments ? commentsTab(client->services(), window) : paymentsPage(client->services(), engine, window);
    }
    if (!figures.scroller) {
        std::fprintf(stderr, "no list to scroll\n");
        return 1;
    }
    QTest::qWait(1000);
    const bench::ScrollCost scrolled = bench::scrollThrough(window, figures.scroller, 300);
    QTest::qWait(500);
    std::printf("%lld %.2f %lld %.2f %.2f %.2f %.1f\n", static_cast<long long>(figures.firstMs), scrolled.frameMs,
                static_cast<long long>(bench::residentKiB()), scrolled.guiCpuMs, scrolled.renderCpuMs,
                scrolled.processCpuMs, double(scrolled.objectsMade) / (ofComments ? kComments : kPayments));
    root.reset();
    return figures.firstMs < 0 || scrolled.frameMs < 0 ? 1 : 0;
}
