#pragma once

#include "app/navigation/detail_opener.h"
#include "app/screen_state.h"
#include "core/widgets/poster_grid/media_grid_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QTimer>
#include <qqmlregistration.h>

namespace tessaro {

class ContentRepository;

// The live search: every edit of the field waits for a pause, then searches; only the answer to the
// newest edit is applied, and a failure shows as no result.
class DesktopSearchDialogState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // Whoever opens the title page of a chosen result: an object implementing DetailOpener.
    Q_PROPERTY(QObject *detailOpener READ detailOpener WRITE setDetailOpener NOTIFY detailOpenerChanged)
    // A search is waiting for its pause or running.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The trimmed text is long enough to search.
    Q_PROPERTY(bool searchable READ searchable NOTIFY searchableChanged)
    Q_PROPERTY(tessaro::MediaGridModel *results READ results CONSTANT)
    // What the dialog's body shows; only the results take the focus that Down hands on from the field.
    Q_PROPERTY(Shown shown READ shown NOTIFY shownChanged)

public:
    enum class Shown { TooShort, Spinner, NoResult, Results };
    Q_ENUM(Shown)

    static constexpr int kDebounceMs = 350;

    explicit DesktopSearchDialogState(QObject *parent = nullptr);

    void setDebounceMs(int ms) { m_timer.setInterval(ms); }

    [[nodiscard]] QObject *detailOpener() const { return m_detailOpener.data(); }
    void setDetailOpener(QObject *receiver);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool searchable() const { return m_searchable; }
    [[nodiscard]] MediaGridModel *results() { return &m_results; }
    [[nodiscard]] Shown shown() const { return m_shown; }

    // The field's text after an edit.
    Q_INVOKABLE void onChanged(const QString &text);
    // A result was chosen: the dialog is asked to close first, then the title page opens.
    Q_INVOKABLE void choose(const QVariant &item);

signals:
    void detailOpenerChanged();
    void loadingChanged();
    void searchableChanged();
    void shownChanged();
    void closeRequested();

private:
    QCoro::Task<void> fetch(int number, QString keyword);
    void setLoading(bool loading);
    void updateShown();

    QPointer<QObject> m_detailOpener;
    MediaGridModel m_results;
    QTimer m_timer;
    QString m_pending;
    bool m_loading = false;
    bool m_searchable = false;
    Shown m_shown = Shown::TooShort;
    int m_requestNumber = 0;
};

} // namespace tessaro
