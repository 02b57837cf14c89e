#pragma once

#include <QString>
#include <QVariantList>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaro::platform {
class DatabaseConnection;
} // namespace tessaro::platform

namespace tessaro {

// Runs the picture index's statements on a thread of its own, one after another in the order given, so
// that the UI thread never waits for SQLite. A statement that fails is dropped and the next one runs.
// Closing waits until every statement given has run.
class ImageIndexWriter {
public:
    explicit ImageIndexWriter(std::unique_ptr<platform::DatabaseConnection> connection);
    ~ImageIndexWriter();
    ImageIndexWriter(const ImageIndexWriter &) = delete;
    ImageIndexWriter &operator=(const ImageIndexWriter &) = delete;

    void run(QString sql, QVariantList parameters);

private:
    struct Statement {
        QString sql;
        QVariantList parameters;
    };

    void work();

    std::unique_ptr<platform::DatabaseConnection> m_connection;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Statement> m_queued;
    bool m_closing = false;
    // Last, so that it starts once everything it reads is made.
    std::thread m_thread;
};

} // namespace tessaro
