/*
 * Checks the texts made from download tasks, then works the downloads tab and the download method
 * sheet like a user would. The card and summary tests call makeDownloadCard and downloadsSummary
 * directly on tasks from taskOf, without a window. The view tests run on real services against a
 * fake server with one media file; a test that needs tasks at the start calls store before
 * loadTab. Buttons are pressed by object name, and since most effects arrive later through the
 * event loop, the tests wait for the resulting text, item or task state.
 */
#include "qml/tv_qml_fixture.h"

#include "app/navigation/download_method_sheet.h"
#include "core/services/downloads/download_manager_service.h"
#include "core/services/downloads/local_download_store.h"
#include "features/downloads/download_card.h"
#include "fake_server.h"
#include "support/test_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace tessaro::testing {
namespace {

// Builds a task whose progress agrees with its byte counts, so a row cannot contradict itself.
DownloadTask taskOf(DownloadStatus status, qint64 received, qint64 total, double sizeMb, double speed = 0)
{
    DownloadTask task;
    task.id = QStringLiteral("1_1");
    task.title = QStringLiteral("عنوان");
    task.status = status;
    task.receivedBytes = received;
    task.totalBytes = total;
    task.sizeMb = sizeMb;
    task.speedBps = speed;
    // Asked for only after the total and the size in MB are set, because the task works out its
    // expected size from its own fields.
    const qint64 expected = task.expectedBytes();
    // With no known size the progress stays 0 and the division by zero is avoided. With 4567 of
    // 10000 bytes it is 0.4567, shown as 45.7%.
    task.progress = expected > 0 ? double(received) / double(expected) : 0;
    return task;
}

// One expected card. The texts are pointers to string literals, which live as long as the program,
// so the rows can be copied freely. The name becomes part of the test's name and must therefore be
// unique and hold only letters, digits or underscores.
struct CardRow {
    const char *name;
    DownloadTask task;
    const char16_t *statusWord;
    const char16_t *figures;
    bool indeterminate;
    const char16_t *mainLabel;
    bool canRestart;
};

class DownloadCards : public ::testing::TestWithParam<CardRow> {};

TEST_P(DownloadCards, ShowTheirFigures)
{
    const CardRow &row = GetParam();
    const DownloadCard card = makeDownloadCard(row.task);
    EXPECT_EQ(card.statusWord, QString::fromUtf16(row.statusWord));
    EXPECT_EQ(card.figures, QString::fromUtf16(row.figures));
    EXPECT_EQ(card.indeterminate, row.indeterminate);
    EXPECT_EQ(card.mainLabel, QString::fromUtf16(row.mainLabel));
    EXPECT_EQ(card.canRestart, row.canRestart);
}

// The running row shows the rounding: 4567 / 1024 is 4.5 KB, 10000 / 1024 is 9.8 KB, and the 5433
// bytes left at 1000 B/s take 5.4 seconds, shown as 6. The queued row has no byte total and takes
// 1.0 MB from its size in MB. Only the downloading row with no size at all is indeterminate; the
// paused one without a size just shows what it has received.
INSTANTIATE_TEST_SUITE_P(Rows, DownloadCards, ::testing::Values(
    CardRow{"connecting", taskOf(DownloadStatus::downloading, 0, 0, 0), u"در حال دانلود", u"در حال اتصال...", true, u"توقف", false},
    CardRow{"running", taskOf(DownloadStatus::downloading, 4567, 10000, 0, 1000),
            u"در حال دانلود", u"45.7%  •  4.5 KB / 9.8 KB  •  1000 B/s  •  6 ثانیه مانده", false, u"توقف", false},
    CardRow{"queued", taskOf(DownloadStatus::queued, 0, 0, 1), u"در حال دانلود", u"0.0%  •  0 B / 1.0 MB  •  در صف", false, u"توقف", false},
    CardRow{"noSize", taskOf(DownloadStatus::paused, 2048, 0, 0), u"متوقف شده", u"2.0 KB", false, u"ادامه دانلود", true},
    CardRow{"failed", taskOf(DownloadStatus::failed, 0, 0, 0), u"ناموفق", u"", false, u"ادامه دانلود", true},
    CardRow{"completed", taskOf(DownloadStatus::completed, 1536, 0, 0), u"دانلود شده", u"1.5 KB", false, u"باز کردن فایل", false}),
    [](const auto &info) { return std::string(info.param.name); });

// Failed and paused tasks are counted together as stopped, which makes 2, and the downloading one
// appears in neither number. A speed above zero adds the total speed, 2048 as 2.0 KB/s, behind a
// left-to-right mark that keeps the figure readable inside the right-to-left text.
TEST(DownloadsSummary, CountsEveryTask)
{
    EXPECT_EQ(downloadsSummary({}, 0), QStringLiteral("هنوز دانلودی شروع نشده است."));
    const QList<DownloadTask> tasks{taskOf(DownloadStatus::completed, 1, 1, 0), taskOf(DownloadStatus::failed, 0, 0, 0),
                                    taskOf(DownloadStatus::paused, 0, 0, 0), taskOf(DownloadStatus::downloading, 0, 0, 0)};
    EXPECT_EQ(downloadsSummary(tasks, 0), QStringLiteral("1 دانلود تکمیل شده • 2 متوقف"));
    EXPECT_EQ(downloadsSummary(tasks, 2048), QStringLiteral("1 دانلود تکمیل شده • 2 متوقف • سرعت کل \u200E2.0 KB/s"));
}

// The downloads tab as the root navigator's page, on services whose documents folder holds a task
// file, with the fake service serving one media file.
class DownloadsViewTest : public TvQmlFixture {
protected:
    // The order matters: the media file is written first, then the server starts, and only then
    // are the services made, because they need the server's address.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString media = dir.filePath(QStringLiteral("media"));
        QDir().mkpath(media);
        QFile file(media + QStringLiteral("/clip.bin"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(300000, 'x'));
        // Closing writes out the buffered bytes, so the server finds all 300000 of them.
        file.close();
        fake::ServiceOptions options;
        options.mediaDir = media;
        options.requestLogPath = dir.filePath(QStringLiteral("requests.jsonl"));
        server = std::make_unique<fake::FakeServer>(options);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        services.reset(new TestServices(server->baseUrl()));
        services->attach(engine);
    }

