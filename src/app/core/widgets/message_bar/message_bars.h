#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <qqmlregistration.h>

#include <deque>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaro {

struct MessageBarDurations {
    int messageMs = 4000;
    // The bar with a spinner shown while something is fetched ends by itself at the latest then.
    int progressMs = 40000;
};

// The window's message bars: one short message at a time at the bottom of the window, the others
// waiting in order. A message ends when its time is up or when it is hidden, and the next one shows.
// It belongs to the window rather than to a page, so a message outlives the sheet that showed it;
// MessageBar.qml draws it above every dialog. The composition root owns it; QML sees its engine's bars
// as MessageBars.
class MessageBars : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(bool progress READ progress NOTIFY currentChanged)
    Q_PROPERTY(int waiting READ waiting NOTIFY waitingChanged)

public:
    static constexpr auto kEngineKey = "tessaro.messageBars";

    // Not default-constructible on purpose: QML would then make a bar set of its own instead of
    // asking create() for the window's.
    explicit MessageBars(MessageBarDurations durations, QObject *parent = nullptr);

    // The bars of the engine that made `context`, or none.
    [[nodiscard]] static MessageBars *of(const QObject *context);
    static MessageBars *create(QQmlEngine *engine, QJSEngine *);

    [[nodiscard]] bool showing() const { return m_current.has_value(); }
    [[nodiscard]] QString text() const { return m_current ? m_current->text : QString(); }
    [[nodiscard]] bool progress() const { return m_current && m_current->progress; }
    [[nodiscard]] int waiting() const { return int(m_queue.size()); }

    // A message for the standard time.
    Q_INVOKABLE void show(const QString &text);
    // A message with a small spinner, until hidden or its longest time is up.
    Q_INVOKABLE void showProgress(const QString &text);
    // Ends the message on show now; the next waiting one follows.
    Q_INVOKABLE void hideCurrent();

signals:
    void currentChanged();
    void waitingChanged();

private:
    struct Message {
        QString text;
        bool progress = false;
        int durationMs = 0;
    };

    void enqueue(Message message);
    void showNext();

    MessageBarDurations m_durations;
    std::optional<Message> m_current;
    std::deque<Message> m_queue;
    QTimer m_timer;
};

} // namespace tessaro
