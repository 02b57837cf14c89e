/*
 * Builds one shell test at a time on top of objects that live for the whole program.
 * SetUpTestSuite starts the fake service and prepares QML once; SetUp then empties the shared
 * scripts and secure store, builds fresh application services and shows the root view in an active
 * window. openShell must follow before the shell, its navigator or its content are asked for,
 * since it finds the shell state and gives it the manual delay. The remaining helpers send input,
 * look up items and pump events until a frame or a condition arrives.
 */
#include "shell_fixture.h"

#include "app/app_services.h"
#include "app/zelvano_desktop_app.h"
#include "platform/platform_registry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJSValue>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Declared at global scope, because inside the namespace it would name a different function.
void qml_register_types_Tessaro();

namespace tessaro::testing {

namespace {

fake::FakeServer &service()
{
    // The lambda runs on the first call only, and the server is not deleted, so its address stays
    // valid for all later tests.
    static fake::FakeServer *server = [] {
        auto *started = new fake::FakeServer(fake::ServiceOptions{});
        QString error;
        if (!started->start(&error))
            qFatal("the fake service did not start: %s", qPrintable(error));
        // The shell's own REST client takes the built-in address, which development builds read from here.
        qputenv("TESSARO_BASE_URL", started->baseUrl().toUtf8());
        return started;
    }();
    return *server;
}

// What the platform services are for the whole program: the shell's update service and requests in
// flight may outlive a test.
platform::PlatformRegistry &registry()
{
    static platform::PlatformRegistry *services = [] {
        static QTemporaryDir folder;
        auto *made = new platform::PlatformRegistry;
        made->secureStore = &ShellFixture::store();
        made->packageInformation = new fakes::FixedPackageInformation;
        made->fileOpener = new fakes::RecordingFileOpener;
        made->preferences = new fakes::InMemoryPreferences;
        made->urlOpener = new fakes::RecordingUrlOpener;
        made->clipboard = new fakes::InMemoryClipboard;
        made->wakeLock = new fakes::RecordingWakeLock;
        made->standardFolders = new fakes::FolderTree(folder.path());
        return made;
    }();
    return *services;
}

// Depth first along visual children, not QObject children: an item wins over its descendants, and
// an earlier sibling's subtree over a later sibling.
QQuickItem *findIn(QQuickItem *from, const QString &name)
{
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findIn(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

TvShellState::Delay ManualDelay::function()
{
    // The returned function holds a bare pointer to this object, which must outlive every call of
    // it.
    return [this](int ms, QObject *context, std::function<void()> done) { m_waits.push_back({ms, context, std::move(done)}); };
}

void ManualDelay::elapse()
{
    // The list is taken out before any callback runs, so a wait started by a callback is kept for
    // the next call. With one wait of 300 whose callback starts one of 500, pending() gives {500}
    // afterwards.
    std::vector<Wait> waits = std::move(m_waits);
    m_waits.clear();
    for (Wait &wait : waits) {
        // A wait whose context is gone, or was null from the start, is dropped without its
        // callback.
        if (wait.context)
            wait.done();
    }
}

std::vector<int> ManualDelay::pending() const
{
    std::vector<int> lengths;
    for (const Wait &wait : m_waits)
        lengths.push_back(wait.ms);
    return lengths;
}

fakes::InMemorySecureStore &ShellFixture::store()
{
    static auto *secure = new fakes::InMemorySecureStore;
    return *secure;
}

LumoraRepository &ShellFixture::repository()
{
    static LumoraRepository *made = [] {
        auto *auth = new AuthStorage(store());
        auto *api = new ApiClient(*auth, service().baseUrl());
        return new LumoraRepository(*api, *auth);
    }();
    return *made;
}

void ShellFixture::SetUpTestSuite()
{
    // Once per program: the style can be chosen only before the first QML is loaded.
    static const bool ready = [] {
        // Comes first because it sets the base URL in the environment before a shell's client can
        // read it.
        service();
        qml_register_types_Tessaro();
        ZelvanoDesktopApp::applyFrame();
        return true;
    }();
    (void)ready;
}

void ShellFixture::SetUp()
{
    // Shared state is emptied before the services are built, so they start without the rules or
    // stored entries of the previous test.
    service().scripts().clear();
    store().entries.clear();
    store().failure.clear();
    AppServices::Options options;
    options.imageCache = false;
    services = std::make_unique<AppServices>(repository(), registry(), options);
    QString error;
    root = ZelvanoDesktopApp::createRoot(*services, engine, window, error);
    ASSERT_NE(root, nullptr) << error.toStdString();
    window.resize(1440, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void ShellFixture::TearDown()
{
    // Deleted here, while the window, engine and services still exist; the members are destroyed
    // only later.
    delete root;
    root = nullptr;
}

void ShellFixture::openShell()
{
    // The splash hands over to the shell once its home page request has ended, as in the product.
    QQuickItem *rootNavigator = services->rootNavigator()->stack();
    ASSERT_NE(rootNavigator, nullptr);
    const auto shellShown = [rootNavigator] {
        auto *view = rootNavigator->property("currentItem").value<QQuickItem *>();
        // The current item can change while the transition still runs, so the navigator must also
        // be idle.
        return view && view->objectName() == QLatin1String("tvShell") && !rootNavigator->property("busy").toBool();
    };
    ASSERT_TRUE(waitUntil(shellShown, 20000)) << "the splash did not hand over to the shell";
    auto *view = rootNavigator->property("currentItem").value<QQuickItem *>();
    m_shell = view->findChild<TvShellState *>(QStringLiteral("tvShellState"));
    ASSERT_NE(m_shell, nullptr);
    // Only waits started from here on are held; earlier ones used the delay the shell had before.
    m_shell->setDelay(delay.function());
    renderFrame();
    renderFrame();
}

void ShellFixture::respond(const char *apiPath, const char *body)
{
    // A path of "/site/v1/route/homePage" is matched as "/wp-json/site/v1/route/homePage".
    service().scripts().add(fake::Json{{"method", "GET"},
                                       {"path", std::string("/wp-json") + apiPath},
                                       {"action", "respond"},
                                       {"status", 200},
                                       {"body", fake::Json::parse(body)}});
}

QQuickItem *ShellFixture::currentContent() const
{
    return navigator() ? navigator()->property("currentItem").value<QQuickItem *>() : nullptr;
}

int ShellFixture::contentDepth() const
{
    return navigator() ? navigator()->property("depth").toInt() : 0;
}

QList<QObject *> ShellFixture::dialogs() const
{
    return services->rootNavigator()->openDialogs();
}

QQuickItem *ShellFixture::find(const QString &name) const
{
    return findIn(window.contentItem(), name);
}

void ShellFixture::renderFrame()
{
    // The spy exists before the update is requested, so the frame's signal cannot be missed.
    QSignalSpy frame(&window, &QQuickWindow::afterAnimating);
    window.update();
    ASSERT_TRUE(frame.wait(3000));
}

bool ShellFixture::waitUntil(const std::function<bool()> &condition, int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    // The condition is tested before the deadline, so it is checked at least once, even with a
    // limit of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

void ShellFixture::press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&window, Qt::Key(key), modifiers);
}

void ShellFixture::click(QQuickItem *item, Qt::MouseButton button)
{
    ASSERT_NE(item, nullptr);
    // Scene coordinates are the window's: an unscaled 100 by 40 item at (200, 300) is clicked at
    // (250, 320).
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&window, button, Qt::NoModifier, centre);
}

} // namespace tessaro::testing
