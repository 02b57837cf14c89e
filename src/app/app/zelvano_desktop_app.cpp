#include "app/zelvano_desktop_app.h"

#include "app/app_frame.h"
#include "app/repository_provider.h"
#include "core/config/app_config.h"
#include "core/widgets/network_image/network_image_provider.h"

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
    // The views name "IRANSansX"; Vazirmatn is the font we ship for it.
    QFont::insertSubstitution(QString::fromLatin1(AppFrame::kFontFamily), QStringLiteral("Vazirmatn"));
}

QPalette darkPalette()
{
    const QColor background = QColor::fromRgba(AppFrame::kBackground);
    const QColor surface = QColor::fromRgba(AppFrame::kSurface);
    const QColor primary = QColor::fromRgba(AppFrame::kPrimary);
    QPalette palette;
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, background);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, surface);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, primary);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, surface);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 128));
    palette.setColor(QPalette::BrightText, QColor::fromRgba(AppFrame::kError));
    return palette;
}

} // namespace

ZelvanoDesktopApp::ZelvanoDesktopApp(LumoraRepository &repository, QQuickWindow &window)
    : m_repository(repository)
    , m_window(window)
{
}

void ZelvanoDesktopApp::applyFrame()
{
    registerFonts();
    QGuiApplication::setFont(QFont(QString::fromLatin1(AppFrame::kFontFamily)));
    QGuiApplication::setPalette(darkPalette());
    // Persian is the only locale. Numbers the program writes never go through it (QString::number),
    // since fa_IR would turn them into Persian digits.
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

QQuickItem *ZelvanoDesktopApp::createRoot(QQmlEngine &engine, QQuickWindow &window, QString &error)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QString::fromLatin1(NetworkImageProvider::kId), new NetworkImageProvider);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tessaro/app/Main.qml")));
    QObject *root = component.beginCreate(engine.rootContext());
    auto *item = qobject_cast<QQuickItem *>(root);
    if (!item) {
        error = component.errorString();
        delete root;
        return nullptr;
    }
    window.setTitle(QString::fromLatin1(AppFrame::kTitle));
    window.setColor(QColor::fromRgba(AppFrame::kBackground));
    item->setParentItem(window.contentItem());
    component.completeCreate();
    return item;
}

int ZelvanoDesktopApp::run()
{
    applyFrame();
    RepositoryProvider provider(m_repository);
    RepositoryProvider::install(&provider);

    int exitCode = 0;
    {
        QQmlEngine engine;
        QString error;
        QQuickItem *item = createRoot(engine, m_window, error);
        if (!item) {
            std::fprintf(stderr, "Tessaro: cannot build the root view: %s\n", qPrintable(error));
            RepositoryProvider::install(nullptr);
            return 1;
        }
        QObject::connect(&engine, &QQmlEngine::quit, QGuiApplication::instance(), &QGuiApplication::quit);

        if (AppConfig::exitAfterFirstFrame())
            QObject::connect(&m_window, &QQuickWindow::frameSwapped, QGuiApplication::instance(), &QGuiApplication::quit,
                             Qt::QueuedConnection);
        m_window.show();
        exitCode = QGuiApplication::exec();
        // The views go before the engine that made them.
        delete item;
    }
    RepositoryProvider::install(nullptr);
    return exitCode;
}

} // namespace tessaro
