/*
 * Shows one NetworkImage in a window against a fake image service and checks what the user sees on
 * the way to a picture or to the error view. The scene supplies the service, the cache, the engine
 * and the window, and SetUp() links the cache to QML through an image provider. For each row of
 * the table at the end, the test creates the view with that URL, waits for the expected end state,
 * and then compares the number of requests the service received. That count tells a failed fetch
 * from a URL that was never fetched.
 */
#include "core/widgets/network_image/network_image_cache.h"
#include "core/widgets/network_image/network_image_provider.h"
#include "picture_cache_scene.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

// Has to stay at global scope: declared inside the unnamed namespace it would be a different
// function, and the link would fail.
void qml_register_types_Tessaro();

namespace {

using namespace tessaro;
using tessaro::testing::ImageService;
using tessaro::testing::pngOf;

enum class Outcome { Picture, ErrorView };

struct ViewCase {
    const char *name;
    // The view's URL; "{base}" is the fake service.
    const char *url;
    Outcome outcome;
    // Requests the service has seen by the end. A missing picture costs 1, while a URL that is not
    // HTTP costs 0, because it is refused before the network.
    int requests;
};

class NetworkImageViewTest : public ::testing::TestWithParam<ViewCase>, protected tessaro::testing::PictureCacheScene {
protected:
    // Runs once before the first case, as the inline source in createView() imports the module.
    static void SetUpTestSuite() { qml_register_types_Tessaro(); }

    void SetUp() override
    {
        // A name with a blank and a query, so the source's encoding is exercised too.
        service.put(QStringLiteral("poster one.png"), pngOf({400, 600}));
        // Slow enough that the placeholder has been on screen before the picture comes.
        service.addRules(R"({"path": "/media/images/*", "action": "delay", "delay_ms": 150})");
        // The engine takes ownership of the provider, so it is not deleted here. The cache stays
        // with the scene.
        engine.addImageProvider(QString::fromLatin1(NetworkImageProvider::kId), new NetworkImageProvider(&cache));
        showScene();
    }

    QQuickItem *createView(const QString &url)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tessaro\nNetworkImage { width: 120; height: 180; fadeDuration: 40 }",
                          QUrl(QStringLiteral("qrc:/tests/NetworkImageView.qml")));
        // Initial properties are set before the object is completed, so the view never starts out
        // without its URL.
        QObject *made = component.createWithInitialProperties({{QStringLiteral("url"), url}});
        EXPECT_NE(made, nullptr) << component.errorString().toStdString();
        auto *item = qobject_cast<QQuickItem *>(made);
        // A visual parent puts the item on screen but does not own it; the unique_ptr below does.
        // If creation failed, both the member and the result are null, and the caller's assertion
        // stops the test.
        if (item)
            item->setParentItem(window.contentItem());
        view.reset(item);
        return item;
    }

    // A Loader without loaded content has a null item, so this tells whether the part exists now,
    // not whether it is visible. A Loader that is not found counts as not showing.
    [[nodiscard]] bool shows(const char *loaderName) const
    {
        auto *loader = view->findChild<QQuickItem *>(QString::fromLatin1(loaderName));
        return loader && loader->property("item").value<QObject *>() != nullptr;
    }
    [[nodiscard]] QQuickItem *picture() const { return view->findChild<QQuickItem *>(QStringLiteral("networkImagePicture")); }

    // A member of the derived class, so it is destroyed before the window and the engine in the
    // base.
    std::unique_ptr<QQuickItem> view;
};

TEST_P(NetworkImageViewTest, ShowsThePlaceholderThenThePictureOrTheErrorView)
{
    const ViewCase &c = GetParam();
    const QString url = QString::fromLatin1(c.url).replace(QStringLiteral("{base}"), service.baseUrl());
    ASSERT_NE(createView(url), nullptr);

    if (c.outcome == Outcome::Picture) {
        // Checked before the event loop runs again; the delayed reply cannot have been handled
        // yet.
        EXPECT_TRUE(shows("networkImagePlaceholder"));
        EXPECT_FALSE(shows("networkImageError"));
        // Waits for both halves of the change: the picture fully faded in and the placeholder
        // unloaded. Either alone could be true in the middle of the fade.
        ASSERT_TRUE(QTest::qWaitFor([&] { return picture()->property("opacity").toReal() == 1.0 && !shows("networkImagePlaceholder"); }));
        EXPECT_TRUE(view->property("ready").toBool());
        EXPECT_FALSE(shows("networkImageError"));
        // Decoded to cover the view, not at the picture's own 400 x 600.
        EXPECT_EQ(picture()->implicitWidth(), 120 * window.devicePixelRatio());
        EXPECT_EQ(picture()->implicitHeight(), 180 * window.devicePixelRatio());
    } else {
        ASSERT_TRUE(QTest::qWaitFor([&] { return shows("networkImageError"); }));
        EXPECT_FALSE(shows("networkImagePlaceholder"));
        EXPECT_FALSE(view->property("ready").toBool());
        EXPECT_EQ(picture()->property("opacity").toReal(), 0.0);
    }
    EXPECT_EQ(service.requestsFor(), c.requests);
}

// The row's name becomes the test's suffix, so it may hold only letters and digits, as GoogleTest
// demands.
INSTANTIATE_TEST_SUITE_P(
    Views, NetworkImageViewTest,
    ::testing::Values(ViewCase{"Picture", "{base}/media/images/poster%20one.png?v=2&w=120", Outcome::Picture, 1},
                      ViewCase{"NotFound", "{base}/media/images/missing.png", Outcome::ErrorView, 1},
                      ViewCase{"NotHttp", "ftp://127.0.0.1/media/images/poster%20one.png", Outcome::ErrorView, 0},
                      ViewCase{"NoUrl", "", Outcome::ErrorView, 0}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
