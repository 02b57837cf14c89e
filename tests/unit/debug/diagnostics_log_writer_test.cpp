#include "core/debug/diagnostics_log_writer.h"

#include "core/debug/diagnostics_log.h"
#include "persian_default_locale.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A fresh support folder per test; its parents do not exist yet, so the first open must create them.
class DiagnosticsLogWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    [[nodiscard]] QString folder() const { return root.filePath(u"support/Tessaro"_s); }
    [[nodiscard]] QString logPath() const { return folder() + u"/diagnostics.log"_s; }
    [[nodiscard]] std::function<QString()> folderProvider() const
    {
        return [path = folder()] { return path; };
    }

    QTemporaryDir root;
};

TEST_F(DiagnosticsLogWriterTest, LineHasLocalTimeTagAndMessageInAsciiDigits)
{
    const PersianDefaultLocale persian;
    DiagnosticsLogWriter writer(folderProvider());
    const QString message = u"<- /site/v1/route/play 200 in 12ms \u0641\u06cc\u0644\u0645"_s;

    const QDateTime before = QDateTime::currentDateTime();
    QFuture<void> written = writer.log(u"api"_s, message);
    const QDateTime after = QDateTime::currentDateTime();
    written.waitForFinished();

    const QString line = QString::fromUtf8(contents(logPath()));
    const QRegularExpression format(
        uR"(^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}([0-9]{3})? \[api\] (.*)\n$)"_s,
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = format.match(line);
    ASSERT_TRUE(match.hasMatch()) << line.toStdString();
    EXPECT_EQ(match.captured(2), message);

    // Local wall-clock time of the call, not UTC.
    const QDateTime stamped = QDateTime::fromString(line.left(23), u"yyyy-MM-dd'T'HH:mm:ss.zzz"_s);
    ASSERT_TRUE(stamped.isValid());
    EXPECT_LE(before.toMSecsSinceEpoch(), stamped.toMSecsSinceEpoch());
    EXPECT_LE(stamped.toMSecsSinceEpoch(), after.toMSecsSinceEpoch());
}

TEST_F(DiagnosticsLogWriterTest, ManyQuickCallsAreWrittenInCallOrder)
{
    DiagnosticsLogWriter writer(folderProvider());
    constexpr int count = 3000;
    std::vector<QFuture<void>> futures;
    QByteArray expected;
    for (int i = 0; i < count; ++i) {
        const QString message = u"entry "_s + QString::number(i) + QString(i % 37, u'x');
        futures.push_back(writer.log(u"order"_s, message));
        expected += "[order] " + message.toUtf8() + '\n';
        // Callers may wait on an entry while others are still being written.
        if (i % 3 == 0)
            futures.back().waitForFinished();
    }
    futures.back().waitForFinished();

    // Writes run in call order, so once the last has finished every earlier one has too.
    for (const QFuture<void> &future : futures)
        EXPECT_TRUE(future.isFinished());

    QByteArray withoutTimes;
    for (const QByteArray &line : contents(logPath()).split('\n')) {
        if (!line.isEmpty())
            withoutTimes += line.mid(line.indexOf(' ') + 1) + '\n';
    }
    EXPECT_EQ(withoutTimes, expected);
    EXPECT_TRUE(writer.isOn());
}

struct SizeCase {
    const char *name;
    qsizetype earlierSize;
    bool emptied;
};

class DiagnosticsLogSizeTest : public DiagnosticsLogWriterTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(DiagnosticsLogSizeTest, OldLogAboveTheLimitIsEmptiedAtFirstOpen)
{
    const SizeCase &c = GetParam();
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QByteArray earlier(c.earlierSize, 's');
    writeFile(logPath(), earlier);

    DiagnosticsLogWriter writer(folderProvider());
    writer.log(u"size"_s, u"first"_s);
    writer.log(u"size"_s, u"second"_s).waitForFinished();

    const QByteArray bytes = contents(logPath());
    const QByteArray expectedStart = c.emptied ? QByteArray() : earlier;
    ASSERT_TRUE(bytes.startsWith(expectedStart));
    const QByteArray fresh = bytes.mid(expectedStart.size());
    EXPECT_FALSE(fresh.startsWith('s'));
    // The size is checked once: the second line does not empty a file the first one took over the limit.
    EXPECT_EQ(fresh.count('\n'), 2);
    EXPECT_TRUE(fresh.contains("[size] first\n"));
    EXPECT_TRUE(fresh.contains("[size] second\n"));
}

INSTANTIATE_TEST_SUITE_P(SizeRule, DiagnosticsLogSizeTest,
                         ::testing::Values(SizeCase{"well_above", 600000, true},
                                           SizeCase{"one_byte_above", 524289, true},
                                           SizeCase{"exactly_at_limit", 524288, false},
                                           SizeCase{"small", 10, false}),
                         [](const auto &info) { return std::string(info.param.name); });

struct FailureCase {
    const char *name;
    // Makes the first open or write fail; answers false when the machine cannot.
    std::function<bool(const QString &folder)> obstruct;
    // Takes the obstacle away again.
    std::function<void(const QString &folder)> clear;
};

class DiagnosticsLogFailureTest : public DiagnosticsLogWriterTest,
                                  public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DiagnosticsLogFailureTest, FirstFailureTurnsLoggingOffForGood)
{
    const FailureCase &c = GetParam();
    if (!c.obstruct(folder()))
        GTEST_SKIP() << "cannot set up the failure here";

    DiagnosticsLogWriter writer(folderProvider());
    writer.log(u"fail"_s, u"first"_s).waitForFinished();
    EXPECT_FALSE(writer.isOn());

    // With the obstacle gone a write would now succeed, so an empty result proves nothing was tried.
    c.clear(folder());
    QFuture<void> later = writer.log(u"fail"_s, u"later"_s);
    EXPECT_TRUE(later.isFinished());
    later.waitForFinished();
    EXPECT_FALSE(QFile::exists(logPath()));
}

