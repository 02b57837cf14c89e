#pragma once

#include "app/screen_state.h"
#include "splash_texts.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

// The splash screen's behaviour (TvSplashScreen.qml): shows the version, asks the repository for the
// home page so that the home tab finds it cached, then hands over to the shell, also when the page
// could not be loaded. An error on the way shows the retry button. The repository and the version come
// from the services the view gives.
class TvSplashScreenState : public ScreenState, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // Empty until the version is known; "نسخه " and the version after.
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit TvSplashScreenState(QObject *parent = nullptr);

    void classBegin() override {}
    // Starts the first run once the view has set the services.
    void componentComplete() override;
    [[nodiscard]] const QString &status() const { return m_status; }
    [[nodiscard]] const QString &version() const { return m_version; }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }

    // The retry button: runs the whole sequence again.
    Q_INVOKABLE void retry();

signals:
    void changed();
    // The home page request has ended: the root navigator's routes are replaced with this named route.
    void finished(const QString &route);

private:
    QCoro::Task<void> bootstrap();
    // Tells the view and replaces the root's routes with the shell.
    void handOver();

    QString m_status = splash::kPreparing;
    QString m_version;
    std::optional<QString> m_error;
};

} // namespace tessaro
