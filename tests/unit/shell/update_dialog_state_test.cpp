// The update dialog's texts and its download of the installer, against the fake service over TLS on
// 127.0.0.1, which is the service's own host here.
#include "shell_update_services.h"
#include "support/fakes/fake_platform.h"
#include "update_dialog_state.h"
#include "update_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

// Builds an offer from the values the dialog tests vary. Without a url it serves the text and
// progress tests, which start no download.
AppUpdateInfo offerOf(QString versionName, double sizeMb, bool mandatory = false, QString url = {})
{
    AppUpdateInfo offer;
    offer.versionName = std::move(versionName);
    offer.sizeMb = sizeMb;
    offer.mandatory = mandatory;
    offer.downloadUrl = std::move(url);
    return offer;
}

struct TextCase {
    const char *name;
    AppUpdateInfo offer;
    QString title;
    QString body;
};

class UpdateDialogTextTest : public ::testing::TestWithParam<TextCase> {};

// The texts come from the offer alone, so null services are enough as long as download() is not
// called. The percentage reads 0 before any progress is reported.
TEST_P(UpdateDialogTextTest, TitleAndBody)
{
    const UpdateDialogState dialog(GetParam().offer, nullptr);
    EXPECT_EQ(dialog.title(), GetParam().title);
    EXPECT_EQ(dialog.body(), GetParam().body);
    EXPECT_EQ(dialog.percentText(), QStringLiteral("0٪"));
}

// The offer's mandatory flag chooses between these two titles; the body has the same wording for
// both.
const QString kOptional = QStringLiteral("نسخهٔ جدید آماده است");
const QString kMandatory = QStringLiteral("به‌روزرسانی لازم است");

