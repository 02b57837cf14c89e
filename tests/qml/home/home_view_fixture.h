#pragma once

#include "qml/tv_qml_fixture.h"

#include "fake_server.h"
#include "support/test_services.h"

#include <QTemporaryDir>

#include <memory>

namespace tessaro::testing {

// The home tab in a navigator, on the real repository against the in-process fake service with the
// sample catalogue, in a right-to-left window of the given size.
class HomeViewTest : public TvQmlFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake::ServiceOptions options;
        options.fixturesDir = qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/service/sample");
        server = std::make_unique<fake::FakeServer>(options);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        services.reset(new TestServices(server->baseUrl()));
        shell = std::make_unique<RecordingShell>(services->root());
        services->attach(engine);
    }

    void TearDown() override { root.reset(); }

    // Builds the scene and sizes the window; fails when the home page does not show.
    // `lastRow`: the title of a row to wait for; empty: do not wait for the page.
    void loadHome(QSize windowSize, const QString &lastRow = QStringLiteral("پیشنهاد ویژه"))
    {
        ASSERT_NO_FATAL_FAILURE(load(navigatorScene({.content = "navigator"})));
        ASSERT_NE(services->root().contentNavigator()->push(QStringLiteral("homeTab")), nullptr);
        window.resize(windowSize);
        if (!lastRow.isEmpty()) {
            // The list makes the rows beyond the screen in idle time, one after another.
            ASSERT_TRUE(QTest::qWaitFor([&] { return row(lastRow) != nullptr; }));
        }
        renderFrame();
    }

    [[nodiscard]] QQuickItem *screen() const { return find(root.get(), QStringLiteral("tvHomeScreen")); }
    [[nodiscard]] QQuickItem *focused() const { return window.activeFocusItem(); }

    // The section row whose title is `title`.
    [[nodiscard]] QQuickItem *row(const QString &title) const { return findRow(root.get(), title); }
    // Card `index` of that row.
    [[nodiscard]] QQuickItem *cardOf(const QString &rowTitle, int index) const
    {
        QQuickItem *found = row(rowTitle);
        return found ? find(found, QStringLiteral("rowCard%1").arg(index)) : nullptr;
    }
    // The row that holds `item`, or null.
    static QQuickItem *rowOf(QQuickItem *item)
    {
        for (; item; item = item->parentItem()) {
            if (item->objectName() == QLatin1String("sectionRow"))
                return item;
        }
        return nullptr;
    }

    QTemporaryDir dir;
    std::unique_ptr<fake::FakeServer> server;
    std::unique_ptr<RecordingShell> shell;

private:
    static QQuickItem *findRow(QQuickItem *from, const QString &title)
    {
        if (from->objectName() == QLatin1String("sectionRow") && from->property("title").toString() == title)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = findRow(child, title))
                return found;
        }
        return nullptr;
    }
};

} // namespace tessaro::testing
