#pragma once

#include "core/models/app_update_info.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlregistration.h>

#include <memory>

namespace tessaro {

struct ShellUpdateServices;

// The update dialog's own state: the offer's texts, and one download of the installer at a time with
// its progress and failure. After the installer was opened the dialog stays as it is: a further press
// of the download button does nothing.
class UpdateDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell for its update dialog")
    // The update may not be skipped: no later button, and neither the barrier nor back closes the dialog.
    Q_PROPERTY(bool mandatory READ mandatory CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)
    // Share of the installer received, 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    // A download (and the opening of the installer) was started and has not failed.
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed)
    // The failure line; empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    UpdateDialogState(AppUpdateInfo offer, std::shared_ptr<ShellUpdateServices> services, QObject *parent = nullptr);

    [[nodiscard]] bool mandatory() const { return m_offer.mandatory; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString body() const { return bodyText(m_offer); }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] QString percentText() const;
    [[nodiscard]] bool downloading() const { return m_downloading; }
    [[nodiscard]] QString error() const { return m_error; }

    // "نسخه جدید " + version + " آماده نصب است", then the size in whole megabytes when it is above 0.
    [[nodiscard]] static QString bodyText(const AppUpdateInfo &offer);

    // Downloads the installer and opens it; does nothing while a download runs or after one succeeded.
    Q_INVOKABLE void download();
    // What the download reports: received bytes of total (0 or less when the size is unknown, which
    // leaves the progress as it is).
    void reportProgress(qint64 received, qint64 total);

signals:
    void changed();

private:
    static QCoro::Task<void> run(QPointer<UpdateDialogState> dialog, std::shared_ptr<ShellUpdateServices> services, QString url);
    void fail();

    AppUpdateInfo m_offer;
    std::shared_ptr<ShellUpdateServices> m_services;
    double m_progress = 0;
    bool m_downloading = false;
    QString m_error;
};

} // namespace tessaro
