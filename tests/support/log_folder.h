#pragma once

#include "core/debug/diagnostics_log.h"
#include "support/await_task.h"

#include <QCoroFuture>
#include <QFile>
#include <QFuture>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tessaro::testing {

// The diagnostics log in a temporary folder for the whole test program: the log asks for its folder once
// per process, so a program registers this before its first test:
//   ::testing::AddGlobalTestEnvironment(new LogFolder);
class LogFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        s_path = m_dir->filePath(QStringLiteral("diagnostics.log"));
        DiagnosticsLog::setSupportFolderProvider([path = m_dir->path()] { return path; });
    }
    static inline QString s_path;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace log_detail {
inline QCoro::Task<void> written(QFuture<void> entry)
{
    co_await entry;
}
} // namespace log_detail

// The log once every entry made so far is written (entries are written in order).
inline QString writtenLog()
{
    awaitTask(log_detail::written(DiagnosticsLog::log(QStringLiteral("test"), QStringLiteral("marker"))));
    QFile file(LogFolder::s_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace tessaro::testing