    // The members of this class are destroyed before those of its base, so without this the page
    // would outlive the server and the folder it works with.
    void TearDown() override { root.reset(); }

    // Writes the task file into the documents folder of the services. Call it before loadTab, so
    // that the tab comes up with these tasks.
    void store(const QList<DownloadTask> &tasks)
    {
        ASSERT_TRUE(LocalDownloadStore(services->folders.documents()).save(tasks));
    }

    // The title carries tags to show that cards print them as they are. The source is the fake
    // server's real media file, so a paused task can be continued to its end. Byte counts and size
    // keep their defaults.
    DownloadTask storedTask(const QString &id, DownloadStatus status)
    {
        DownloadTask task;
        task.id = id;
        task.title = QStringLiteral("<b>فیلم</b> ") + id;
        task.quality = QStringLiteral("720p");
        task.sourceUrl = server->baseUrl() + QStringLiteral("/media/clip.bin");
        task.status = status;
        return task;
    }

    // Pushes the downloads tab as a page of the root navigator and renders one frame, so that its
    // items can be looked up afterwards.
    void loadTab()
    {
        ASSERT_NO_FATAL_FAILURE(loadRootNavigator(false));
        ASSERT_NE(services->root().rootNavigator()->push(QString::fromLatin1(routes::kDownloadsTab)), nullptr);
        window.resize(1200, 900);
        renderFrame();
    }

