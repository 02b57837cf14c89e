/*
 * Runs a NetworkImageCache against a fake HTTP service and a real SQLite index in temporary
 * folders, and checks where each picture came from. Most tests fetch a poster, change something
 * such as the server's rules, the stored file, the index or the limits, and fetch again. The
 * fromDisk flag, the service's request count and the list of stored files then tell a disk hit
 * from a new download. Pictures are written by workers after the answer is given, so the fixture's
 * fetch waits for that work before a test looks at the disk. Restarts close the old cache before a
 * new one opens on the same folders.
 */
#include "core/widgets/network_image/network_image_cache.h"
#include "core/widgets/network_image/worker_task.h"
#include "image_service.h"
#include "platform/linux/sqlite_database.h"
#include "platform/platform_registry.h"
#include "scripted_database.h"
#include "support/fakes/fake_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace tessaro;
using tessaro::testing::finish;
using tessaro::testing::finishPictureWork;
using tessaro::testing::HeldWorkers;
using tessaro::testing::ImageService;
using tessaro::testing::pngOf;
using tessaro::testing::ScriptedDatabase;

const QString kPoster = QStringLiteral("poster.png");

class NetworkImageCacheTest : public ::testing::Test {
protected:
    // Each test starts with the poster on the service, an empty folder and an open cache that has
    // fetched nothing.
    void SetUp() override
    {
        poster = pngOf({40, 60});
        service.put(kPoster, poster);
        cache = makeCache();
    }

    std::unique_ptr<NetworkImageCache> makeCache(NetworkImageCacheLimits limits = {}) { return makeCache(database, limits); }
    std::unique_ptr<NetworkImageCache> makeCache(platform::Database &through, NetworkImageCacheLimits limits = {})
    {
        // The index and the picture files go into separate folders, so the list of stored files
        // never includes the index.
        return std::make_unique<NetworkImageCache>(
            through, NetworkImageCacheLocation{folder.filePath(QStringLiteral("support/index.sqlite")), filesFolder()},
            limits);
    }
    // As the next start: the cache before has closed, its index written.
    void restart(NetworkImageCacheLimits limits = {})
    {
        // Assigning alone would build the new cache while the old one is still open, and the new
        // one could read an index that is not fully written.
        cache.reset();
        cache = makeCache(limits);
    }

    [[nodiscard]] QString filesFolder() const { return folder.filePath(QStringLiteral("cache/images")); }
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be
    // noticed.
    [[nodiscard]] QStringList storedFiles() const { return QDir(filesFolder()).entryList(QDir::Files | QDir::Hidden); }

    ImageBytes fetch(const QString &url)
    {
        // A task that does not end in time becomes a failed answer, so the test goes on to report
        // it instead of reading an empty optional.
        const ImageBytes bytes = finish(cache->fetch(url)).value_or(ImageBytes::failed(QStringLiteral("hung")));
        // The answer comes before the file and its record are written. Without this wait a
        // following storedFiles or fetch could run too early.
        finishPictureWork();
        return bytes;
    }
    ImageBytes fetchPoster() { return fetch(service.urlOf(kPoster)); }

    ImageService service;
    QTemporaryDir folder;
    platform::SqliteDatabase database;
    QByteArray poster;
    // Declared last so that it is destroyed first, while the database, the folder and the service
    // it was used with still exist.
    std::unique_ptr<NetworkImageCache> cache;
};

TEST_F(NetworkImageCacheTest, AMissIsDownloadedOnceThenServedFromDisk)
{
    const ImageBytes first = fetchPoster();
    ASSERT_TRUE(first.ok()) << first.failure.toStdString();
    EXPECT_EQ(first.data, poster);
    EXPECT_FALSE(first.fromDisk);

    const ImageBytes second = fetchPoster();
    ASSERT_TRUE(second.ok()) << second.failure.toStdString();
    EXPECT_EQ(second.data, poster);
    EXPECT_TRUE(second.fromDisk);
    // Two fetches but one request: the second answer did not touch the network.
    EXPECT_EQ(service.requestsFor(kPoster), 1);
    EXPECT_EQ(storedFiles().size(), 1);
}

