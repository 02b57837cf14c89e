#include "core/widgets/network_image/image_download.h"
#include "core/widgets/network_image/network_image_cache.h"
#include "core/widgets/network_image/network_image_loader.h"
#include "image_service.h"
#include "platform/linux/sqlite_database.h"

#include <QDir>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstddef>

// The address sanitizer's count of the bytes allocated and not yet freed (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

using namespace tessaro;
using tessaro::testing::finish;
using tessaro::testing::finishPictureWork;
using tessaro::testing::HeldWorkers;
using tessaro::testing::ImageService;
using tessaro::testing::pngOf;

class PictureLifetimesTest : public ::testing::Test {
protected:
    std::unique_ptr<NetworkImageCache> makeCache(NetworkImageCacheLimits limits = {})
    {
        return std::make_unique<NetworkImageCache>(
            database, NetworkImageCacheLocation{folder.filePath(QStringLiteral("index.sqlite")), filesFolder()}, limits);
    }
    [[nodiscard]] QString filesFolder() const { return folder.filePath(QStringLiteral("images")); }
    [[nodiscard]] qsizetype storedFiles() const { return QDir(filesFolder()).entryList(QDir::Files | QDir::Hidden).size(); }

    ImageService service;
    QTemporaryDir folder;
    platform::SqliteDatabase database;
};

// The loader's task runs on by itself; the cache may go while its picture decodes on a worker.
TEST_F(PictureLifetimesTest, ACacheClosedWhileItsPictureDecodesIsNotTouchedAfter)
{
    // Bytes that do not decode: the loader then asks the cache to forget them.
    service.put(QStringLiteral("poster.png"), QByteArray("<html>maintenance</html>"));
    const QString url = service.urlOf(QStringLiteral("poster.png"));
    std::unique_ptr<NetworkImageCache> cache = makeCache();
    HeldWorkers workers;

    QCoro::Task<LoadedImage> loading = loadNetworkImage(*cache, url, {});
    // A second waiter on the same transfer resumes after the loader, which has then queued its decode.
    ASSERT_TRUE(finish(cache->fetch(url), 5000).value_or(ImageBytes::failed(QStringLiteral("hung"))).ok());
    cache.reset();
    workers.letGo();

    const std::optional<LoadedImage> loaded = finish(std::move(loading), 5000);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->image.isNull());
    EXPECT_FALSE(loaded->failure.isEmpty());
}

// The index writes on a thread of its own; the cache may close with its records still queued there.
TEST_F(PictureLifetimesTest, ACacheClosedWithItsRecordsQueuedKeepsThemAll)
{
    constexpr int kPictures = 20;
    for (int index = 0; index < kPictures; ++index)
        service.put(QStringLiteral("%1.png").arg(index), tessaro::testing::pngOf({8, 8}));
    std::unique_ptr<NetworkImageCache> cache = makeCache();
    for (int index = 0; index < kPictures; ++index)
        ASSERT_TRUE(finish(cache->fetch(service.urlOf(QStringLiteral("%1.png").arg(index))), 5000)
                        .value_or(ImageBytes::failed(QStringLiteral("hung")))
                        .ok());
    finishPictureWork();
    cache.reset();

    cache = makeCache();
    EXPECT_EQ(storedFiles(), kPictures);
    for (int index = 0; index < kPictures; ++index) {
        const auto again = finish(cache->fetch(service.urlOf(QStringLiteral("%1.png").arg(index))), 5000);
        ASSERT_TRUE(again && again->ok());
        EXPECT_TRUE(again->fromDisk) << index;
    }
    finishPictureWork();
}

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// Reads and decodes go before writes; while they keep the workers, fresh pictures wait to be written,
// each with its whole body. Beyond the budget they are answered and not stored.
TEST_F(PictureLifetimesTest, FreshPicturesWaitingToBeWrittenHoldNoMoreThanTheBudget)
{
    constexpr qsizetype kPicture = 1024 * 1024;
    constexpr int kPictures = 12;
    NetworkImageCacheLimits limits;
    limits.pendingWriteBytes = 3 * kPicture + kPicture / 2;
    std::unique_ptr<NetworkImageCache> cache = makeCache(limits);
    const QByteArray body = noise(kPicture);
    for (int index = 0; index < kPictures; ++index)
        service.put(QStringLiteral("%1.bin").arg(index), body);

    std::optional<HeldWorkers> workers(std::in_place);
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    for (int index = 0; index < kPictures; ++index) {
        const auto answered = finish(cache->fetch(service.urlOf(QStringLiteral("%1.bin").arg(index))), 5000);
        ASSERT_TRUE(answered && answered->ok()) << index;
        EXPECT_EQ(answered->data.size(), kPicture) << index;
    }
    // A body may take up to twice its size, as the transfer grew it; unbounded, the twelve take some 25 MB.
    const std::size_t held = __sanitizer_get_current_allocated_bytes() - before;
    EXPECT_LT(held, static_cast<std::size_t>(2 * limits.pendingWriteBytes + kPicture)) << held;

    workers.reset();
    finishPictureWork();
    EXPECT_EQ(storedFiles(), 3);
    // What was not stored comes from its host again, whole.
    const auto again = finish(cache->fetch(service.urlOf(QStringLiteral("%1.bin").arg(kPictures - 1))), 5000);
    ASSERT_TRUE(again && again->ok());
    EXPECT_FALSE(again->fromDisk);
    EXPECT_EQ(again->data, body);
    EXPECT_EQ(service.requestsFor(QStringLiteral("%1.bin").arg(kPictures - 1)), 2);
    const auto stored = finish(cache->fetch(service.urlOf(QStringLiteral("0.bin"))), 5000);
    ASSERT_TRUE(stored && stored->ok());
    EXPECT_TRUE(stored->fromDisk);
    finishPictureWork();
}

