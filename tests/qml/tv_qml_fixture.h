#pragma once

#include "support/test_services.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

void qml_register_types_Tessaro();

namespace tessaro::testing {

// The objectNames of the navigators' stacks a scene holds; an empty name leaves that stack out.
struct SceneStacks {
    QByteArrayView content = {};
    QByteArrayView root = {};
};

// The root view's Escape, which goes back on the root navigator.
inline constexpr char kBackOnEscape[] = R"(
    Shortcut {
        sequences: ["Escape"]
        context: Qt.ApplicationShortcut
        onActivated: AppServices.rootNavigator.back()
    })";

// A mirrored scene item `scene` as the root view lays it out: the content navigator's stack under the
// root navigator's, each handed to AppServices, then `extra` (QML inside the item, drawn above them).
inline QByteArray navigatorScene(SceneStacks stacks, const QByteArray &extra = {})
{
    const auto stack = [](QByteArrayView name, const char *navigator) -> QByteArray {
        if (name.isEmpty())
            return {};
        const QByteArray id = QByteArray(navigator) + "Stack";
        return "\n    StackView {\n        id: " + id + "\n        objectName: \"" + name.toByteArray()
            + "\"\n        anchors.fill: parent\n        Component.onCompleted: AppServices." + navigator
            + ".stack = " + id + "\n    }";
    };
    return R"(
import QtQuick.Controls
Item {
    id: scene
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true)"
        + stack(stacks.content, "contentNavigator") + stack(stacks.root, "rootNavigator") + extra + "\n}\n";
}

// One QML scene of the App module in a small window (the TV forms), right to left when the scene asks.
class TvQmlFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qml_register_types_Tessaro(); }

    // Creates `body` (QML after the imports) and shows it; fails the test when it does not build.
    void load(const QByteArray &body)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tessaro\n" + body, QUrl(QStringLiteral("qrc:/tests/Scene.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        window.resize(800, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Just the root navigator's stack, as the root view has it, so pages and dialogs open through
    // AppServices.rootNavigator; with `backOnEscape` the root view's Escape goes back too.
    void loadRootNavigator(bool backOnEscape)
    {
        ASSERT_NO_FATAL_FAILURE(load(navigatorScene({.root = "rootNavigator"}, backOnEscape ? kBackOnEscape : "")));
    }

    // The shell's two navigators: content pages under the root's dialogs, as the root view has them.
    void loadShellNavigators()
    {
        ASSERT_NO_FATAL_FAILURE(load(navigatorScene({.content = "contentNavigator", .root = "rootNavigator"})));
    }

    // The item of that objectName in the visual tree (delegates of views are no QObject children).
    [[nodiscard]] QQuickItem *item(const QString &name) const
    {
        QQuickItem *found = find(root.get(), name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    [[nodiscard]] QPoint centreOf(const QQuickItem *target) const
    {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    }

    // Waits until the window has drawn one more frame.
    void renderFrame()
    {
        QSignalSpy frame(&window, &QQuickWindow::afterAnimating);
        window.update();
        ASSERT_TRUE(frame.wait(3000));
    }

    static QQuickItem *find(QQuickItem *from, const QString &name)
    {
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

    // A root of services for the scenes that need one. Like the application's it is never deleted:
    // requests still in flight when a test ends (the hedged title reads) run to their end and use it.
    struct Leaked {
        void operator()(TestServices *) const {}
    };
    std::unique_ptr<TestServices, Leaked> services;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

} // namespace tessaro::testing