TEST_F(NetworkImageCacheTest, ANewCacheOnTheSameFoldersServesWithoutARequest)
{
    ASSERT_TRUE(fetchPoster().ok());
    cache.reset();
    cache = makeCache();

    const ImageBytes again = fetchPoster();
    ASSERT_TRUE(again.ok()) << again.failure.toStdString();
    EXPECT_TRUE(again.fromDisk);
    EXPECT_EQ(again.data, poster);
    EXPECT_EQ(service.requestsFor(kPoster), 1);
}

TEST_F(NetworkImageCacheTest, RequestsInFlightForOneUrlShareOneTransfer)
{
    // The delay keeps the first transfer open for 100 ms, long enough for the second request to
    // find it in flight.
    service.addRules(R"({"path": "/media/images/poster.png", "action": "delay", "delay_ms": 100, "times": 1})");
    // Tasks start at once, so the second asks while the first is on its way.
    QCoro::Task<ImageBytes> first = cache->fetch(service.urlOf(kPoster));
    QCoro::Task<ImageBytes> second = cache->fetch(service.urlOf(kPoster));
    const auto a = finish(std::move(first));
    const auto b = finish(std::move(second));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->data, poster);
    EXPECT_EQ(b->data, poster);
    EXPECT_EQ(service.requestsFor(kPoster), 1);
}

// The workers held busy: a fresh picture then cannot be written, and its waiters must not wait for that.
TEST_F(NetworkImageCacheTest, AFreshPictureIsAnsweredBeforeItIsWrittenAndSharedUntilItIs)
{
    HeldWorkers workers;

    // The fixture's fetch cannot be used while the workers are held: it ends with
    // finishPictureWork, which would wait for them without end. The short limit makes a cache that
    // waits for the write fail here.
    const auto first = finish(cache->fetch(service.urlOf(kPoster)), 3000);
    const auto second = finish(cache->fetch(service.urlOf(kPoster)), 3000);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->data, poster);
    EXPECT_EQ(second->data, poster);
    // Not from disk and still a single request, so the second answer came from the bytes of the
    // first download.
    EXPECT_FALSE(second->fromDisk);
    EXPECT_EQ(service.requestsFor(kPoster), 1);

    // The write can happen only now. Once it has ended, the next fetch must find the file.
    workers.letGo();
    finishPictureWork();
    EXPECT_TRUE(fetchPoster().fromDisk);
    EXPECT_EQ(service.requestsFor(kPoster), 1);
}

struct Damage {
    const char *name;
    // Gets the full path of the one stored picture and spoils or removes that file in place.
    std::function<void(const QString &path)> apply;
    friend void PrintTo(const Damage &damage, std::ostream *out) { *out << damage.name; }
};

class BrokenEntryTest : public NetworkImageCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(BrokenEntryTest, IsDroppedAndFetchedAgainNeverServed)
{
    ASSERT_TRUE(fetchPoster().ok());
    // With exactly one file stored, front() below is sure to be the poster's.
    ASSERT_EQ(storedFiles().size(), 1);
    GetParam().apply(QDir(filesFolder()).filePath(storedFiles().front()));
    // Also when the damage is found by a new cache, as after a restart.
    restart();

    const ImageBytes again = fetchPoster();
    ASSERT_TRUE(again.ok()) << again.failure.toStdString();
    EXPECT_FALSE(again.fromDisk);
    EXPECT_EQ(again.data, poster);
    // One request for the first download and one for the replacement.
    EXPECT_EQ(service.requestsFor(kPoster), 2);

    // The fresh copy replaced the broken one.
    const ImageBytes third = fetchPoster();
    EXPECT_TRUE(third.fromDisk);
    EXPECT_EQ(third.data, poster);
    EXPECT_EQ(service.requestsFor(kPoster), 2);
}

