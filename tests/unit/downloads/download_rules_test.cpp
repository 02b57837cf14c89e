// The manager's rules as tables: figures, size labels, file names, free paths and the task file.

#include "core/services/downloads/download_files.h"
#include "core/services/downloads/download_task.h"
#include "core/services/downloads/download_texts.h"
#include "core/services/downloads/local_download_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace download_texts;
using namespace download_files;

TEST(DownloadTexts, Figures)
{
    // Fractions of a byte are cut, so 1023.9 stays at 1023 B. 1536 / 1024 shows one decimal as 1.5
    // KB, while 153600 / 1024 shows none as 150 KB. TB is the largest unit, so 5 * 1024^5 bytes
    // reads as 5120 TB instead of moving up.
    const std::vector<std::pair<double, QString>> bytes{
        {0, QStringLiteral("0 B")},         {1000, QStringLiteral("1000 B")},   {1023.9, QStringLiteral("1023 B")},
        {1536, QStringLiteral("1.5 KB")},   {153600, QStringLiteral("150 KB")}, {1048576, QStringLiteral("1.0 MB")},
        {5.0 * std::pow(1024.0, 5), QStringLiteral("5120 TB")},
    };
    for (const auto &[count, text] : bytes)
        EXPECT_EQ(formatBytes(count), text) << count;
    EXPECT_EQ(formatSpeed(1536), QStringLiteral("1.5 KB/s"));

    // Figures are cut, not rounded: 90 seconds is 1 minute and 59.9 is 59 seconds. Less than a
    // second still shows as 1. From an hour on, seconds are dropped, so 3725 is 1 hour and 2
    // minutes, and 3659 is just 1 hour because its minutes are zero.
    const std::vector<std::pair<double, QString>> etas{
        {90, QStringLiteral("1 دقیقه")},           {0.4, QStringLiteral("1 ثانیه")},
        {59.9, QStringLiteral("59 ثانیه")},        {3725, QStringLiteral("1 ساعت و 2 دقیقه")},
        {7200, QStringLiteral("2 ساعت")},          {3659, QStringLiteral("1 ساعت")},
    };
    for (const auto &[seconds, text] : etas)
        EXPECT_EQ(formatEta(seconds), text) << seconds;
}

TEST(DownloadTexts, StatusesAndFileErrors)
{
    EXPECT_EQ(describeStatus(403), QStringLiteral("دسترسی دانلود ندارید (403). وضعیت ورود و اشتراک را بررسی کنید."));
    EXPECT_EQ(describeStatus(404), QStringLiteral("فایل روی سرور دانلود پیدا نشد (404)."));
    EXPECT_EQ(describeStatus(429), QStringLiteral("تعداد درخواست زیاد است (429)؛ کمی بعد دوباره تلاش کنید."));
    // 302 and 0 have no text of their own and share the general one, which carries the number.
    EXPECT_EQ(describeStatus(302), QStringLiteral("پاسخ نامعتبر از سرور دانلود (HTTP 302)."));
    EXPECT_EQ(describeStatus(0), QStringLiteral("پاسخ نامعتبر از سرور دانلود (HTTP 0)."));
    EXPECT_EQ(describeStatus(502), QStringLiteral("سرور دانلود پاسخگو نیست (502)."));
    // Two different codes share one text, and a missing code falls back to the general save error.
    EXPECT_EQ(fileErrorText(13), fileErrorText(1));
    EXPECT_EQ(fileErrorText(28), QStringLiteral("فضای کافی برای دانلود ندارید."));
    EXPECT_EQ(fileErrorText(std::nullopt), QStringLiteral("خطا در ذخیره فایل دانلود."));
    // The zero-width non-joiner inside the word must survive in the UTF-16 constant, or the text
    // would be joined wrongly on screen.
    EXPECT_TRUE(QString::fromUtf16(kReceiveTimeout).contains(QStringLiteral("داده\u200cای")));
}

TEST(DownloadFiles, SizeLabels)
{
    // Sizes come out in MB, so 1.5 GB is 1.5 * 1024 = 1536, and a bare G counts as GB. A comma
    // works as the decimal point: 0,5 gb is 512. Text without a number, a number with two points,
    // or Persian digits give 0, not an error.
    const std::vector<std::pair<QString, double>> rows{
        {QStringLiteral("1.5 GB"), 1536}, {QStringLiteral("700MB"), 700},   {QStringLiteral("0,5 gb"), 512},
        {QStringLiteral("حجم"), 0},       {QStringLiteral("700 KB"), 700},  {QStringLiteral("1.5.3 GB"), 0},
        {QStringLiteral("2G"), 2048},     {QStringLiteral("۷۰۰ MB"), 0},
    };
    for (const auto &[label, mb] : rows)
        EXPECT_DOUBLE_EQ(parseSizeMb(label), mb) << label.toStdString();
}

