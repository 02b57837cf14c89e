/*
 * Resolves the home page and route names to QML files in the Tessaro module's resources; names
 * other than kShellRoute give an empty URL.
 */
#include "app/app_frame.h"

namespace tessaro {

namespace {
QUrl page(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tessaro/%1").arg(QLatin1String(file)));
}
} // namespace

QUrl AppFrame::homeRoute() const
{
    return page("features/splash/TvSplashScreen.qml");
}

QUrl AppFrame::namedRoute(const QString &name) const
{
    if (name == QLatin1String(kShellRoute))
        return page("features/shell/TvShell.qml");
    return {};
}

} // namespace tessaro