void rewrite(const QString &path, const std::function<QByteArray(QByteArray)> &change)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray changed = change(file.readAll());
    file.resize(0);
    // Reading left the position at the old end, and resize does not move it back. Without the seek
    // the new bytes would start after a gap.
    file.seek(0);
    file.write(changed);
}

// Each row leaves the index record as it was and changes the file alone. SameLengthOtherBytes
// keeps the size, so a check of the length would miss it and the contents have to be compared.
INSTANTIATE_TEST_SUITE_P(
    Damages, BrokenEntryTest,
    ::testing::Values(
        Damage{"Shorter", [](const QString &path) { rewrite(path, [](QByteArray b) { return b.left(b.size() / 2); }); }},
        Damage{"Longer", [](const QString &path) { rewrite(path, [](QByteArray b) { return b + "more"; }); }},
        Damage{"SameLengthOtherBytes",
               [](const QString &path) {
                   rewrite(path, [](QByteArray b) {
                       // XOR with a value other than zero changes the byte whatever it was, so the
                       // file is sure to differ.
                       b[b.size() - 8] = char(b[b.size() - 8] ^ 0x5a);
                       return b;
                   });
               }},
        Damage{"Empty", [](const QString &path) { rewrite(path, [](QByteArray) { return QByteArray(); }); }},
        Damage{"Missing", [](const QString &path) { QFile::remove(path); }}),
    [](const auto &info) { return std::string(info.param.name); });

struct FailedDownload {
    const char *name;
    // Null leaves the service to answer as usual; the failure then comes from the image name or
    // the size limit.
    const char *rule;
    QString image = kPoster;
    // 32 MiB, far above the poster's size, so the limit plays a part only in the row that lowers
    // it.
    qint64 maxBytes = 32 * 1024 * 1024;
    friend void PrintTo(const FailedDownload &failure, std::ostream *out) { *out << failure.name; }
};

class FailedDownloadTest : public NetworkImageCacheTest, public ::testing::WithParamInterface<FailedDownload> {};

TEST_P(FailedDownloadTest, IsNotStored)
{
    const FailedDownload &failure = GetParam();
    if (failure.rule)
        service.addRules(failure.rule);
    NetworkImageCacheLimits limits;
    limits.download.maxBytes = failure.maxBytes;
    // Replaces the cache made in SetUp, because the limits are given when a cache is built.
    cache = makeCache(limits);

    const ImageBytes result = fetch(service.urlOf(failure.image));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.data.isEmpty());
    // The failure text must not carry the service's address.
    EXPECT_FALSE(result.failure.contains(service.baseUrl())) << result.failure.toStdString();
    EXPECT_TRUE(storedFiles().isEmpty()) << storedFiles().join(u' ').toStdString();
}

// The cut rows end the body early, at 50 bytes or at none, and the 503 row sends a body with an
// image content type that still must not be kept. The last row has no rule: the whole poster is
// sent but is larger than 64 bytes.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedDownloadTest,
    ::testing::Values(
        FailedDownload{"CutShort", R"({"path": "/media/images/poster.png", "action": "cut", "bytes": 50})"},
        FailedDownload{"CutBeforeTheBody", R"({"path": "/media/images/poster.png", "action": "cut", "bytes": 0})"},
        FailedDownload{"Dropped", R"({"path": "/media/images/poster.png", "action": "drop"})"},
        FailedDownload{"NotFound", nullptr, QStringLiteral("missing.png")},
        FailedDownload{"ServerErrorWithABody",
                       R"({"path": "/media/images/poster.png", "action": "respond", "status": 503,
                           "headers": {"Content-Type": "image/png"}, "body_text": "busy"})"},
        FailedDownload{"ARedirectWithoutATarget",
                       R"({"path": "/media/images/poster.png", "action": "respond", "status": 302, "body_text": ""})"},
        FailedDownload{"LargerThanTheLimit", nullptr, kPoster, 64}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(NetworkImageCacheTest, ATruncatedDownloadIsFetchedWholeNextTime)
{
    // The rule applies once, so the first fetch is cut at 50 bytes and the second gets the whole
    // picture.
    service.addRules(R"({"path": "/media/images/poster.png", "action": "cut", "bytes": 50, "times": 1})");
    ASSERT_FALSE(fetchPoster().ok());

    const ImageBytes again = fetchPoster();
    ASSERT_TRUE(again.ok()) << again.failure.toStdString();
    EXPECT_FALSE(again.fromDisk);
    EXPECT_EQ(again.data, poster);
    EXPECT_TRUE(fetchPoster().fromDisk);
    // Three fetches, two requests: the cut one, the whole one, and a last answer from disk.
    EXPECT_EQ(service.requestsFor(kPoster), 2);
}

