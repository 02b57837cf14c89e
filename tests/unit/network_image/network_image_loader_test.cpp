/*
 * Follows a network picture from its bytes to the decoded image: the size rule, the decoder, the
 * address carried inside an image source, and the loader working on top of the cache. The loader
 * tests fetch from the tests' own ImageService into a cache kept in a temporary folder. They put
 * replies under a name, load that name, and then judge the result by the picture, the failure
 * text, the number of requests the service saw and the files left in the folder.
 */
#include "core/widgets/network_image/image_decoding.h"
#include "core/widgets/network_image/network_image_cache.h"
#include "core/widgets/network_image/network_image_loader.h"
#include "core/widgets/network_image/network_image_provider.h"
#include "image_service.h"
#include "platform/linux/sqlite_database.h"

#include <QDir>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

namespace {

using namespace tessaro;
using tessaro::testing::finish;
using tessaro::testing::finishPictureWork;
using tessaro::testing::ImageService;
using tessaro::testing::pngOf;

// A side of zero or less in the request means that side was not given.
struct SizeCase {
    QSize original;
    QSize requested;
    QSize expected;
};

// The scale is the larger of the two side ratios, held at 1. For 400x600 and a request of 100x100
// the ratios are 0.25 and about 0.17; 0.25 gives 100x150, while the smaller one would leave the
// width at 67 and the request uncovered.
TEST(CoveringSize, CoversTheRequestKeepingTheAspectAndNeverEnlarges)
{
    // The two thin pictures are the edges of the rule. 3000x1 would need a scale of 10 to cover a
    // height of 10, so the limit of 1 keeps it whole. 1000x3 at width 100 has a computed height of
    // 0.3, which is raised to 1.
    const std::vector<SizeCase> cases = {
        {{400, 600}, {100, 100}, {100, 150}}, // the wider side of the request decides
        {{600, 400}, {100, 100}, {150, 100}},
        {{400, 600}, {100, 0}, {100, 150}},   // one side given
        {{400, 600}, {0, 300}, {200, 300}},
        {{400, 600}, {300, 100}, {300, 450}},
        {{400, 600}, {0, 0}, {400, 600}},     // nothing asked: the whole picture
        {{400, 600}, {-1, -1}, {400, 600}},
        {{400, 600}, {800, 800}, {400, 600}}, // never larger than the original
        {{400, 600}, {400, 10}, {400, 600}},
        {{3000, 1}, {10, 10}, {3000, 1}},     // covering the height needs the whole width
        {{1000, 3}, {100, 0}, {100, 1}},      // never a side of zero
    };
    for (const SizeCase &c : cases) {
        EXPECT_EQ(coveringSize(c.original, c.requested), c.expected)
            << c.original.width() << "x" << c.original.height() << " for " << c.requested.width() << "x"
            << c.requested.height();
    }
}

// An empty QSize is invalid, with both sides -1, so it asks for the whole picture just as in the
// size table.
TEST(DecodeImage, DecodesAtTheCoveringSizeAndRefusesWhatIsNotWhole)
{
    const QByteArray png = pngOf({400, 600});
    EXPECT_EQ(decodeImage(png, {100, 100}).size(), QSize(100, 150));
    EXPECT_EQ(decodeImage(png, {}).size(), QSize(400, 600));
    // A PNG ends with a 12-byte IEND chunk, so dropping 20 bytes also cuts into the chunk before
    // it. A partly decoded picture must come back as null, not as an image with missing rows.
    EXPECT_TRUE(decodeImage(png.left(png.size() - 20), {}).isNull());
    EXPECT_TRUE(decodeImage(QByteArray("<html>not found</html>"), {}).isNull());
    EXPECT_TRUE(decodeImage(QByteArray(), {}).isNull());
}

// The addresses hold their own query, fragment, escapes and non-Latin letters. The round trip must
// return the same text: turning %20 into a space, or %25 into a percent sign, would name another
// resource.
TEST(NetworkImageProviderId, TheUrlComesBackFromTheIdQtPassesOn)
{
    const QStringList urls = {
        QStringLiteral("https://img.example/posters/a.jpg"),
        QStringLiteral("https://img.example/p/a%20b.jpg?w=300&h=450#top"),
        QStringLiteral("http://127.0.0.1:8123/media/images/%25already%2Fencoded.png"),
        QStringLiteral("https://img.example/%D9%BE%D9%88%D8%B3%D8%AA%D8%B1.jpg"),
        QStringLiteral("https://img.example/پوستر فیلم.jpg"),
    };
    for (const QString &url : urls) {
        const QUrl source = NetworkImageProvider::sourceFor(url);
        EXPECT_EQ(source.scheme(), QStringLiteral("image"));
        EXPECT_EQ(source.host(), QStringLiteral("network"));
        // How Qt's image reader takes the id out of the source.
        const QString id = source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
        // Without scheme and authority the source still starts with the slash of its path, which
        // mid(1) removes before the id is turned back into the address.
        EXPECT_EQ(NetworkImageProvider::urlFromId(id), url) << url.toStdString();
    }
}

class NetworkImageLoaderTest : public ::testing::Test {
protected:
    // Built on first use and then kept, so several loads in one test share the same index and
    // stored files.
    NetworkImageCache &cache()
    {
        if (!m_cache)
            m_cache = std::make_unique<NetworkImageCache>(
                database, NetworkImageCacheLocation{folder.filePath(QStringLiteral("index.sqlite")), filesFolder()});
        return *m_cache;
    }
    [[nodiscard]] QString filesFolder() const { return folder.filePath(QStringLiteral("images")); }
    // Hidden files count too, so a leftover under a dotted name would also show. A folder that was
    // never created counts as zero.
    [[nodiscard]] qsizetype storedFiles() const { return QDir(filesFolder()).entryList(QDir::Files | QDir::Hidden).size(); }

