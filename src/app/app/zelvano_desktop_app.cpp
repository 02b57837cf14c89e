/*
 * Sets up the application's look and locale, loads the root QML view into the host's window and
 * runs the event loop. run() calls applyFrame(), builds the services, then an engine, and lets
 * createRoot() attach the one to the other and open the first route. Teardown goes in reverse,
 * root item, engine, services, since each depends on the next.
 */
#include "app/zelvano_desktop_app.h"

#include "app/app_frame.h"
#include "app/app_services.h"
#include "app/navigation/route_table.h"
#include "core/config/app_config.h"
#include "core/theme/font_family.h"
#include "core/theme/theme_tokens.h"
#include "platform/startup_trace.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

namespace tessaro {

namespace {

void registerFonts()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Vazirmatn-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Vazirmatn-Bold.ttf"));
    // For whatever still names the family rather than the one drawn.
    QFont::insertSubstitution(QString::fromLatin1(theme::kFontFamily), QString::fromLatin1(theme::kShippedFontFamily));
}

QPalette darkPalette()
{
    // QColor::fromRgba keeps the alpha byte of the theme's colours, which the plain QColor(QRgb)
    // constructor would ignore.
    const QColor background = QColor::fromRgba(theme::kBackground);
    const QColor surface = QColor::fromRgba(theme::kSurface);
    const QColor text = QColor::fromRgba(theme::kWhite);
    QPalette palette;
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, background);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, surface);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor::fromRgba(theme::kGold));
    palette.setColor(QPalette::HighlightedText, QColor::fromRgba(theme::kBlack));
    palette.setColor(QPalette::ToolTipBase, surface);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor::fromRgba(theme::kPlaceholderText));
    palette.setColor(QPalette::BrightText, QColor::fromRgba(theme::kError));
    return palette;
}

} // namespace

ZelvanoDesktopApp::ZelvanoDesktopApp(LumoraRepository &repository, platform::PlatformRegistry &registry,
                                     QQuickWindow &window)
    : m_repository(repository)
    , m_registry(registry)
    , m_window(window)
{
}

void ZelvanoDesktopApp::applyFrame()
{
    // Registered first, so the family is in the font database when the application font names it.
    registerFonts();
    QGuiApplication::setFont(QFont(theme::drawnFontFamily()));
    QGuiApplication::setPalette(darkPalette());
    // Persian is the only locale. Numbers the program writes never go through it (QString::number),
    // since fa_IR would turn them into Persian digits.
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    // Set explicitly, because the default locale does not change the layout direction.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

QQuickItem *ZelvanoDesktopApp::createRoot(AppServices &services, QQmlEngine &engine, QQuickWindow &window, QString &error)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Attached before the component is created, so the root view can find the services through its
    // engine.
    services.attach(engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tessaro/app/Main.qml")));
    platform::StartupTrace::mark("root view compiled");
    // Creation is split in two so that the item already sits in the window when completeCreate()
    // evaluates its bindings and runs Component.onCompleted.
    QObject *root = component.beginCreate(engine.rootContext());
    auto *item = qobject_cast<QQuickItem *>(root);
    if (!item) {
        error = component.errorString();
        // Destroys an object that is no item; after a compile error root is null and the delete
        // does nothing.
        delete root;
        return nullptr;
    }
    window.setTitle(QString::fromLatin1(AppFrame::kTitle));
    window.setColor(QColor::fromRgba(theme::kBackground));
    // This sets only the visual parent, so the item still has to be deleted by whoever called
    // createRoot().
    item->setParentItem(window.contentItem());
    component.completeCreate();
    platform::StartupTrace::mark("root view made");
    // The route is pushed once the root view is complete. A failed push undoes the build, so the
    // caller gets either a view with its first page or null.
    if (!services.rootNavigator()->push(QString::fromLatin1(routes::kSplash))) {
        error = QStringLiteral("the first route did not open (see the diagnostics log)");
        delete item;
        return nullptr;
    }
    platform::StartupTrace::mark("first page made");
    return item;
}

int ZelvanoDesktopApp::run()
{
    applyFrame();
    platform::StartupTrace::mark("fonts, palette and style");
    // The composition root outlives the engine and every view it makes.
    AppServices services(m_repository, m_registry);
    platform::StartupTrace::mark("composition root");

    int exitCode = 0;
    {
        QQmlEngine engine;
        platform::StartupTrace::mark("QML engine");
        QString error;
        QQuickItem *item = createRoot(services, engine, m_window, error);
        if (!item) {
            std::fprintf(stderr, "Tessaro: cannot build the root view: %s\n", qPrintable(error));
            return 1;
        }
        // Lets Qt.quit() in QML end the event loop.
        QObject::connect(&engine, &QQmlEngine::quit, QGuiApplication::instance(), &QGuiApplication::quit);

        // Queued, so quitting runs from the event loop rather than inside the delivery of the
        // frame's signal.
        if (AppConfig::exitAfterFirstFrame())
            QObject::connect(&m_window, &QQuickWindow::frameSwapped, QGuiApplication::instance(), &QGuiApplication::quit,
                             Qt::QueuedConnection);
        // The signal comes with every frame; the single-shot connection removes itself after the
        // first.
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, &m_window,
                         [] { platform::StartupTrace::mark("first frame"); }, Qt::SingleShotConnection);
        m_window.show();
        exitCode = QGuiApplication::exec();
        // The views go before the engine that made them.
        delete item;
    }
    return exitCode;
}

} // namespace tessaro
