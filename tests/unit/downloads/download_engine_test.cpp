// The engine against the fake service: every row scripts the service, runs one download to its end and
// checks its status, its text and, where it completes, the bytes on disk and the task file.

#include "download_fixture.h"

#include "support/await_task.h"
#include "core/services/downloads/download_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace tessaro::testing {
namespace {

// Must match the "bytes" of the hold rules and the "bytes=200000-" ranges below, which are written
// out as text.
constexpr qint64 kPartial = 200000;

struct ScriptRow {
    const char *name;
    const char *rules;        // added before the download (or, with partial, before it resumes)
    bool partial;             // first leave kPartial bytes on disk and pause
    DownloadStatus status;
    const char16_t *error;    // expected error text; nullptr for none
    const char *firstRange;   // the Range of the first request after the script, "" for none
};

class DownloadScripts : public DownloadFixture, public ::testing::WithParamInterface<ScriptRow> {};

// A row with partial set first gets a paused task with kPartial bytes on disk, and its rules are
// added after that, so they meet the resume and not the first request. Other rows meet their rules
// on the very first request.
TEST_P(DownloadScripts, EndsAsScripted)
{
    const ScriptRow &row = GetParam();
    QString id;
    if (row.partial) {
        // Held once: the service sends 200000 bytes and goes quiet. With "times" used up, the
        // resume is answered by the row's own rules or served normally.
        addRules(R"({"path": "/media/movie.bin", "action": "hold", "bytes": 200000, "times": 1})");
        id = enqueue(mediaUrl());
        // Pausing earlier would leave fewer bytes, and the ranges expected below would no longer
        // match.
        ASSERT_TRUE(waitUntil([&] { return m_manager->task(id)->receivedBytes == kPartial; }));
        m_manager->pause(id);
        // The pause takes effect asynchronously, so the file is measured after the task has
        // settled.
        ASSERT_EQ(settle(id).status, DownloadStatus::paused);
        ASSERT_EQ(QFileInfo(m_manager->task(id)->localPath).size(), kPartial);
    }
    // Requests made while preparing the partial file are left out: mid(asked) below starts at the
    // first one after the script.
    const qsizetype asked = rangesAsked().size();
    if (*row.rules)
        addRules(row.rules);
    if (row.partial)
        awaitTask(m_manager->resume(id));
    else
        id = enqueue(mediaUrl());
    const DownloadTask task = settle(id);

    EXPECT_EQ(task.status, row.status) << row.name;
    EXPECT_EQ(task.error, row.error ? QString::fromUtf16(row.error) : QString()) << row.name;
    EXPECT_EQ(task.speedBps, 0.0);
    const QStringList ranges = rangesAsked().mid(asked);
    ASSERT_FALSE(ranges.isEmpty());
    // Just the first request is compared, since a retried row goes on to send more. In "403 on
    // resume" it is "bytes=200000-", the length already on disk; a fresh download sends no Range.
    EXPECT_EQ(ranges.first(), QString::fromLatin1(row.firstRange)) << row.name;
    if (row.status == DownloadStatus::failed) {
        // The bytes that arrived stay for a resume; a file that got none is not left behind.
        if (task.receivedBytes > 0) {
            // The count and the file have to agree, otherwise a resume would leave a gap or repeat
            // bytes.
            EXPECT_EQ(QFileInfo(task.localPath).size(), task.receivedBytes) << row.name;
        } else {
            EXPECT_TRUE(task.localPath.isEmpty()) << row.name;
            EXPECT_TRUE(QDir(downloadsFolder()).isEmpty(QDir::Files)) << row.name;
        }
    }
    if (row.status == DownloadStatus::completed) {
        // The hash catches a body joined in the wrong place. If the whole file sent by "200
        // ignoring the range" were appended to the 200000 bytes kept, the result would be too long
        // and its hash would differ.
        EXPECT_EQ(sha256Of(task.localPath), sourceSha()) << row.name;
        EXPECT_EQ(task.receivedBytes, kFileSize);
        EXPECT_EQ(task.totalBytes, kFileSize);
        EXPECT_EQ(task.progress, 1.0);
    }
    // A new store reads the task file again, so this checks what was saved and not what the
    // manager holds in memory.
    const QList<DownloadTask> stored = LocalDownloadStore(m_folders->documents()).load();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().status, row.status);
    EXPECT_EQ(stored.first().receivedBytes, task.receivedBytes);
}

using download_texts::kConnectionError;
using download_texts::kConnectTimeout;
using download_texts::kReceiveTimeout;

