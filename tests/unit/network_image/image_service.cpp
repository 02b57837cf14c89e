/*
 * Serves pictures from a temporary folder through a fake HTTP server inside the test process, and
 * lets tests control the picture workers. Files written by put are reached at urlOf, rules given
 * to addRules change the answers, and requestsFor counts requests from the server's log.
 * HeldWorkers fills the worker pool with blocked tasks, while finishPictureWork empties the pool
 * and the event queue in turn.
 */
#include "image_service.h"

#include "core/widgets/network_image/worker_task.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <utility>

#include <gtest/gtest.h>

namespace tessaro::testing {

void finishPictureWork()
{
    // A worker's answer comes back as a posted event, and the answer to it may post one more.
    for (int round = 0; round < 3; ++round) {
        pictureWorkers().waitForDone();
        QCoreApplication::processEvents();
    }
}

HeldWorkers::HeldWorkers()
    : m_workers(pictureWorkers().maxThreadCount())
{
    // One blocked task for each thread the pool may have, so work started later has to queue
    // behind them.
    for (int worker = 0; worker < m_workers; ++worker)
        pictureWorkers().start([this] { m_gate.acquire(); });
}

HeldWorkers::~HeldWorkers()
{
    letGo();
}

void HeldWorkers::letGo()
{
    // The exchange lets a test call letGo itself and the destructor call it again without a second
    // release.
    if (std::exchange(m_held, false)) {
        m_gate.release(m_workers);
        pictureWorkers().waitForDone();
    }
}

QByteArray pngOf(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ImageService::ImageService()
{
    // The folder has to exist before put is called, since opening a file for writing does not
    // create its parent folders.
    QDir(m_dir.path()).mkpath(QStringLiteral("media/images"));
    fake::ServiceOptions options;
    options.mediaDir = m_dir.filePath(QStringLiteral("media"));
    options.requestLogPath = m_dir.filePath(QStringLiteral("requests.jsonl"));
    m_server = std::make_unique<fake::FakeServer>(options);
    QString error;
    EXPECT_TRUE(m_server->start(&error)) << error.toStdString();
}

ImageService::~ImageService() = default;

void ImageService::put(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(QStringLiteral("media/images/") + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
}

QString ImageService::urlOf(const QString &name) const
{
    return baseUrl() + QStringLiteral("/media/images/") + name;
}

QString ImageService::baseUrl() const
{
    return m_server->baseUrl();
}

void ImageService::addRules(const char *json)
{
    m_server->scripts().add(fake::Json::parse(json));
}

int ImageService::requestsFor(const QString &name) const
{
    QFile file(m_dir.filePath(QStringLiteral("requests.jsonl")));
    // With no log to read, the count is 0.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const std::string wanted = (QStringLiteral("/media/images/") + name).toStdString();
    int count = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const fake::Json entry = fake::Json::parse(line.toStdString());
        // An empty name matches each logged request, whatever its path.
        if (name.isEmpty() || entry["path"] == wanted)
            ++count;
    }
    return count;
}

} // namespace tessaro::testing