bool makePlainFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

INSTANTIATE_TEST_SUITE_P(
    OffSwitch, DiagnosticsLogFailureTest,
    ::testing::Values(
        FailureCase{"folder_is_a_plain_file", [](const QString &folder) { return makePlainFile(folder); },
                    [](const QString &folder) {
                        QFile::remove(folder);
                        QDir().mkpath(folder);
                    }},
        FailureCase{"parent_is_a_plain_file",
                    [](const QString &folder) { return makePlainFile(QFileInfo(folder).path()); },
                    [](const QString &folder) {
                        QFile::remove(QFileInfo(folder).path());
                        QDir().mkpath(folder);
                    }},
        // A device that is always full accepts the open and fails the flush, as a full disk does.
        FailureCase{"disk_full",
                    [](const QString &folder) {
                        return QFile::exists(u"/dev/full"_s) && QDir().mkpath(folder)
                            && QFile::link(u"/dev/full"_s, folder + u"/diagnostics.log"_s);
                    },
                    [](const QString &folder) { QFile::remove(folder + u"/diagnostics.log"_s); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DiagnosticsLogWriterTest, MissingFolderTurnsLoggingOff)
{
    DiagnosticsLogWriter writer([] { return QString(); });
    writer.log(u"fail"_s, u"first"_s).waitForFinished();
    EXPECT_FALSE(writer.isOn());
    EXPECT_TRUE(writer.log(u"fail"_s, u"later"_s).isFinished());
}

TEST_F(DiagnosticsLogWriterTest, ProcessLogWritesIntoTheProvidedFolder)
{
    static bool alreadyRun = false;
    if (std::exchange(alreadyRun, true))
        GTEST_SKIP() << "the process log asks for its folder once per process";
    DiagnosticsLog::setSupportFolderProvider(folderProvider());
    DiagnosticsLog::log(u"loader"_s, u"brand video started"_s).waitForFinished();
    EXPECT_TRUE(contents(logPath()).endsWith(" [loader] brand video started\n"));
}

} // namespace
} // namespace tessaro