// The size is rounded to whole megabytes, 84.6 to 85 and 2.5 up to 3, and a size of 0 drops the
// bracketed part. An empty version name is put in as it is, which leaves the blanks on both sides
// of it next to each other.
INSTANTIATE_TEST_SUITE_P(
    Offers, UpdateDialogTextTest,
    ::testing::Values(
        TextCase{"SizeRoundedToWholeMegabytes", offerOf(QStringLiteral("2.3.0"), 84.6), kOptional,
                 QStringLiteral("نسخه جدید 2.3.0 آماده نصب است (85 مگابایت)")},
        TextCase{"HalfRoundsUp", offerOf(QStringLiteral("2.3.0"), 2.5), kOptional,
                 QStringLiteral("نسخه جدید 2.3.0 آماده نصب است (3 مگابایت)")},
        TextCase{"NoSizePart", offerOf(QStringLiteral("2.3.0"), 0), kOptional, QStringLiteral("نسخه جدید 2.3.0 آماده نصب است")},
        TextCase{"EmptyNameKeepsBothBlanks", offerOf(QString(), 0, true), kMandatory,
                 QStringLiteral("نسخه جدید  آماده نصب است")}),
    [](const ::testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

// 50 of 200 gives 0.25. A total of 0 or -1, the latter being Qt's mark for an unknown length,
// gives no ratio, so the last value stays. 1 of 3 shows as 33, without a fraction.
TEST(UpdateDialogProgress, OnlyAKnownTotalMovesTheProgress)
{
    UpdateDialogState dialog(offerOf(QStringLiteral("2.3.0"), 10), nullptr);
    dialog.reportProgress(50, 200);
    EXPECT_DOUBLE_EQ(dialog.progress(), 0.25);
    EXPECT_EQ(dialog.percentText(), QStringLiteral("25٪"));
    dialog.reportProgress(150, 0);
    dialog.reportProgress(150, -1);
    EXPECT_DOUBLE_EQ(dialog.progress(), 0.25);
    dialog.reportProgress(1, 3);
    EXPECT_EQ(dialog.percentText(), QStringLiteral("33٪"));
}

class UpdateDialogDownloadTest : public ::testing::Test {
protected:
    // Runs once, before any ShellUpdateServices is built in this suite, so the certificate and
    // both variables are in place when the client first needs them. The variables hold for the
    // whole process.
    static void SetUpTestSuite()
    {
        TlsService::trustCertificate();
        // The shell's client takes the built-in address, which development builds read from here, and
        // installers go below the temporary folder.
        qputenv("TESSARO_BASE_URL", server().origin().toUtf8());
        qputenv("TMPDIR", temporary().path().toUtf8());
    }

    static TlsService &server()
    {
        // Made on first use and left alive until the process ends, so its address stays valid for
        // all tests of the suite and no destructor runs during static teardown.
        static auto *service = new TlsService;
        return *service;
    }
    static QTemporaryDir &temporary()
    {
        static auto *folder = new QTemporaryDir;
        return *folder;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server().started());
        // The media path is relative to /media/ on the server and must match installerUrl().
        server().addMedia(QStringLiteral("app/Tessaro-2.3.dmg"), installerBytes(64 * 1024));
        services = std::make_shared<ShellUpdateServices>(store, package, opener);
    }

    [[nodiscard]] QString installerUrl() const { return server().origin() + QStringLiteral("/media/app/Tessaro-2.3.dmg"); }

    // The fakes are declared ahead of services, so they are destroyed after the fixture's own
    // reference to it is dropped.
    fakes::InMemorySecureStore store;
    fakes::FixedPackageInformation package;
    fakes::RecordingFileOpener opener;
    std::shared_ptr<ShellUpdateServices> services;
};

// download() returns at once with downloading() set, and the transfer goes on while waitUntil
// waits. After success the flag stays set at 100 percent, and that state is what the second press
// meets.
TEST_F(UpdateDialogDownloadTest, DownloadsOpensAndThenStaysAsItIs)
{
    UpdateDialogState dialog(offerOf(QStringLiteral("2.3"), 0.1, false, installerUrl()), services);
    dialog.download();
    EXPECT_TRUE(dialog.downloading());
    ASSERT_TRUE(waitUntil([&] { return !opener.opened.isEmpty(); }));
    EXPECT_TRUE(opener.opened.first().endsWith(QLatin1String(".dmg"))) << opener.opened.first().toStdString();
    EXPECT_DOUBLE_EQ(dialog.progress(), 1.0);
    EXPECT_EQ(dialog.percentText(), QStringLiteral("100٪"));
    EXPECT_TRUE(dialog.downloading());
    EXPECT_TRUE(dialog.error().isEmpty());

    // This press must be ignored; the request count shows that nothing more was sent.
    dialog.download();
    EXPECT_EQ(server().requests(QStringLiteral("/media/app/Tessaro-2.3.dmg")).size(), 1u);
}

TEST_F(UpdateDialogDownloadTest, AFailureShowsTheErrorAndAnotherPressStartsAgain)
{
    // The rule is used up by one request, so the second press gets the real file. A retry inside
    // the first press would get it as well, so the failure below also shows that a 500 is not
    // retried.
    server().script(R"({"path": "/media/app/Tessaro-2.3.dmg", "action": "respond", "status": 500, "times": 1})");
    UpdateDialogState dialog(offerOf(QStringLiteral("2.3"), 0.1, false, installerUrl()), services);
    dialog.download();
    ASSERT_TRUE(waitUntil([&] { return !dialog.downloading(); }));
    EXPECT_EQ(dialog.error(), QStringLiteral("دریافت یا بازکردن نصب‌کننده ناموفق بود"));
    EXPECT_TRUE(opener.opened.isEmpty());

    // The old error goes away as soon as the button is pressed, before any reply has arrived.
    dialog.download();
    EXPECT_TRUE(dialog.error().isEmpty());
    EXPECT_TRUE(dialog.downloading());
    ASSERT_TRUE(waitUntil([&] { return !opener.opened.isEmpty(); }));
}

TEST_F(UpdateDialogDownloadTest, ARefusedAddressOrAFailingOpenerIsTheSameFailure)
{
    UpdateDialogState refused(offerOf(QStringLiteral("2.3"), 0, false, QStringLiteral("http://127.0.0.1/Tessaro.dmg")), services);
    refused.download();
    // The wait holds whether the refusal comes at once or later. The http address is what gets it
    // refused.
    ASSERT_TRUE(waitUntil([&] { return !refused.downloading(); }));
    EXPECT_FALSE(refused.error().isEmpty());

    struct RefusingOpener final : platform::FileOpener {
        bool openPath(const QString &) override { return false; }
    } refusing;
    // Hides the fixture's services, so that this dialog reaches the opener that returns false. The
    // download itself succeeds and the failure comes from the last step.
    auto services = std::make_shared<ShellUpdateServices>(store, package, refusing);
    UpdateDialogState unopened(offerOf(QStringLiteral("2.3"), 0, false, installerUrl()), services);
    unopened.download();
    ASSERT_TRUE(waitUntil([&] { return !unopened.downloading(); }));
    EXPECT_EQ(unopened.error(), QStringLiteral("دریافت یا بازکردن نصب‌کننده ناموفق بود"));
}

} // namespace
} // namespace tessaro::testing
