#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <qqmlregistration.h>

namespace tessaro {

// The application frame: theme, font, locale and the root navigator's routes.
class AppFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor onPrimary READ onPrimary CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor onSurface READ onSurface CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(int themeAnimationMs READ themeAnimationMs CONSTANT)
    Q_PROPERTY(QUrl homeRoute READ homeRoute CONSTANT)

public:
    static constexpr auto kTitle = "Tessaro";
    static constexpr auto kFontFamily = "IRANSansX";
    static constexpr auto kShellRoute = "/tv-shell";
    static constexpr QRgb kBackground = 0xFF050608;
    static constexpr QRgb kSurface = 0xFF0C1012;
    static constexpr QRgb kPrimary = 0xFFF5AD11;
    static constexpr QRgb kError = 0xFFCF6679;

    using QObject::QObject;

    [[nodiscard]] QString title() const { return QString::fromLatin1(kTitle); }
    [[nodiscard]] QColor background() const { return QColor::fromRgba(kBackground); }
    [[nodiscard]] QColor surface() const { return QColor::fromRgba(kSurface); }
    [[nodiscard]] QColor primary() const { return QColor::fromRgba(kPrimary); }
    [[nodiscard]] QColor onPrimary() const { return QColor(Qt::black); }
    [[nodiscard]] QColor error() const { return QColor::fromRgba(kError); }
    [[nodiscard]] QColor onSurface() const { return QColor(Qt::white); }
    [[nodiscard]] QString fontFamily() const { return QString::fromLatin1(kFontFamily); }
    [[nodiscard]] int themeAnimationMs() const { return 200; }
    [[nodiscard]] QUrl homeRoute() const;

    // The page of a named route; an empty URL for a name that is not a route.
    Q_INVOKABLE [[nodiscard]] QUrl namedRoute(const QString &name) const;
};

} // namespace tessaro