TEST(DownloadFiles, NamesFromUrlsStayInTheirFolder)
{
    const QString fallback = QStringLiteral("17_5.mp4");
    const std::vector<std::pair<const char *, QString>> rows{
        {"https://cdn.example/files/Movie.2020.mkv", QStringLiteral("Movie.2020.mkv")},
        {"https://cdn.example/files/season/", QStringLiteral("season")},
        {"https://cdn.example", fallback},
        {"https://cdn.example/a%20b%3Fc.mp4?token=1", QStringLiteral("a b_c.mp4")},
        {"https://cdn.example/dir%2F..%2Fescape.mp4", QStringLiteral("dir_.._escape.mp4")},
        {"https://cdn.example/x/..%2F..", fallback},
        {"https://cdn.example/x/%2E%2E", fallback},
        {"https://cdn.example/x/.hidden", fallback},
        {"https://cdn.example/x/a%0Ab.mp4", fallback},
        {"https://cdn.example/x/a%5Cb%3Ac.mp4", QStringLiteral("a_b_c.mp4")},
        {"https://cdn.example/%E2%80%8Cفیلم.mp4", QStringLiteral("\u200cفیلم.mp4")},
    };
    for (const auto &[url, name] : rows)
        EXPECT_EQ(fileNameFromUrl(QString::fromUtf8(url), fallback), name) << url;
    // 250 letters and the extension make 254 characters, which is too long. The name is not
    // shortened but replaced by the fallback.
    EXPECT_EQ(fileNameFromUrl(QStringLiteral("https://cdn.example/") + QString(250, u'a') + QStringLiteral(".mp4"), fallback),
              fallback);
    // 236 letters and ".mp4" make 240 characters, a length that is still accepted unchanged.
    EXPECT_EQ(fileNameFromUrl(QStringLiteral("https://cdn.example/") + QString(236, u'a') + QStringLiteral(".mp4"), fallback)
                  .size(),
              240);
}

TEST(DownloadFiles, FreePathsAreCreatedWhenPicked)
{
    QTemporaryDir dir;
    const auto name = [&](const QString &path) { return QDir(dir.path()).relativeFilePath(path); };
    // Each call leaves a file behind at the path it returns, which is why the same request gives
    // the next number the second time. The number goes before the extension, and the leading dot
    // of ".rc" does not start one.
    EXPECT_EQ(name(freePath(dir.path(), QStringLiteral("a.mp4"), 9)), QStringLiteral("a.mp4"));
    EXPECT_EQ(name(freePath(dir.path(), QStringLiteral("a.mp4"), 9)), QStringLiteral("a (1).mp4"));
    EXPECT_EQ(name(freePath(dir.path(), QStringLiteral("a.mp4"), 9)), QStringLiteral("a (2).mp4"));
    EXPECT_EQ(name(freePath(dir.path(), QStringLiteral("noext"), 9)), QStringLiteral("noext"));
    EXPECT_EQ(name(freePath(dir.path(), QStringLiteral("noext"), 9)), QStringLiteral("noext (1)"));
    EXPECT_EQ(name(freePath(dir.path(), QStringLiteral(".rc"), 9)), QStringLiteral(".rc"));
    EXPECT_EQ(name(freePath(dir.path(), QStringLiteral(".rc"), 9)), QStringLiteral(".rc (1)"));
    // A folder of the name is not a file, but no file can be made there either.
    QDir(dir.path()).mkdir(QStringLiteral("b.mp4"));
    EXPECT_EQ(name(freePath(dir.path(), QStringLiteral("b.mp4"), 9)), QStringLiteral("b (1).mp4"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("a (2).mp4"))).isFile());
    // The calls above already hold "a.mp4", "a (1).mp4" and "a (2).mp4", so filling 3 to 999 uses
    // up the numbered names. The last argument then becomes the prefix, giving "1234_a.mp4".
    for (int i = 3; i <= 999; ++i)
        QFile(dir.filePath(QStringLiteral("a (%1).mp4").arg(i))).open(QIODevice::WriteOnly);
    EXPECT_EQ(name(freePath(dir.path(), QStringLiteral("a.mp4"), 1234)), QStringLiteral("1234_a.mp4"));
}

TEST(DownloadTask, DerivedFigures)
{
    DownloadTask task;
    // With no total known, the size label is the estimate: 1.5 * 1048576 = 1572864 bytes. Once
    // totalBytes is set, it wins over the label.
    task.sizeMb = 1.5;
    EXPECT_EQ(task.expectedBytes(), 1572864);
    task.totalBytes = 1000;
    EXPECT_EQ(task.expectedBytes(), 1000);
    task.receivedBytes = 400;
    // Without a speed there is nothing to divide by, so no time is given.
    EXPECT_FALSE(task.etaSeconds());
    task.speedBps = 7;
    // 600 bytes are left at 7 per second, which is 85.7 seconds and must come out as 86.
    EXPECT_EQ(task.etaSeconds(), 86);
    task.receivedBytes = 1000;
    // Nothing is left to receive, so the answer is no value, not zero.
    EXPECT_FALSE(task.etaSeconds());
}

