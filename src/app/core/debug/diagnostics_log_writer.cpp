#include "core/debug/diagnostics_log_writer.h"

#include "core/debug/diagnostics_line.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

#include <unistd.h>

namespace tessaro {

DiagnosticsLogWriter::DiagnosticsLogWriter(std::function<QString()> supportFolder)
    : m_supportFolder(std::move(supportFolder)), m_queue(QtFuture::makeReadyFuture())
{
    // Each write is chained after the one before, so one thread is all the chain can use.
    m_pool.setMaxThreadCount(1);
}

DiagnosticsLogWriter::~DiagnosticsLogWriter()
{
    QFuture<void> last;
    {
        QMutexLocker lock(&m_chainMutex);
        last = m_queue;
    }
    last.waitForFinished();
    m_pool.waitForDone();
}

QFuture<void> DiagnosticsLogWriter::log(const QString &tag, const QString &message)
{
    if (!m_on.load())
        return QtFuture::makeReadyFuture();

    const QByteArray line = diagnosticsLine(std::chrono::system_clock::now(), tag, message);

    QMutexLocker lock(&m_chainMutex);
    if (!m_folder) {
        try {
            m_folder = m_supportFolder ? m_supportFolder() : QString();
        } catch (...) {
            m_folder = QString();
        }
    }
    m_queue = m_queue.then(&m_pool, [this, folder = *m_folder, line] { write(folder, line); });
    return m_queue;
}

void DiagnosticsLogWriter::write(const QString &folder, const QByteArray &line)
{
    // An exception escaping here would fail every later link of the chain and reach the caller's future.
    try {
        QFile *file = openFile(folder);
        if (!file)
            return;
        const bool written = file->write(line) == line.size() && file->flush() && ::fsync(file->handle()) == 0;
        if (!written)
            m_on.store(false);
    } catch (...) {
        m_on.store(false);
    }
}

QFile *DiagnosticsLogWriter::openFile(const QString &folder)
{
    if (m_file)
        return m_file.get();

    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        m_on.store(false);
        return nullptr;
    }
    auto file = std::make_unique<QFile>(folder + QLatin1String("/diagnostics.log"));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append)
        || (file->size() > maxSizeAtOpen && !file->resize(0))) {
        m_on.store(false);
        return nullptr;
    }
    m_file = std::move(file);
    return m_file.get();
}

} // namespace tessaro