    LoadedImage load(const QString &name, QSize requested = {})
    {
        // A load that finish() gives no result for becomes a normal failure with the text "hung",
        // so the test reports it in its own expectation instead of reading an empty optional.
        LoadedImage loaded = finish(loadNetworkImage(cache(), service.urlOf(name), requested))
                                 .value_or(LoadedImage{{}, QStringLiteral("hung"), {}});
        finishPictureWork();
        return loaded;
    }
    // Goes to the cache directly and skips the decoding, which lets a test store bytes that are no
    // picture.
    ImageBytes fetch(const QString &name)
    {
        const ImageBytes bytes = finish(cache().fetch(service.urlOf(name))).value_or(ImageBytes::failed(QStringLiteral("hung")));
        finishPictureWork();
        return bytes;
    }

    // Members are destroyed in reverse order, so the cache goes first, while the database and the
    // folder it was built on still exist. Keep m_cache last.
    ImageService service;
    QTemporaryDir folder;
    platform::SqliteDatabase database;
    std::unique_ptr<NetworkImageCache> m_cache;
};

TEST_F(NetworkImageLoaderTest, APictureIsDecodedAtTheRequestedSize)
{
    service.put(QStringLiteral("backdrop.png"), pngOf({800, 450}));
    const LoadedImage loaded = load(QStringLiteral("backdrop.png"), {160, 160});
    ASSERT_TRUE(loaded.failure.isEmpty()) << loaded.failure.toStdString();
    // 160/800 is 0.2 and 160/450 about 0.356; the larger ratio decides, and 800 times it is 284.4,
    // rounded to 284.
    EXPECT_EQ(loaded.image.size(), QSize(284, 160));
    // A second view at another size decodes the same stored file again.
    EXPECT_EQ(load(QStringLiteral("backdrop.png"), {}).image.size(), QSize(800, 450));
    EXPECT_EQ(service.requestsFor(QStringLiteral("backdrop.png")), 1);
}

// The rounded picture composes what it draws beside the decoding: both stay off the caller's thread.
TEST_F(NetworkImageLoaderTest, TheShapeGetsTheDecodedPictureOnAWorkerThread)
{
    service.put(QStringLiteral("poster.png"), pngOf({400, 600}));
    // Atomic because the shape writes it on a worker thread while the test reads it on its own.
    std::atomic<QThread *> shapedOn = nullptr;
    const auto shape = [&shapedOn](const QImage &image) {
        shapedOn = QThread::currentThread();
        return image.scaled(image.size() / 2);
    };
    // Calls the loader directly because load() takes no shape. The shape halves the decoded
    // 100x150, which gives 50x75.
    const LoadedImage loaded = finish(loadNetworkImage(cache(), service.urlOf(QStringLiteral("poster.png")), {100, 100}, shape))
                                   .value_or(LoadedImage{{}, QStringLiteral("hung"), {}});
    ASSERT_TRUE(loaded.failure.isEmpty()) << loaded.failure.toStdString();
    EXPECT_EQ(loaded.image.size(), QSize(100, 150));
    EXPECT_EQ(loaded.shaped.size(), QSize(50, 75));
    // Must come before the thread comparison: a null pointer also differs from the current thread,
    // so a shape that was never called would pass there.
    ASSERT_NE(shapedOn.load(), nullptr);
    EXPECT_NE(shapedOn.load(), QThread::currentThread());
}

TEST_F(NetworkImageLoaderTest, AStoredFileThatDoesNotDecodeIsDroppedAndFetchedAgain)
{
    // The host once answered with something that is not a picture; the cache stored those bytes.
    service.put(QStringLiteral("poster.png"), QByteArray("<html>maintenance</html>"));
    ASSERT_TRUE(fetch(QStringLiteral("poster.png")).ok());
    service.put(QStringLiteral("poster.png"), pngOf({40, 60}));

    // The cache answers with the stored text, decoding fails, and the loader drops the entry and
    // asks the host once more. That makes two requests: one by fetch() above and one here.
    const LoadedImage loaded = load(QStringLiteral("poster.png"));
    ASSERT_TRUE(loaded.failure.isEmpty()) << loaded.failure.toStdString();
    EXPECT_EQ(loaded.image.size(), QSize(40, 60));
    EXPECT_EQ(service.requestsFor(QStringLiteral("poster.png")), 2);
    // The replacement was stored in turn, so this fetch needs no third request.
    EXPECT_TRUE(fetch(QStringLiteral("poster.png")).fromDisk);
}

// Unlike a stored file, bytes that just came from the host are not asked for again: one request, a
// failure text and nothing left in the folder. Otherwise a host that keeps sending the wrong thing
// would be asked over and over.
TEST_F(NetworkImageLoaderTest, AFreshDownloadThatDoesNotDecodeIsReportedAndNotKept)
{
    service.put(QStringLiteral("poster.png"), QByteArray("<html>maintenance</html>"));
    const LoadedImage loaded = load(QStringLiteral("poster.png"));
    EXPECT_TRUE(loaded.image.isNull());
    EXPECT_FALSE(loaded.failure.isEmpty());
    EXPECT_EQ(service.requestsFor(QStringLiteral("poster.png")), 1);
    EXPECT_EQ(storedFiles(), 0);
}

// Nothing was put under this name, so the service answers 404 and the cache's failure text reaches
// the caller unchanged.
TEST_F(NetworkImageLoaderTest, AFailedDownloadIsReported)
{
    const LoadedImage loaded = load(QStringLiteral("missing.png"));
    EXPECT_TRUE(loaded.image.isNull());
    EXPECT_EQ(loaded.failure, QStringLiteral("HTTP status 404"));
}

} // namespace