    [[nodiscard]] DownloadManagerService &manager() { return *services->root().downloads(); }
    // Searches from the window's content item and not from the page, so that dialogs and sheets
    // outside the page are found too. The result is null when there is no such item.
    [[nodiscard]] QQuickItem *anywhere(const QString &name) const { return find(window.contentItem(), name); }
    // A missing item gives a text with its name in it, so a failed comparison says what was not
    // there, and a wait can call this before the item exists.
    [[nodiscard]] QString textOf(const QString &name) const
    {
        QQuickItem *found = anywhere(name);
        return found ? found->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }
    // Calls the item's pressed member directly, so neither focus nor position matters.
    // invokeMethod returns false when the item has no such member, which fails the test. An
    // assertion in here leaves only this helper; the calling test goes on.
    void pressItem(const QString &name)
    {
        QQuickItem *found = anywhere(name);
        ASSERT_NE(found, nullptr) << name.toStdString();
        ASSERT_TRUE(QMetaObject::invokeMethod(found, "pressed")) << name.toStdString();
    }

    QTemporaryDir dir;
    std::unique_ptr<fake::FakeServer> server;
};

TEST_F(DownloadsViewTest, WithoutTasksTheHeaderAndTheEmptyViewSaySo)
{
    ASSERT_NO_FATAL_FAILURE(loadTab());
    ASSERT_TRUE(QTest::qWaitFor([&] { return textOf(QStringLiteral("downloadsSummary")) == QStringLiteral("هنوز دانلودی شروع نشده است."); }));
    EXPECT_TRUE(anywhere(QStringLiteral("downloadsEmptyTitle"))->isVisible());
    // With no folder chosen, the path shown is a folder of its own inside the system's downloads
    // folder.
    EXPECT_EQ(textOf(QStringLiteral("downloadsFolderPath")), services->folders.downloads() + QStringLiteral("/ZelvanoDownloads"));
}

// Walks one paused and one completed task through the four filters and continues the paused one
// while the stopped filter is on.
TEST_F(DownloadsViewTest, CardsFollowTheFilterAndContinueInPlace)
{
    store({storedTask(QStringLiteral("2_1"), DownloadStatus::paused), storedTask(QStringLiteral("1_1"), DownloadStatus::completed)});
    ASSERT_NO_FATAL_FAILURE(loadTab());
    ASSERT_TRUE(QTest::qWaitFor([&] { return textOf(QStringLiteral("downloadsSummary")) == QStringLiteral("1 دانلود تکمیل شده • 1 متوقف"); }));
    // Several cards share this object name. The search returns the paused task's card first, as it
    // was stored first.
    EXPECT_EQ(textOf(QStringLiteral("downloadCardTitle")), QStringLiteral("<b>فیلم</b> 2_1"));
    EXPECT_EQ(anywhere(QStringLiteral("downloadCardTitle"))->property("textFormat").toInt(), int(Qt::PlainText));

    // Filter 2 keeps completed tasks, filter 1 has neither of the two stored ones, filter 3 keeps
    // the stopped one and filter 0 brings both back.
    pressItem(QStringLiteral("downloadsFilter2"));
    renderFrame();
    EXPECT_EQ(textOf(QStringLiteral("downloadCardStatus")), QStringLiteral("دانلود شده"));
    pressItem(QStringLiteral("downloadsFilter1"));
    renderFrame();
    EXPECT_TRUE(anywhere(QStringLiteral("downloadsEmptyTitle"))->isVisible());
    pressItem(QStringLiteral("downloadsFilter3"));
    renderFrame();
    QQuickItem *card = anywhere(QStringLiteral("downloadCardMain"));
    ASSERT_NE(card, nullptr);
    pressItem(QStringLiteral("downloadCardMain"));
    // Continuing really downloads the file from the fake server, so the wait ends only when the
    // transfer is complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager().task(QStringLiteral("2_1"))->status == DownloadStatus::completed; }));
    // The completed task left the stopped filter.
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere(QStringLiteral("downloadsEmptyTitle"))->isVisible(); }));
    pressItem(QStringLiteral("downloadsFilter0"));
    renderFrame();
    // Both tasks are now complete and none was added, so the task was continued in place and not
    // started as a new one.
    EXPECT_EQ(textOf(QStringLiteral("downloadsSummary")), QStringLiteral("2 دانلود تکمیل شده • 0 متوقف"));
}

