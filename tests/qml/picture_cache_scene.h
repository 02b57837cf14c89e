#pragma once

#include "core/widgets/network_image/network_image_cache.h"
#include "image_service.h"
#include "platform/linux/sqlite_database.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro::testing {

// A window and an engine whose pictures come from a local image service through a picture cache of
// their own, in a folder of the test.
struct PictureCacheScene {
    // Shows the window once the engine has its imports; the caller hands the cache to the engine.
    void showScene()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.resize(300, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    ImageService service;
    QTemporaryDir folder;
    platform::SqliteDatabase database;
    NetworkImageCache cache{database, {folder.filePath(QStringLiteral("index.sqlite")), folder.filePath(QStringLiteral("images"))}};
    QQmlEngine engine;
    QQuickWindow window;
};

} // namespace tessaro::testing
