#pragma once

#include "qml/tv_qml_fixture.h"

#include "fake_server.h"
#include "support/test_services.h"

#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace tessaro::testing {

// A tab of this folder as the page of a root navigator that shows dialogs the way the root view does,
// on the real repository against the in-process fake service, in a right-to-left window.
class HistoryViewTest : public TvQmlFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake::ServiceOptions options;
        options.fixturesDir = qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/service/sample");
        options.requestLogPath = dir.filePath(QStringLiteral("requests.jsonl"));
        server = std::make_unique<fake::FakeServer>(options);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        services.reset(new TestServices(server->baseUrl()));
        services->attach(engine);
    }

    void TearDown() override { root.reset(); }

    void signIn()
    {
        QCoro::waitFor(services->auth.saveSession(QStringLiteral("ap"), QStringLiteral("nonce"), 1, QStringLiteral("ali")));
    }

    // Answers GET requests of the API path with the JSON body until the test ends.
    void serve(const char *path, const char *body)
    {
        server->scripts().add(fake::Json{{"method", "GET"}, {"path", std::string("/wp-json") + path},
                                         {"action", "respond"}, {"status", 200}, {"body", fake::Json::parse(body)}});
    }

    // The tab (historyTab or watchlistTab) as the root navigator's first page.
    void loadTab(const char *tab, QSize windowSize)
    {
        ASSERT_NO_FATAL_FAILURE(loadRootNavigator(false));
        ASSERT_NE(services->root().rootNavigator()->push(QString::fromLatin1(tab)), nullptr);
        window.resize(windowSize);
        renderFrame();
    }

    [[nodiscard]] QQuickItem *focused() const { return window.activeFocusItem(); }
    [[nodiscard]] QObject *navigator() const { return find(root.get(), QStringLiteral("rootNavigator")); }
    [[nodiscard]] QString currentPage() const
    {
        auto *page = navigator()->property("currentItem").value<QQuickItem *>();
        return page ? page->objectName() : QString();
    }
    // The dialog item of that objectName, in the window's overlay.
    [[nodiscard]] QQuickItem *overlayItem(const QString &name) const { return find(window.contentItem(), name); }

    // The requests the fake saw on the path under the API root.
    [[nodiscard]] size_t requests(const char *path) const
    {
        QFile file(dir.filePath(QStringLiteral("requests.jsonl")));
        size_t found = 0;
        if (!file.open(QIODevice::ReadOnly))
            return found;
        const std::string wanted = std::string("\"path\":\"/wp-json") + path + "\"";
        while (!file.atEnd()) {
            if (file.readLine().toStdString().find(wanted) != std::string::npos)
                ++found;
        }
        return found;
    }

    void press(Qt::Key key) { QTest::keyClick(&window, key); }

    QTemporaryDir dir;
    std::unique_ptr<fake::FakeServer> server;
};

} // namespace tessaro::testing