TEST_F(DownloadsViewTest, DeleteAsksFirst)
{
    store({storedTask(QStringLiteral("2_1"), DownloadStatus::paused)});
    ASSERT_NO_FATAL_FAILURE(loadTab());
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere(QStringLiteral("downloadCardDelete")) != nullptr; }));
    pressItem(QStringLiteral("downloadCardDelete"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere(QStringLiteral("downloadDeleteQuestion")) != nullptr; }));
    // The question starts with a right-to-left mark, and the title's tags appear in it as plain
    // characters.
    EXPECT_EQ(textOf(QStringLiteral("downloadDeleteQuestion")), QStringLiteral("\u200F«<b>فیلم</b> 2_1» از فهرست دانلودها حذف شود؟"));
    pressItem(QStringLiteral("downloadDeleteCancel"));
    // The dialog must be gone before delete is pressed again, or the next wait would find the old
    // confirm button and press that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere(QStringLiteral("downloadDeleteConfirm")) == nullptr; }));
    // Cancelling leaves the task in the manager, not just on the screen.
    EXPECT_EQ(manager().tasks().size(), 1);
    pressItem(QStringLiteral("downloadCardDelete"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere(QStringLiteral("downloadDeleteConfirm")) != nullptr; }));
    pressItem(QStringLiteral("downloadDeleteConfirm"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager().tasks().isEmpty(); }));
}

// Changes the folder twice: the first time the setting can be written, the second time the write
// fails and the earlier folder has to stay.
TEST_F(DownloadsViewTest, ChangingTheFolderStoresItsTrimmedAbsolutePath)
{
    ASSERT_NO_FATAL_FAILURE(loadTab());
    const QString wanted = dir.filePath(QStringLiteral("elsewhere"));
    pressItem(QStringLiteral("downloadsChangeFolder"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere(QStringLiteral("downloadFolderField")) != nullptr; }));
    // The blanks around the path must not reach the stored setting, which is compared with the
    // bare path below.
    anywhere(QStringLiteral("downloadFolderField"))->setProperty("text", QStringLiteral("  ") + wanted + QStringLiteral(" "));
    pressItem(QStringLiteral("downloadFolderSave"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return textOf(QStringLiteral("downloadsFolderPath")) == wanted; }));
    // The folder did not exist before, so saving has created it.
    EXPECT_TRUE(QFileInfo(wanted).isDir());
    EXPECT_EQ(services->preferences.values.value(QString::fromLatin1(DownloadManagerService::kDirectoryKey)), wanted);
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere(QStringLiteral("downloadFolderField")) == nullptr; }));

    // From here on the preferences refuse to write, which stands for a folder choice that cannot
    // be kept.
    services->preferences.failWrites = true;
    pressItem(QStringLiteral("downloadsChangeFolder"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere(QStringLiteral("downloadFolderField")) != nullptr; }));
    anywhere(QStringLiteral("downloadFolderField"))->setProperty("text", dir.filePath(QStringLiteral("other")));
    pressItem(QStringLiteral("downloadFolderSave"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return services->root().messageBars()->text() == QStringLiteral("امکان ذخیره در این مسیر وجود ندارد"); }));
    // The path on screen is still the first choice, so a failed save changes nothing the user sees
    // except for the message.
    EXPECT_EQ(textOf(QStringLiteral("downloadsFolderPath")), wanted);
}

