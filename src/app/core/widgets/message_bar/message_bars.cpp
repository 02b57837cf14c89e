/*
 * Keeps a first-in, first-out line of messages with one on show: show and showProgress feed
 * enqueue, which starts a message at once when none is showing, and the timer or a caller moves on
 * through hideCurrent.
 */
#include "message_bars.h"

#include "core/tv/engine_services.h"

#include <QJSEngine>

namespace tessaro {

MessageBars::MessageBars(MessageBarDurations durations, QObject *parent)
    : QObject(parent)
    , m_durations(durations)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MessageBars::hideCurrent);
}

MessageBars *MessageBars::of(const QObject *context)
{
    return engineService<MessageBars>(context);
}

MessageBars *MessageBars::create(QQmlEngine *engine, QJSEngine *)
{
    return engineSingleton<MessageBars>(engine);
}

void MessageBars::show(const QString &text)
{
    enqueue({text, false, m_durations.messageMs});
}

void MessageBars::showProgress(const QString &text)
{
    enqueue({text, true, m_durations.progressMs});
}

void MessageBars::hideCurrent()
{
    if (!m_current)
        return;
    m_timer.stop();
    m_current.reset();
    // showNext emits currentChanged itself when it finds a message, so the emit below is left for
    // the case where the queue was empty and the bar goes blank.
    showNext();
    if (!m_current)
        emit currentChanged();
}

void MessageBars::enqueue(Message message)
{
    m_queue.push_back(std::move(message));
    emit waitingChanged();
    if (!m_current)
        showNext();
}

void MessageBars::showNext()
{
    if (m_queue.empty())
        return;
    m_current = std::move(m_queue.front());
    m_queue.pop_front();
    m_timer.start(m_current->durationMs);
    emit waitingChanged();
    emit currentChanged();
}

} // namespace tessaro
