/*
 * Sets up a download test end to end: it writes a file of reproducible bytes, serves it from a
 * fake server, and puts a download manager over preferences and folders kept apart from the user's
 * own. A task goes in through enqueue(), settle() waits for its run to end, and the result can
 * then be checked against the source hash or against the Range headers read back from the server's
 * request log.
 */
#include "download_fixture.h"

#include "support/await_task.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace tessaro::testing {

DownloadFixture::DownloadFixture()
{
    const QString media = m_root.filePath(QStringLiteral("media"));
    QDir().mkpath(media);
    QByteArray bytes(kFileSize, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failing comparison can be repeated.
    QRandomGenerator random(17);
    for (char &byte : bytes)
        byte = char(random.generate() & 0xff);
    QFile file(media + QStringLiteral("/movie.bin"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    m_sourceSha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();

    fake::ServiceOptions options;
    options.mediaDir = media;
    // rangesAsked() opens this same name, so the two must change together.
    options.requestLogPath = m_root.filePath(QStringLiteral("requests.jsonl"));
    m_server = std::make_unique<fake::FakeServer>(options);
    QString error;
    EXPECT_TRUE(m_server->start(&error)) << error.toStdString();
    m_folders = std::make_unique<fakes::FolderTree>(m_root.filePath(QStringLiteral("home")));
    makeManager();
}

DownloadFixture::~DownloadFixture()
{
    // The manager goes first, because it was given pointers to the preferences and folders and
    // downloads from the server.
    m_manager.reset();
}

QString DownloadFixture::mediaUrl(const QString &name) const
{
    return m_server->baseUrl() + QStringLiteral("/media/") + name;
}

DownloadManagerService::Timings DownloadFixture::shortTimings()
{
    DownloadManagerService::Timings timings;
    timings.timeouts.headersMs = 400;
    timings.timeouts.idleMs = 400;
    timings.retryStepMs = 10;
    timings.restartPollMs = 5;
    return timings;
}

void DownloadFixture::makeManager()
{
    // Assigning alone would build the new manager while the old one still lived, and both would
    // then work on the same folders and preferences.
    m_manager.reset();
    m_manager = std::make_unique<DownloadManagerService>(&m_preferences, m_folders.get(), shortTimings());
}

QString DownloadFixture::enqueue(const QString &url, const QString &quality, const QString &size)
{
    // The new id is found by comparing the task list before and after the call. If no task was
    // added, the result is an empty string.
    const QSet<QString> before = [&] {
        QSet<QString> ids;
        for (const DownloadTask &task : m_manager->tasks())
            ids.insert(task.id);
        return ids;
    }();
    awaitTask(m_manager->enqueue(url, QStringLiteral("فیلم <b>نمونه</b>"), quality, size, QStringLiteral("101"), 0));
    for (const DownloadTask &task : m_manager->tasks()) {
        if (!before.contains(task.id))
            return task.id;
    }
    return {};
}

DownloadTask DownloadFixture::settle(const QString &id, int limitMs)
{
    // A status change alone is not enough, since the run may still be closing its work. A task
    // that is gone counts as ended, and then a default task is returned.
    const bool ended = waitUntil([&] {
        const auto task = m_manager->task(id);
        return !m_manager->isRunning(id)
            && (!task || (task->status != DownloadStatus::downloading && task->status != DownloadStatus::queued));
    }, limitMs);
    EXPECT_TRUE(ended) << "the download of " << id.toStdString() << " did not end";
    return m_manager->task(id).value_or(DownloadTask{});
}

QStringList DownloadFixture::rangesAsked() const
{
    QStringList ranges;
    QFile file(m_root.filePath(QStringLiteral("requests.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return ranges;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const fake::Json entry = fake::Json::parse(line.toStdString());
        if (!QString::fromStdString(entry.value("path", "")).startsWith(QLatin1String("/media/")))
            continue;
        const auto &headers = entry["headers"];
        // A request without a Range header still adds an empty entry, so the list keeps one place
        // per media request, in log order.
        ranges << (headers.contains("Range") ? QString::fromStdString(headers["Range"].get<std::string>()) : QString());
    }
    return ranges;
}

QByteArray DownloadFixture::sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

QString DownloadFixture::downloadsFolder() const
{
    return m_folders->downloads() + QStringLiteral("/ZelvanoDownloads");
}

} // namespace tessaro::testing