TEST_F(NetworkImageCacheTest, OnlyHttpAndHttpsUrlsAreFetched)
{
    // Cutting off the scheme leaves host, port and path, which the list below joins to other
    // beginnings. A refusal is then due to the form of the URL, as the picture itself can be
    // fetched.
    const QString hostAndPath = service.baseUrl().mid(QStringLiteral("http://").size()) + QStringLiteral("/media/images/poster.png");
    const QStringList refused = {
        QStringLiteral("ftp://") + hostAndPath,
        QStringLiteral("file:///etc/hostname"),
        QStringLiteral("data:image/png;base64,iVBORw0KGgo="),
        QStringLiteral("//") + hostAndPath,
        hostAndPath,
        QStringLiteral("http:///media/images/poster.png"),
        QString(),
    };
    for (const QString &url : refused) {
        const ImageBytes result = fetch(url);
        EXPECT_FALSE(result.ok()) << url.toStdString();
    }
    // With no name given this counts requests for anything, so it shows that none of the refused
    // URLs reached the service.
    EXPECT_EQ(service.requestsFor(), 0);
    EXPECT_TRUE(storedFiles().isEmpty());
    // The scheme is compared as Qt normalises it, and a path need not be percent-encoded.
    EXPECT_TRUE(fetch(QStringLiteral("HTTP://") + hostAndPath).ok());
    // A name with Persian letters and a space, put into the URL without percent-encoding.
    service.put(QStringLiteral("پوستر فیلم.png"), poster);
    const ImageBytes persian = fetch(service.urlOf(QStringLiteral("پوستر فیلم.png")));
    EXPECT_TRUE(persian.ok()) << persian.failure.toStdString();
}

TEST_F(NetworkImageCacheTest, TheLeastRecentlyUsedPicturesLeaveTheDiskFirst)
{
    for (const char *name : {"a.png", "b.png", "c.png"})
        service.put(QString::fromLatin1(name), poster);
    NetworkImageCacheLimits limits;
    // Room for two and a half posters. The three pictures have the same bytes, so two fit and a
    // third pushes one out.
    limits.diskBudgetBytes = poster.size() * 2 + poster.size() / 2;
    cache = makeCache(limits);

    ASSERT_TRUE(fetch(service.urlOf(QStringLiteral("a.png"))).ok());
    ASSERT_TRUE(fetch(service.urlOf(QStringLiteral("b.png"))).ok());
    ASSERT_TRUE(fetch(service.urlOf(QStringLiteral("a.png"))).fromDisk); // a is now the more recent
    // The order was a, b after a was read again. Storing c makes it c, a, b, and b is the one over
    // the budget.
    ASSERT_TRUE(fetch(service.urlOf(QStringLiteral("c.png"))).ok());
    EXPECT_EQ(storedFiles().size(), 2);

    EXPECT_TRUE(fetch(service.urlOf(QStringLiteral("a.png"))).fromDisk);
    EXPECT_TRUE(fetch(service.urlOf(QStringLiteral("c.png"))).fromDisk);
    // Asked for last on purpose: downloading b stores it again and pushes out another picture,
    // which would spoil the two checks above.
    EXPECT_FALSE(fetch(service.urlOf(QStringLiteral("b.png"))).fromDisk);
    EXPECT_EQ(service.requestsFor(QStringLiteral("b.png")), 2);
}

