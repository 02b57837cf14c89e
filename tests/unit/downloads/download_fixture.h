#pragma once

#include "core/services/downloads/download_manager_service.h"
#include "fake_server.h"
#include "support/fakes/fake_platform.h"
#include "service_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tessaro::testing {

// A media folder with one file of known bytes, the fake service serving it, and a manager with short
// waits whose folders all lie in a temporary folder.
class DownloadFixture : public ::testing::Test {
protected:
    static constexpr qint64 kFileSize = 3 * 1024 * 1024 + 123;

    DownloadFixture();
    ~DownloadFixture() override;

    [[nodiscard]] QString mediaUrl(const QString &name = QStringLiteral("movie.bin")) const;
    [[nodiscard]] static DownloadManagerService::Timings shortTimings();
    void makeManager();
    void addRules(const char *json) { m_server->scripts().add(fake::Json::parse(json)); }

    // Adds a task and answers its id.
    QString enqueue(const QString &url, const QString &quality = QStringLiteral("1080p"),
                    const QString &size = QStringLiteral("3 MB"));
    // Runs the loop until the task has left `downloading` and `queued` and its run ended.
    DownloadTask settle(const QString &id, int limitMs = 20000);
    // The Range headers of the media requests so far, "" for none.
    [[nodiscard]] QStringList rangesAsked() const;
    [[nodiscard]] static QByteArray sha256Of(const QString &path);
    [[nodiscard]] QByteArray sourceSha() const { return m_sourceSha; }
    [[nodiscard]] QString downloadsFolder() const;

    QTemporaryDir m_root;
    fakes::InMemoryPreferences m_preferences;
    std::unique_ptr<fakes::FolderTree> m_folders;
    std::unique_ptr<fake::FakeServer> m_server;
    std::unique_ptr<DownloadManagerService> m_manager;
    QByteArray m_sourceSha;
};

} // namespace tessaro::testing
