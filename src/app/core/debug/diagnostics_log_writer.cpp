#include "core/debug/diagnostics_log_writer.h"

#include "core/debug/diagnostics_line.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

#include <unistd.h>

namespace tessaro {

DiagnosticsLogWriter::DiagnosticsLogWriter(std::function<QString()> supportFolder)
    : m_supportFolder(std::move(supportFolder))
{
    // One drain at a time keeps the lines in call order.
    m_pool.setMaxThreadCount(1);
}

DiagnosticsLogWriter::~DiagnosticsLogWriter()
{
    m_pool.waitForDone();
}

QFuture<void> DiagnosticsLogWriter::log(const QString &tag, const QString &message)
{
    if (!m_on.load())
        return QtFuture::makeReadyFuture();

    // Each entry gets a promise of its own rather than a link in a QFuture::then chain: waiting on a
    // chained future lets Qt run that link on the waiting thread, beside the pool's.
    Entry entry{diagnosticsLine(std::chrono::system_clock::now(), tag, message), std::make_shared<QPromise<void>>()};
    entry.done->start();
    QFuture<void> future = entry.done->future();

    QMutexLocker lock(&m_queueMutex);
    if (!m_folder) {
        try {
            m_folder = m_supportFolder ? m_supportFolder() : QString();
        } catch (...) {
            m_folder = QString();
        }
    }
    m_queue.push_back(std::move(entry));
    if (!m_draining) {
        m_draining = true;
        m_pool.start([this] { drain(); });
    }
    return future;
}

void DiagnosticsLogWriter::drain()
{
    for (;;) {
        Entry entry;
        QString folder;
        {
            QMutexLocker lock(&m_queueMutex);
            if (m_queue.empty()) {
                m_draining = false;
                return;
            }
            entry = std::move(m_queue.front());
            m_queue.pop_front();
            folder = *m_folder;
        }
        // Entries queued before the log turned off still try, as the open file may serve them.
        write(folder, entry.line);
        entry.done->finish();
    }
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