// A transfer runs on the transfers' thread while its waiters, its download and the cache live on this
// one; each may go while the reply is on its way, which then touches nothing of what went.
enum class Ending { Aborted, DownloadReleased, TransfersClosed };

struct TransferEnding {
    const char *name;
    Ending ending;
    friend void PrintTo(const TransferEnding &ending, std::ostream *out) { *out << ending.name; }
};

class TransferEndedEarlyTest : public PictureLifetimesTest, public ::testing::WithParamInterface<TransferEnding> {};

TEST_P(TransferEndedEarlyTest, LeavesNothingForItsReplyToTouch)
{
    for (const char *name : {"poster.png", "later.png"})
        service.put(QString::fromLatin1(name), pngOf({8, 8}));
    // The later picture comes after the first one's reply, had that gone on.
    service.addRules(R"([{"path": "/media/images/poster.png", "action": "delay", "delay_ms": 50},
                         {"path": "/media/images/later.png", "action": "delay", "delay_ms": 150}])");
    auto transfers = std::make_unique<ImageTransfers>();
    auto download = std::make_unique<ImageDownload>(*transfers, QUrl(service.urlOf(QStringLiteral("poster.png"))),
                                                    ImageDownloadLimits{});
    int finished = 0;
    QObject::connect(download.get(), &ImageDownload::finished, [&finished] { ++finished; });
    ASSERT_TRUE(QTest::qWaitFor([this] { return service.requestsFor(QStringLiteral("poster.png")) == 1; }, 5000));

    switch (GetParam().ending) {
    case Ending::Aborted:
        break;
    case Ending::DownloadReleased:
        download.reset();
        break;
    case Ending::TransfersClosed:
        transfers.reset();
        EXPECT_FALSE(download->isFinished());
        break;
    }
    // Ended now, as a failure, without waiting for the other thread.
    if (download) {
        download->abort();
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(download->result().ok());
    }
    if (transfers) {
        ImageDownload later(*transfers, QUrl(service.urlOf(QStringLiteral("later.png"))), ImageDownloadLimits{});
        ASSERT_TRUE(QTest::qWaitFor([&later] { return later.isFinished(); }, 5000));
        EXPECT_TRUE(later.result().ok()) << later.result().failure.toStdString();
    }
    if (download) {
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(download->result().ok());
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, TransferEndedEarlyTest,
                         ::testing::Values(TransferEnding{"Aborted", Ending::Aborted},
                                           TransferEnding{"DownloadReleased", Ending::DownloadReleased},
                                           TransferEnding{"TransfersClosed", Ending::TransfersClosed}),
                         [](const auto &info) { return std::string(info.param.name); });

// Everyone waiting for a transfer on the other thread is answered as the cache goes, and the waiters'
// hold on the transfer outlives the cache's thread.
TEST_F(PictureLifetimesTest, ACacheClosedWhileATransferRunsFailsItsWaiters)
{
    service.put(QStringLiteral("poster.png"), pngOf({8, 8}));
    service.addRules(R"({"path": "/media/images/poster.png", "action": "stall"})");
    const QString url = service.urlOf(QStringLiteral("poster.png"));
    std::unique_ptr<NetworkImageCache> cache = makeCache();
    QCoro::Task<ImageBytes> first = cache->fetch(url);
    QCoro::Task<ImageBytes> second = cache->fetch(url);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.requestsFor(QStringLiteral("poster.png")) == 1; }, 5000));

    cache.reset();
    for (QCoro::Task<ImageBytes> *waiting : {&first, &second}) {
        const std::optional<ImageBytes> answer = finish(std::move(*waiting), 5000);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->failure, QStringLiteral("the cache closed"));
    }
    EXPECT_EQ(service.requestsFor(QStringLiteral("poster.png")), 1);
    EXPECT_EQ(storedFiles(), 0);
}

} // namespace