TEST(DownloadTaskFile, WritesKeysInOrderWithFloatsAndIntegers)
{
    DownloadTask task;
    task.id = QStringLiteral("1700000000000_42");
    task.title = QStringLiteral("فیلم");
    task.quality = QStringLiteral("1080p");
    // Sizes and progress are set to whole numbers on purpose: they must still be written as 700.0
    // and 1.0, while the byte counts stay integers. Those counts are above the 32-bit range, so a
    // narrower type would show here.
    task.sizeMb = 700;
    task.sourceUrl = QStringLiteral("https://cdn.example/a.mp4");
    task.episode = 3;
    task.progress = 1;
    task.status = DownloadStatus::completed;
    task.receivedBytes = 5000000000;
    task.totalBytes = 5000000000;
    task.speedBps = 99;
    EXPECT_EQ(task.toJson().dump(),
              R"({"id":"1700000000000_42","title":"فیلم","quality":"1080p","sizeMb":700.0,"progress":1.0,)"
              R"("status":"completed","sourceUrl":"https://cdn.example/a.mp4","localPath":"","mediaId":"","season":0,)"
              R"("episode":3,"receivedBytes":5000000000,"totalBytes":5000000000,"error":""})");
    const DownloadTask back = DownloadTask::fromJson(task.toJson());
    EXPECT_EQ(back.toJson(), task.toJson());
    // The speed is not among the written keys, so it comes back as zero after a round trip.
    EXPECT_EQ(back.speedBps, 0.0);
}

// A task file's text and the number of tasks it must load. The name also becomes part of the test
// name, where GoogleTest accepts no blanks.
struct FileRow {
    const char *name;
    const char *text;
    int tasks; // -1: the file does not read
};

class DownloadTaskFileReading : public ::testing::TestWithParam<FileRow> {};

TEST_P(DownloadTaskFileReading, ReadsStrictly)
{
    QTemporaryDir dir;
    const LocalDownloadStore store(dir.path());
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().text);
    file.close();
    const QList<DownloadTask> tasks = store.load();
    // An unreadable file loads as an empty list, so -1 is raised to 0 here. The existence check
    // below is what tells it from a file that is really empty.
    EXPECT_EQ(tasks.size(), std::max(GetParam().tasks, 0));
    EXPECT_EQ(QFile::exists(store.filePath() + QStringLiteral(".unreadable")), GetParam().tasks < 0);
}

// Some values are forgiven: a numeric id, a null title, an unknown status, a fractional byte
// count. Others reject the whole file, such as a size given as text, a season written 1.0 or a
// numeric URL.
INSTANTIATE_TEST_SUITE_P(Rows, DownloadTaskFileReading, ::testing::Values(
    FileRow{"empty", "", 0},
    FileRow{"emptyList", "[]", 0},
    FileRow{"lenientValues", R"([{"id": 5, "title": null, "status": "nonsense", "receivedBytes": 12.9, "sizeMb": 3}])", 1},
    FileRow{"notJson", "[{", -1},
    FileRow{"notAList", R"({"id": "a"})", -1},
    FileRow{"notObjects", R"([1, 2])", -1},
    FileRow{"textSize", R"([{"sizeMb": "700"}])", -1},
    FileRow{"fractionSeason", R"([{"season": 1.0}])", -1},
    FileRow{"numberUrl", R"([{"sourceUrl": 7}])", -1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DownloadTaskFile, ReadsMissingKeysAsDefaults)
{
    const DownloadTask task = DownloadTask::fromJson(
        json::Json::parse(R"({"id": 5, "status": "paused", "receivedBytes": 12.9, "episode": 2})"));
    EXPECT_EQ(task.id, QStringLiteral("5"));
    EXPECT_EQ(task.status, DownloadStatus::paused);
    // The fraction is cut, so 12.9 becomes 12.
    EXPECT_EQ(task.receivedBytes, 12);
    EXPECT_EQ(task.episode, 2);
    EXPECT_EQ(task.sizeMb, 0.0);
    EXPECT_TRUE(task.sourceUrl.isEmpty());
}

TEST(DownloadTaskFile, SavesWholeAndKeepsAnUnreadableFileAside)
{
    QTemporaryDir dir;
    const LocalDownloadStore store(dir.filePath(QStringLiteral("Documents")));
    QDir().mkpath(dir.filePath(QStringLiteral("Documents")));
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[{\"id\": \"torn");
    file.close();
    // Loading moves the torn file aside. This has to happen before the save below, which writes to
    // the same path and would otherwise destroy the old content.
    EXPECT_TRUE(store.load().isEmpty());
    DownloadTask task;
    task.id = QStringLiteral("a");
    ASSERT_TRUE(store.save({task}));
    EXPECT_EQ(store.load().size(), 1);
    QFile aside(store.filePath() + QStringLiteral(".unreadable"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("[{\"id\": \"torn"));
    // The task file and the one set aside make two, so saving left no temporary file in the
    // folder.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Documents"))).entryList(QDir::Files).size(), 2);
}

} // namespace
} // namespace tessaro