// What an earlier run stored counts against the budget of the next one.
TEST_F(NetworkImageCacheTest, PicturesOfAnEarlierRunCountAgainstTheBudget)
{
    for (const char *name : {"a.png", "b.png", "c.png"})
        service.put(QString::fromLatin1(name), poster);
    ASSERT_TRUE(fetch(service.urlOf(QStringLiteral("a.png"))).ok());
    ASSERT_TRUE(fetch(service.urlOf(QStringLiteral("b.png"))).ok());
    NetworkImageCacheLimits limits;
    limits.diskBudgetBytes = poster.size() * 2 + poster.size() / 2;
    // The first two pictures were stored under the default limits. The smaller budget applies from
    // here, and both still fit.
    restart(limits);

    // The order becomes c, b, a, so a, stored by the earlier run, has to go to bring the total
    // back to two posters.
    ASSERT_TRUE(fetch(service.urlOf(QStringLiteral("c.png"))).ok());
    EXPECT_EQ(storedFiles().size(), 2);
    EXPECT_TRUE(fetch(service.urlOf(QStringLiteral("b.png"))).fromDisk);
    EXPECT_TRUE(fetch(service.urlOf(QStringLiteral("c.png"))).fromDisk);
    EXPECT_FALSE(fetch(service.urlOf(QStringLiteral("a.png"))).fromDisk) << "the least recently used went";
}

TEST_F(NetworkImageCacheTest, OwnFilesTheIndexDoesNotNameAreRemovedAtStart)
{
    ASSERT_TRUE(fetchPoster().ok());
    const QString kept = storedFiles().front();
    const QDir files(filesFolder());
    // Forty hexadecimal digits, used alone and with a short suffix. Both files must be removed at
    // the next start, while notes.txt, which has another form, must stay.
    const QString unrecorded = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
    for (const QString &name : {unrecorded, unrecorded + QStringLiteral(".Ab12Cd"), QStringLiteral("notes.txt")})
        QFile(files.filePath(name)).open(QIODevice::WriteOnly);

    restart();
    // entryList sorts by name, so the picture's file is expected before notes.txt.
    EXPECT_EQ(storedFiles(), QStringList({kept, QStringLiteral("notes.txt")}));
    EXPECT_TRUE(fetchPoster().fromDisk);
}

