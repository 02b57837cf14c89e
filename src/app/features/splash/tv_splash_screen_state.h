#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class RepositoryProvider;

// The splash screen's behaviour (TvSplashScreen.qml): shows the version, asks the repository for the
// home page so that the home tab finds it cached, then hands over to the shell, also when the page
// could not be loaded. An error on the way shows the retry button.
class TvSplashScreenState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Given by the view; the repository is taken from it once the version is known.
    Q_PROPERTY(tessaro::RepositoryProvider *repositoryProvider READ repositoryProvider WRITE setRepositoryProvider
                   NOTIFY repositoryProviderChanged)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // Empty until the version is known; "نسخه " and the version after.
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    static constexpr QStringView kPreparing = u"در حال آماده\u200Cسازی";
    static constexpr QStringView kLoadingHome = u"بارگذاری صفحه اصلی";
    static constexpr QStringView kVersionPrefix = u"نسخه ";
    static constexpr QStringView kConnectionError = u"خطا در برقراری ارتباط با سرور";

    explicit TvSplashScreenState(QObject *parent = nullptr);

    void classBegin() override {}
    // Starts the first run once the view has set the provider.
    void componentComplete() override;

    [[nodiscard]] RepositoryProvider *repositoryProvider() const { return m_provider; }
    void setRepositoryProvider(RepositoryProvider *provider);
    [[nodiscard]] const QString &status() const { return m_status; }
    [[nodiscard]] const QString &version() const { return m_version; }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }

    // The retry button: runs the whole sequence again.
    Q_INVOKABLE void retry();

signals:
    void repositoryProviderChanged();
    void changed();
    // The home page request has ended: the view replaces itself with this named route of the root.
    void finished(const QString &route);

private:
    QCoro::Task<void> bootstrap();

    QPointer<RepositoryProvider> m_provider;
    QString m_status = kPreparing.toString();
    QString m_version;
    std::optional<QString> m_error;
};

} // namespace tessaro
