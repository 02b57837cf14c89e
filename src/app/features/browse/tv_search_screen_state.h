#pragma once

#include "app/screen_state.h"
#include "core/widgets/poster_grid/media_grid_model.h"

#include <QCoroTask>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <qqmlregistration.h>

namespace tessaro {

class ContentRepository;

// The search tab: an on-screen keyboard types the query, and the results of a pause in typing show
// below. Only the newest query's answer is applied: an older reply, or one arriving once the query
// fell below two characters, is dropped.
class TvSearchScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool persianLayout READ persianLayout NOTIFY persianLayoutChanged)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    // The newest query's request runs.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(tessaro::MediaGridModel *results READ results CONSTANT)
    // The current layout's four rows of key labels, each row in reading order (first key at the right).
    Q_PROPERTY(QVariantList keyRows READ keyRows NOTIFY persianLayoutChanged)

public:
    static constexpr int kDebounceMs = 450;

    explicit TvSearchScreenState(QObject *parent = nullptr);

    void setDebounceMs(int ms) { m_timer.setInterval(ms); }

    [[nodiscard]] bool persianLayout() const { return m_persian; }
    [[nodiscard]] const QString &query() const { return m_query; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] MediaGridModel *results() { return &m_results; }
    [[nodiscard]] QVariantList keyRows() const;
    [[nodiscard]] static QList<QStringList> rowsOf(bool persian);

    Q_INVOKABLE void appendKey(const QString &text);
    Q_INVOKABLE void backspace();
    Q_INVOKABLE void switchLayout();

signals:
    void persianLayoutChanged();
    void queryChanged();
    void loadingChanged();

private:
    void runSearch();
    void setLoading(bool loading);
    QCoro::Task<void> fetch(int number, QString keyword);

    MediaGridModel m_results;
    QTimer m_timer;
    QString m_query;
    bool m_persian = true;
    bool m_loading = false;
    // Raised at every edit; an answer counts only for the edit that asked for it.
    int m_requestNumber = 0;
};

} // namespace tessaro
