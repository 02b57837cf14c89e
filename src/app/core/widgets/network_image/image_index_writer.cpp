/*
 * Hands statements from the caller's thread to one worker through a queue under a mutex: run
 * appends, work takes the whole queue at once and executes it unlocked, and the destructor sets
 * m_closing and joins.
 */
#include "core/widgets/network_image/image_index_writer.h"

#include "platform/database.h"

#include <pthread.h>

namespace tessaro {

ImageIndexWriter::ImageIndexWriter(std::unique_ptr<platform::DatabaseConnection> connection)
    : m_connection(std::move(connection))
    , m_thread([this] { work(); })
{
    // Named for profiles and debuggers.
    pthread_setname_np(m_thread.native_handle(), "image index");
}

ImageIndexWriter::~ImageIndexWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ImageIndexWriter::run(QString sql, QVariantList parameters)
{
    bool first = false;
    {
        const std::lock_guard lock(m_mutex);
        first = m_queued.empty();
        m_queued.push_back({std::move(sql), std::move(parameters)});
    }
    // Behind a statement already queued the thread is awake or woken: waking it costs the UI thread a
    // system call.
    if (first)
        m_wake.notify_one();
}

void ImageIndexWriter::work()
{
    std::vector<Statement> batch;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_closing || !m_queued.empty(); });
            // Tested instead of m_closing: a close with statements still queued runs them first,
            // and the thread ends on a later pass, once nothing is left.
            if (m_queued.empty())
                return;
            // batch is empty here, so the swap leaves an empty queue, and run wakes the thread for
            // the next statement.
            batch.swap(m_queued);
        }
        for (const Statement &statement : batch) {
            try {
                m_connection->execute(statement.sql, statement.parameters);
            } catch (const platform::DatabaseError &) {
            }
        }
        batch.clear();
    }
}

} // namespace tessaro