// An index file holding garbage is set aside for a new one, which keeps pictures from then on, also
// across a restart.
TEST_F(NetworkImageCacheTest, AnIndexFileOfGarbageIsSetAsideForANewOne)
{
    const QString index = folder.filePath(QStringLiteral("support/index.sqlite"));
    // The second garbage opens with the 16 bytes that begin a real SQLite file and is 4096 bytes
    // long in all, so a look at the header alone would take it for a database.
    const QByteArray garbages[] = {"not a database", QByteArray("SQLite format 3").append('\0').append(QByteArray(4080, 'x'))};
    for (const QByteArray &garbage : garbages) {
        // The cache must be closed before its files are replaced. The -wal and -shm files go as
        // well, since SQLite could otherwise apply leftovers of the earlier index to the planted
        // one.
        cache.reset();
        for (const QString &file : {index, index + QStringLiteral("-wal"), index + QStringLiteral("-shm")})
            QFile::remove(file);
        QDir().mkpath(QFileInfo(index).absolutePath());
        QFile planted(index);
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write(garbage);
        // Closing writes out the buffered bytes before the cache opens the file.
        planted.close();
        // The service counts over both rounds, so each round compares with the count at its own
        // start.
        const int requestsBefore = service.requestsFor(kPoster);

        cache = makeCache();
        ASSERT_TRUE(fetchPoster().ok());
        EXPECT_TRUE(fetchPoster().fromDisk) << garbage.left(20).toStdString();
        restart();
        EXPECT_TRUE(fetchPoster().fromDisk) << garbage.left(20).toStdString();
        // The new index knows nothing of a picture stored earlier, so each round downloads it
        // once. The other two fetches come from disk, one of them after the restart.
        EXPECT_EQ(service.requestsFor(kPoster), requestsBefore + 1);
        QFile aside(index + QStringLiteral(".unreadable"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        // The file set aside holds the planted bytes unchanged. In the second round it must hold
        // the second garbage, not the first.
        EXPECT_EQ(aside.readAll(), garbage);
    }
}

// A database that cannot be opened: pictures still come, from the network.
class UnusableDatabase final : public platform::Database {
public:
    std::unique_ptr<platform::DatabaseConnection> open(const QString &) override
    {
        // Each open fails in the same way, so the cache never gets a connection.
        throw platform::DatabaseError("cannot open");
    }
};

TEST_F(NetworkImageCacheTest, WithoutAnIndexPicturesAreFetchedEveryTime)
{
    UnusableDatabase unusable;
    cache = std::make_unique<NetworkImageCache>(unusable, NetworkImageCacheLocation{QString(), filesFolder()});
    for (int round = 0; round < 2; ++round) {
        const ImageBytes result = fetchPoster();
        ASSERT_TRUE(result.ok()) << result.failure.toStdString();
        EXPECT_FALSE(result.fromDisk);
    }
    // Both rounds went to the network, and nothing was left in the files folder.
    EXPECT_EQ(service.requestsFor(kPoster), 2);
    EXPECT_TRUE(storedFiles().isEmpty());
}

// The index file refuses the picture's record: this run still serves the stored file, the next start
// removes the file it finds unlisted and fetches the picture again.
TEST_F(NetworkImageCacheTest, APictureTheIndexFileRefusedIsFetchedAgainAfterARestart)
{
    ScriptedDatabase refusing(database);
    // The refusal goes by the picture's URL.
    refusing.refuse(service.urlOf(kPoster));
    cache.reset();
    cache = makeCache(refusing);
    ASSERT_TRUE(fetchPoster().ok());
    EXPECT_TRUE(fetchPoster().fromDisk);

    // restart goes back to the plain database, so the record refused before is accepted when the
    // picture is fetched again.
    restart();
    EXPECT_TRUE(storedFiles().isEmpty());
    const ImageBytes again = fetchPoster();
    ASSERT_TRUE(again.ok()) << again.failure.toStdString();
    EXPECT_FALSE(again.fromDisk);
    EXPECT_TRUE(fetchPoster().fromDisk);
    // Four fetches, two requests: one download in each run, each followed by an answer from disk.
    EXPECT_EQ(service.requestsFor(kPoster), 2);
}

TEST(NetworkImageCacheInstall, KeepsFilesInTheCacheFolderAndTheIndexInTheSupportFolder)
{
    ImageService service;
    service.put(kPoster, pngOf({10, 10}));
    QTemporaryDir root;
    fakes::FolderTree folders(root.path());
    platform::SqliteDatabase database;
    platform::PlatformRegistry registry;
    // The test fills in just the database and the standard folders, and the cache has to find both
    // of its places from these.
    registry.database = &database;
    registry.standardFolders = &folders;

    std::unique_ptr<NetworkImageCache> cache = NetworkImageCache::forApplication(registry);
    ASSERT_TRUE(finish(cache->fetch(service.urlOf(kPoster)))->ok());
    EXPECT_EQ(QDir(folders.cache() + QStringLiteral("/images")).entryList(QDir::Files).size(), 1);
    // The application's index has its own file name, unlike the index.sqlite that the fixture
    // passes in.
    EXPECT_TRUE(QFile::exists(folders.applicationSupport() + QStringLiteral("/image_cache.sqlite")));

}

} // namespace
