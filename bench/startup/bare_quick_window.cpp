// A Qt Quick window of Tessaro's size with one text, quitting after its first frame: what any Qt Quick
// program pays before it shows anything, plus what Tessaro must do before its first frame whatever its
// views cost, loading libmpv: on a thread from the start of main, then resolved by the engine before the
// view is made, with Tessaro's own classes.
#include "platform/linux/libmpv_media_engine.h"
#include "platform/linux/media_engine_warm_up.h"
#include "platform/startup_trace.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    using tessaro::platform::StartupTrace;
    StartupTrace::mark("main");
    const tessaro::platform::MediaEngineWarmUp mediaEngineWarmUp;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    StartupTrace::mark("application object");
    QQuickWindow window;
    StartupTrace::mark("window");
    tessaro::platform::LibmpvMediaEngine mediaEngine;
    if (!mediaEngine.load()) {
        std::fprintf(stderr, "bare_quick_window: %s\n", qPrintable(mediaEngine.loadError()));
        return 2;
    }
    StartupTrace::mark("media engine loaded");
    window.resize(1440, 900);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { anchors.fill: parent; color: '#050608'; Text { anchors.centerIn: parent; text: 'Tessaro'; color: 'white' } }",
                      QUrl());
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (!item)
        return 1;
    item->setParentItem(window.contentItem());
    StartupTrace::mark("view made");
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] { StartupTrace::mark("first frame"); },
                     Qt::SingleShotConnection);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &application, &QGuiApplication::quit, Qt::QueuedConnection);
    window.show();
    const int code = application.exec();
    delete item;
    return code;
}
