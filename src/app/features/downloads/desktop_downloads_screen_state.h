#pragma once

#include "app/screen_state.h"
#include "download_card_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <qqmlregistration.h>

namespace tessaro {

class DownloadManagerService;

// The downloads page: a summary over all tasks, the download folder, a filter and one card per visible
// task. It reads the manager and changes tasks only through it; leaving the page stops nothing. Its
// dialogs open on the root navigator.
class DesktopDownloadsScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaro::DownloadCardModel *cards READ cards CONSTANT)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY changed)
    Q_PROPERTY(int filter READ filter NOTIFY changed)
    Q_PROPERTY(QStringList filterLabels READ filterLabels CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    explicit DesktopDownloadsScreenState(QObject *parent = nullptr);

    [[nodiscard]] DownloadCardModel *cards() { return &m_cards; }
    [[nodiscard]] QString summary() const { return m_summary; }
    [[nodiscard]] QString folderPath() const { return m_folderPath; }
    [[nodiscard]] int filter() const { return int(m_filter); }
    [[nodiscard]] QStringList filterLabels() const;
    [[nodiscard]] bool empty() const { return m_cards.rowCount() == 0; }

    // Listens to the manager, loads its list and reads the folder.
    Q_INVOKABLE void start();
    Q_INVOKABLE void chooseFilter(int filter);
    // The card's first button: open the file, stop, or continue.
    Q_INVOKABLE void runMainAction(const QString &id);
    Q_INVOKABLE void restart(const QString &id);
    Q_INVOKABLE void showInFolder(const QString &id);
    Q_INVOKABLE void openFolder();
    Q_INVOKABLE void askRemove(const QString &id);
    Q_INVOKABLE void changeFolder();

signals:
    void changed();

private:
    [[nodiscard]] DownloadManagerService *manager() const;
    void rebuild();
    void readFolder();
    QCoro::Task<void> load();
    QCoro::Task<void> confirmRemove(QString id, QString title);
    QCoro::Task<void> askFolder();

    DownloadCardModel m_cards;
    DownloadFilter m_filter = DownloadFilter::all;
    QString m_summary;
    QString m_folderPath;
    bool m_started = false;
};

} // namespace tessaro
