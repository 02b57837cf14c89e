#include "pending_answer.h"

#include <QCoroSignal>
#include <QPointer>
#include <QQmlEngine>

namespace tessaro {

PendingAnswer::Pointer PendingAnswer::make()
{
    Pointer answer(new PendingAnswer);
    // Handed to QML as a signal argument: the JS engine must never collect it.
    QQmlEngine::setObjectOwnership(answer.get(), QQmlEngine::CppOwnership);
    return answer;
}

void PendingAnswer::finish(const QString &value)
{
    if (m_finished)
        return;
    m_finished = true;
    m_value = value;
    emit finished();
}

void PendingAnswer::finishWhenGone(QObject *page)
{
    if (!page) {
        finish();
        return;
    }
    connect(page, &QObject::destroyed, this, [this] { finish(); });
}

QCoro::Task<QString> PendingAnswer::result()
{
    if (!m_finished)
        co_await qCoro(this, &PendingAnswer::finished);
    // A copy: QCoro's return_value would move the answer out, and a second caller would read it empty.
    co_return QString(m_value);
}

} // namespace tessaro