// A rule with "times": 1 spoils one request, and the download is expected to recover and complete.
// Without "times" the fault stays, and the row expects failure with a text that names its kind: no
// headers gives the connect timeout, a dropped body the connection error, silence within the body
// the receive timeout. The last three rows answer a resume with something that cannot simply be
// appended: a 416, the whole file, or a range shifted by 4096 bytes.
INSTANTIATE_TEST_SUITE_P(Service, DownloadScripts, ::testing::Values(
    ScriptRow{"plain", "", false, DownloadStatus::completed, nullptr, ""},
    ScriptRow{"dropped mid-body, resumed from the file's length",
              R"({"path": "/media/movie.bin", "action": "cut", "bytes": 100000, "times": 1})", false,
              DownloadStatus::completed, nullptr, ""},
    ScriptRow{"stalled before the headers", R"({"path": "/media/movie.bin", "action": "stall", "times": 1})", false,
              DownloadStatus::completed, nullptr, ""},
    ScriptRow{"stalled within the body", R"({"path": "/media/movie.bin", "action": "hold", "bytes": 5000, "times": 1})",
              false, DownloadStatus::completed, nullptr, ""},
    ScriptRow{"always stalling", R"({"path": "/media/movie.bin", "action": "stall"})", false, DownloadStatus::failed,
              kConnectTimeout, ""},
    ScriptRow{"always dropping", R"({"path": "/media/movie.bin", "action": "cut", "bytes": 1000})", false,
              DownloadStatus::failed, kConnectionError, ""},
    ScriptRow{"always going silent", R"({"path": "/media/movie.bin", "action": "hold", "bytes": 1000})", false,
              DownloadStatus::failed, kReceiveTimeout, ""},
    ScriptRow{"404", R"({"path": "/media/movie.bin", "action": "respond", "status": 404, "body_text": "gone"})", false,
              DownloadStatus::failed, u"فایل روی سرور دانلود پیدا نشد (404).", ""},
    ScriptRow{"503", R"({"path": "/media/movie.bin", "action": "respond", "status": 503, "body_text": "busy"})", false,
              DownloadStatus::failed, u"سرور دانلود پاسخگو نیست (503).", ""},
    ScriptRow{"403", R"({"path": "/media/movie.bin", "action": "respond", "status": 403, "body_text": "no"})", false,
              DownloadStatus::failed, u"دسترسی دانلود ندارید (403). وضعیت ورود و اشتراک را بررسی کنید.", ""},
    ScriptRow{"403 on resume", R"({"path": "/media/movie.bin", "action": "respond", "status": 403, "body_text": "no"})",
              true, DownloadStatus::failed, u"دسترسی دانلود ندارید (403). وضعیت ورود و اشتراک را بررسی کنید.",
              "bytes=200000-"},
    ScriptRow{"resumed", "", true, DownloadStatus::completed, nullptr, "bytes=200000-"},
    ScriptRow{"416 on resume", R"({"path": "/media/movie.bin", "action": "respond", "status": 416, "body_text": "", "times": 1})",
              true, DownloadStatus::completed, nullptr, "bytes=200000-"},
    ScriptRow{"200 ignoring the range", R"({"path": "/media/movie.bin", "action": "delay", "delay_ms": 0, "range": "ignore", "times": 1})",
              true, DownloadStatus::completed, nullptr, "bytes=200000-"},
    ScriptRow{"a Content-Range that starts elsewhere",
              R"({"path": "/media/movie.bin", "action": "delay", "delay_ms": 0, "range": "shift", "shift_bytes": 4096, "times": 1})",
              true, DownloadStatus::completed, nullptr, "bytes=200000-"}),
    [](const auto &info) {
        // GoogleTest takes only letters, digits and underscores in parameter names, and they must
        // be unique. "403 on resume" becomes "403_on_resume", still distinct from "403"; a new row
        // needs a name that stays distinct after this change.
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(DownloadFixture, RetriedFailuresAreFetchedOnFromTheBytesOnDisk)
{
    // The connection drops once after 100000 bytes, so the retry should ask for "bytes=100000-"
    // and not start over.
    addRules(R"({"path": "/media/movie.bin", "action": "cut", "bytes": 100000, "times": 1})");
    const QString id = enqueue(mediaUrl());
    EXPECT_EQ(settle(id).status, DownloadStatus::completed);
    // When the close races Qt's reading of the reply, Qt sends the cut request once more on a connection
    // of its own, which the manager never sees; its own requests are the whole one and the resume.
    QStringList ranges = rangesAsked();
    // Only this exact shape is tolerated: "", "", "bytes=100000-" loses its middle entry. Another
    // extra request, or a second one with a Range, still fails the comparison.
    if (ranges.size() == 3 && ranges[1].isEmpty())
        ranges.removeAt(1);
    EXPECT_EQ(ranges, (QStringList{QString(), QStringLiteral("bytes=100000-")}));
}

TEST_F(DownloadFixture, ATaskThatFailedBeforeItsFirstByteResumesUnderANameOfItsOwn)
{
    // Refused once, so the task fails with no bytes and no file, while the later task and the
    // resume are served.
    addRules(R"({"path": "/media/movie.bin", "action": "respond", "status": 403, "body_text": "no", "times": 1})");
    const QString refused = enqueue(mediaUrl());
    ASSERT_EQ(settle(refused).status, DownloadStatus::failed);
    // A later task of the same link takes the name the refused one gave up; resuming must not write into it.
    const DownloadTask later = settle(enqueue(mediaUrl(), QStringLiteral("720p")));
    ASSERT_EQ(later.status, DownloadStatus::completed);
    awaitTask(m_manager->resume(refused));
    const DownloadTask resumed = settle(refused);
    EXPECT_EQ(resumed.status, DownloadStatus::completed);
    // The later task keeps "movie.bin", and the resumed one has to pick a free name at that
    // moment. The hashes then show that neither wrote into the other.
    EXPECT_EQ(QFileInfo(later.localPath).fileName(), QStringLiteral("movie.bin"));
    EXPECT_EQ(QFileInfo(resumed.localPath).fileName(), QStringLiteral("movie (1).bin"));
    EXPECT_EQ(sha256Of(later.localPath), sourceSha());
    EXPECT_EQ(sha256Of(resumed.localPath), sourceSha());
}

TEST_F(DownloadFixture, PauseAndRemoveReachATaskBeforeItsFirstByte)
{
    // Holding the answer back 300 ms gives pause and remove time to arrive before the first byte.
    addRules(R"({"path": "/media/movie.bin", "action": "delay", "delay_ms": 300})");
    const QString paused = enqueue(mediaUrl());
    m_manager->pause(paused);
    const DownloadTask pausedTask = settle(paused);
    EXPECT_EQ(pausedTask.status, DownloadStatus::paused);
    EXPECT_EQ(pausedTask.receivedBytes, 0);

    const QString removed = enqueue(mediaUrl(), QStringLiteral("720p"));
    // Read before the removal, as the task can no longer be looked up afterwards.
    const QString removedPath = m_manager->task(removed)->localPath;
    awaitTask(m_manager->remove(removed));
    // Awaiting remove() does not by itself show that the transfer has stopped, so that is waited
    // for separately.
    EXPECT_TRUE(waitUntil([&] { return !m_manager->isRunning(removed); }));
    EXPECT_FALSE(m_manager->task(removed));
    EXPECT_FALSE(QFileInfo::exists(removedPath));
    // Nothing is written for a removed task after the service answers.
    waitUntil([] { return false; }, 500);
    EXPECT_FALSE(QFileInfo::exists(removedPath));
    // Just the paused task is left in the saved list.
    EXPECT_EQ(LocalDownloadStore(m_folders->documents()).load().size(), 1);
}

TEST_F(DownloadFixture, TwoTasksOfOneQualityAtOnceGetIdsAndFilesOfTheirOwn)
{
    // The second is queued without waiting for the first, so ids and file names have to be told
    // apart while neither download is finished.
    const QString first = enqueue(mediaUrl());
    const QString second = enqueue(mediaUrl());
    EXPECT_NE(first, second);
    // The ids differ before the first underscore; from there on, the second ends with the same
    // text as the first.
    EXPECT_TRUE(second.endsWith(first.mid(first.indexOf(u'_'))));
    const DownloadTask a = settle(first);
    const DownloadTask b = settle(second);
    EXPECT_EQ(a.status, DownloadStatus::completed);
    EXPECT_EQ(b.status, DownloadStatus::completed);
    // Two running tasks sharing a path would write over each other. The first queued gets
    // "movie.bin" and the second "movie (1).bin".
    EXPECT_NE(a.localPath, b.localPath);
    EXPECT_EQ(QFileInfo(a.localPath).fileName(), QStringLiteral("movie.bin"));
    EXPECT_EQ(QFileInfo(b.localPath).fileName(), QStringLiteral("movie (1).bin"));
    EXPECT_EQ(sha256Of(b.localPath), sourceSha());
    // The newest first.
    EXPECT_EQ(m_manager->tasks().first().id, second);
    // A removed id is not given out again.
    awaitTask(m_manager->remove(second));
    EXPECT_NE(enqueue(mediaUrl(), QStringLiteral("1080p")), second);
}

TEST_F(DownloadFixture, ATaskRunningAtQuitIsPausedAtTheNextStartAndResumesWithARange)
{
    addRules(R"({"path": "/media/movie.bin", "action": "hold", "bytes": 200000, "times": 1})");
    const QString id = enqueue(mediaUrl());
    ASSERT_TRUE(waitUntil([&] { return m_manager->task(id)->receivedBytes == kPartial; }));
    // The periodic save has not run yet: the file says downloading with the bytes of the run's start.
    makeManager();
    awaitTask(m_manager->ensureLoaded());
    ASSERT_EQ(m_manager->tasks().size(), 1);
    // No transfer survives a restart, so a task saved as downloading comes back as paused and
    // waits for the user to resume it.
    EXPECT_EQ(m_manager->task(id)->status, DownloadStatus::paused);
    const qsizetype asked = rangesAsked().size();
    awaitTask(m_manager->resume(id));
    const DownloadTask task = settle(id);
    EXPECT_EQ(task.status, DownloadStatus::completed);
    // The saved count is out of date here, so an offset of 200000 has to come from the length of
    // the file on disk.
    EXPECT_EQ(rangesAsked().mid(asked).first(), QStringLiteral("bytes=200000-"));
    EXPECT_EQ(sha256Of(task.localPath), sourceSha());
}

TEST_F(DownloadFixture, RestartAndRemoveOfACompletedTask)
{
    const QString id = enqueue(mediaUrl());
    const DownloadTask done = settle(id);
    ASSERT_EQ(done.status, DownloadStatus::completed);
    const qsizetype asked = rangesAsked().size();
    awaitTask(m_manager->restart(id));
    const DownloadTask again = settle(id);
    EXPECT_EQ(again.status, DownloadStatus::completed);
    // A restart writes to the same path again instead of taking a "(1)" name beside the finished
    // file.
    EXPECT_EQ(again.localPath, done.localPath);
    // One request without a Range: the complete file on disk is not taken as something to resume.
    EXPECT_EQ(rangesAsked().mid(asked), QStringList{QString()});
    awaitTask(m_manager->remove(id));
    // Removing a completed task drops it from the list and leaves the user's file, unlike the
    // unfinished task removed earlier, whose path must be empty afterwards.
    EXPECT_TRUE(QFileInfo::exists(done.localPath));
    EXPECT_TRUE(m_manager->tasks().isEmpty());
}

TEST_F(DownloadFixture, AThrottledTransferReportsItsSpeedAndTimeLeft)
{
    // Slow enough for a speed to be measured while the transfer is still running.
    addRules(R"({"path": "/media/movie.bin", "action": "throttle", "bytes_per_second": 2000000})");
    const QString id = enqueue(mediaUrl());
    ASSERT_TRUE(waitUntil([&] { return m_manager->task(id)->speedBps >= 1; }));
    // Copied once, so the checks below look at one moment and not at a task that is still
    // changing.
    const DownloadTask running = *m_manager->task(id);
    EXPECT_EQ(running.status, DownloadStatus::downloading);
    // The bounds are a quarter and four times the scripted 2000000 bytes per second, wide enough
    // for the uneven timing of a test machine.
    EXPECT_GT(running.speedBps, 500000.0);
    EXPECT_LT(running.speedBps, 8000000.0);
    EXPECT_TRUE(running.etaSeconds().has_value());
    // With one task running, the total is that task's speed, and after the pause it has to fall to
    // 0.
    EXPECT_DOUBLE_EQ(m_manager->totalSpeedBps(), running.speedBps);
    m_manager->pause(id);
    EXPECT_EQ(settle(id).status, DownloadStatus::paused);
    EXPECT_EQ(m_manager->totalSpeedBps(), 0.0);
}

TEST_F(DownloadFixture, AFolderThatCannotBeMadeFailsTheTaskWithThePermissionText)
{
    // Root may write regardless of the folder's mode, so the failure could not be brought about.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    const QString locked = m_root.filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    // Without write permission the folder can be entered but "sub" cannot be created in it. The
    // preference below points the downloads there before the task is queued.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    m_preferences.values.insert(QString::fromLatin1(DownloadManagerService::kDirectoryKey), locked + QStringLiteral("/sub"));
    const DownloadTask task = settle(enqueue(mediaUrl()));
    // Write permission is given back before the checks, so the folder can be cleaned up whatever
    // they find.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(task.status, DownloadStatus::failed);
    EXPECT_EQ(task.error, QStringLiteral("دسترسی لازم برای ذخیره فایل در این مسیر وجود ندارد."));
}

TEST_F(DownloadFixture, OnlyWebLinksAreQueued)
{
    // A link with another scheme and an empty link are both dropped quietly: the call finishes and
    // leaves no task behind, not even a failed one.
    awaitTask(m_manager->enqueue(QStringLiteral("file:///etc/passwd"), QStringLiteral("t"), QStringLiteral("q"),
                                 QString(), QString(), 0));
    awaitTask(m_manager->enqueue(QString(), QStringLiteral("t"), QStringLiteral("q"), QString(), QString(), 0));
    EXPECT_TRUE(m_manager->tasks().isEmpty());
}

} // namespace
} // namespace tessaro::testing
