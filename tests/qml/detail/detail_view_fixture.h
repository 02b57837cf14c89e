#pragma once

#include "qml/tv_qml_fixture.h"

#include "desktop_detail_view_state.h"
#include "fake_server.h"
#include "support/test_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace tessaro::testing {

// The wide layout's state of a title page.
inline DesktopDetailViewState *wideStateOf(QQuickItem *page)
{
    return qobject_cast<DesktopDetailViewState *>(page->property("wideState").value<QObject *>());
}

// The title page on the content navigator and the root navigator above it, on the real repository
// against the in-process fake service with the sample catalogue, in a right-to-left window.
class DetailViewTest : public TvQmlFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake::ServiceOptions options;
        options.requestLogPath = dir.filePath(QStringLiteral("requests.jsonl"));
        options.fixturesDir = qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/service/sample");
        server = std::make_unique<fake::FakeServer>(options);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        services.reset(new TestServices(server->baseUrl()));
        services->attach(engine);
    }

    void TearDown() override { root.reset(); }

    void loadFrame(QSize windowSize)
    {
        ASSERT_NO_FATAL_FAILURE(load(navigatorScene({.content = "contentStack", .root = "rootStack"})));
        window.resize(windowSize);
    }

    // Opens the title page and waits until its load has ended.
    QQuickItem *openTitle(const QString &id, const QVariant &item = {})
    {
        QVariantMap arguments{{QStringLiteral("titleId"), id}};
        if (item.isValid())
            arguments.insert(QStringLiteral("item"), item);
        QQuickItem *page = services->root().contentNavigator()->replaceAll(QStringLiteral("title"), arguments, true);
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        QObject *state = page->property("screenState").value<QObject *>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !state->property("loading").toBool(); }));
        renderFrame();
        return page;
    }

    // Serves a title of its own under `id`.
    void serveTitle(const char *id, const fake::Json &title)
    {
        server->scripts().add(fake::Json{{"path", "/wp-json/site/v1/route/single"},
                                         {"query", {{"post_id", id}}},
                                         {"action", "respond"},
                                         {"body", title}});
    }

    // The requests the fake saw for the path (under the API root), oldest first.
    [[nodiscard]] std::vector<fake::Json> served(const char *path) const
    {
        std::vector<fake::Json> found;
        QFile file(dir.filePath(QStringLiteral("requests.jsonl")));
        if (!file.open(QIODevice::ReadOnly))
            return found;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.isEmpty())
                continue;
            fake::Json entry = fake::Json::parse(line.toStdString());
            if (entry["path"] == std::string("/wp-json") + path)
                found.push_back(entry);
        }
        return found;
    }

    QTemporaryDir dir;
    std::unique_ptr<fake::FakeServer> server;
};

} // namespace tessaro::testing