// Opens the sheet four times: without a usable link, then once for each of the three ways to hand
// the links over.
TEST_F(DownloadsViewTest, TheMethodSheetHandsTheLinksOver)
{
    ASSERT_NO_FATAL_FAILURE(loadTab());
    QQuickItem *page = anywhere(QStringLiteral("desktopDownloadsScreen"));
    ASSERT_NE(page, nullptr);
    const QString link = server->baseUrl() + QStringLiteral("/media/clip.bin");
    // This local name hides the fixture's item function for the rest of the test, so items on
    // screen are looked up with anywhere.
    const auto item = [](QString url) {
        DownloadJobItem job;
        job.url = std::move(url);
        job.title = QStringLiteral("فیلم");
        job.quality = QStringLiteral("1080p");
        job.size = QStringLiteral("1 MB");
        return job;
    };

    // No usable link: no sheet.
    bool ended = false;
    const auto run = [&](QList<DownloadJobItem> items) {
        ended = false;
        // The coroutine captures nothing and gets all it needs as parameters. Parameters are kept
        // in the coroutine's own frame, while captures would vanish with this lambda when run
        // returns and the sheet is still open. The done pointer refers to `ended`, which lives
        // until the test ends.
        auto task = [](QObject *context, QList<DownloadJobItem> items, bool *done) -> QCoro::Task<void> {
            co_await showDownloadMethodSheet(context, std::move(items), QStringLiteral("1080p"));
            *done = true;
        };
        return task(page, std::move(items), &ended);
    };
    // A foreign scheme, a relative path and an empty link are all dropped. `ended` is true as soon
    // as run returns, so the call finished without waiting for anything.
    auto none = run({item(QStringLiteral("ftp://x/y")), item(QStringLiteral("/relative")), item(QString())});
    EXPECT_TRUE(ended);
    EXPECT_EQ(anywhere(QStringLiteral("downloadMethodSheet")), nullptr);

    // Copy: repeats dropped, the protocol-relative link made https.
    auto copying = run({item(link), item(QStringLiteral(" //cdn.example/a.mp4 ")), item(link), item(QStringLiteral("ftp://x"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere(QStringLiteral("downloadMethod_copy")) != nullptr; }));
    EXPECT_EQ(textOf(QStringLiteral("downloadMethodSubtitle")), QStringLiteral("1080p"));
    pressItem(QStringLiteral("downloadMethod_copy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return services->root().messageBars()->text() == QStringLiteral("کپی شد"); }));
    EXPECT_EQ(services->clipboard.content, link + QStringLiteral("\nhttps://cdn.example/a.mp4"));

    // The external manager: none here, so the browser with the notice.
    services->root().messageBars()->hideCurrent();
    // The message bar was cleared first, so the wait below cannot be satisfied by an earlier text.
    auto external = run({item(link), item(link)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere(QStringLiteral("downloadMethod_externalManager")) != nullptr; }));
    pressItem(QStringLiteral("downloadMethod_externalManager"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return services->root().messageBars()->text() == QStringLiteral("IDM فقط روی ویندوز در دسترس است؛ لینک در مرورگر باز شد.");
    }));
    // The same link given twice opens the browser only once.
    EXPECT_EQ(services->urlOpener.opened, QList<QUrl>{QUrl(link)});

    // In the app: one task per item, repeats included.
    services->root().messageBars()->hideCurrent();
    auto client = run({item(link), item(link)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere(QStringLiteral("downloadMethod_client")) != nullptr; }));
    pressItem(QStringLiteral("downloadMethod_client"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return services->root().messageBars()->text() == QStringLiteral("2 مورد به صف دانلود اضافه شد"); }));
    // Unlike copying and the browser, the app's own queue keeps repeats, so two items with one
    // link become two tasks.
    EXPECT_EQ(manager().tasks().size(), 2);
    // Waits for both transfers, so none is still running when the fixture takes the server down.
    // The count above matters here, since all_of is also true for an empty list.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QList<DownloadTask> tasks = manager().tasks();
        return std::all_of(tasks.cbegin(), tasks.cend(), [](const DownloadTask &task) { return task.status == DownloadStatus::completed; });
    }));
}

} // namespace
} // namespace tessaro::testing
