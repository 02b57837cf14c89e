/*
 * Runs the update check and the opening of an installer against a fake HTTP service, with fakes
 * for storage, package information and the file opener. A test scripts a reply, check() builds a
 * new AppUpdateService and waits for its result through finish(), and the outcome is an offer or
 * nullopt. The requests recorded by the fake show what was sent. Failures of the check end as
 * nullopt, whereas a refusal by the opener is thrown.
 */
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/api/message_error.h"
#include "core/services/app_update_service.h"
#include "support/fakes/fake_platform.h"
#include "update_test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>

namespace tessaro::testing {
namespace {

// A retry unit of 10 ms keeps the failing cases quick, since their retries wait in multiples of
// it.
ApiClientTiming quickTiming()
{
    ApiClientTiming timing;
    timing.connectTimeoutMs = 2000;
    timing.receiveTimeoutMs = 2000;
    timing.retryWaitUnitMs = 10;
    return timing;
}

// Stands for a platform that cannot describe the package: the exception starts inside the check
// and must not leave it.
class ThrowingPackageInformation final : public platform::PackageInformation {
public:
    [[nodiscard]] platform::PackageInfo info() const override { throw std::runtime_error("no bundle"); }
};

class CheckUpdateTest : public ::testing::Test {
protected:
    // The service is a local, so finish() has to wait here, before it goes out of scope.
    std::optional<AppUpdateInfo> check(platform::PackageInformation &package)
    {
        AppUpdateService service(api, package, opener, QStringLiteral("tessaro.example"));
        return finish(service.checkUpdate());
    }
    std::optional<AppUpdateInfo> check() { return check(package); }

    // The body is pasted into the rule unquoted, so it must be valid JSON in itself; an object or
    // an array both work.
    void answer(int status, const char *body)
    {
        const std::string rule = R"({"path": "/wp-json/site/v1/route/appUpdate", "action": "respond", "status": )"
            + std::to_string(status) + R"(, "body": )" + body + "}";
        service.addRules(rule.c_str());
    }

    // Members are initialised in this order: api needs the service's address and auth, and auth
    // needs store.
    FakeService service;
    fakes::InMemorySecureStore store;
    AuthStorage auth{store};
    ApiClient api{auth, service.baseUrl(), quickTiming()};
    fakes::FixedPackageInformation package;
    fakes::RecordingFileOpener opener;
};

struct ReplyCase {
    const char *name;
    int status;
    const char *body;
    const char *offeredUrl; // nullptr: no update
};

// The fixture already derives from testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CheckUpdateReply : public CheckUpdateTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(CheckUpdateReply, OffersAnUpdateOnlyWhenTheServiceSaysSo)
{
    const ReplyCase &c = GetParam();
    answer(c.status, c.body);
    const std::optional<AppUpdateInfo> offer = check();
    if (!c.offeredUrl) {
        EXPECT_EQ(offer, std::nullopt);
        return;
    }
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->downloadUrl, QString::fromUtf8(c.offeredUrl));
}

// An offer needs a success status, an object as the reply, update_available as the JSON value true
// and a non-empty address. Each refusing row breaks one of these and keeps the others, as the 503
// row does with an otherwise good body.
INSTANTIATE_TEST_SUITE_P(AppUpdateService, CheckUpdateReply,
    ::testing::Values(
        ReplyCase{"available", 200, R"({"update_available": true, "download_url": "https://tessaro.example/a.dmg"})",
                  "https://tessaro.example/a.dmg"},
        ReplyCase{"available under the second key", 200, R"({"update_available": true, "update_url": "https://u/b.dmg"})",
                  "https://u/b.dmg"},
        ReplyCase{"available without a url", 200, R"({"update_available": true, "download_url": ""})", nullptr},
        ReplyCase{"available given as text", 200, R"({"update_available": "true", "download_url": "https://t/a.dmg"})",
                  nullptr},
        ReplyCase{"available given as one", 200, R"({"update_available": 1, "download_url": "https://t/a.dmg"})", nullptr},
        ReplyCase{"not available", 200, R"({"update_available": false, "download_url": "https://t/a.dmg"})", nullptr},
        ReplyCase{"not an object", 200, R"([{"update_available": true, "download_url": "https://t/a.dmg"}])", nullptr},
        ReplyCase{"error status", 503, R"({"update_available": true, "download_url": "https://t/a.dmg"})", nullptr}),
    [](const auto &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(CheckUpdateTest, SendsTheBuildNumberAndThePlatform)
{
    const struct {
        const char *buildNumber;
        // The build number is sent when the trimmed text is a whole number, so " 12 " becomes 12;
        // 1.2, words and an empty text are sent as 0.
        const char *sent;
    } cases[] = {{"7", "7"}, {" 12 ", "12"}, {"1.2", "0"}, {"build 3", "0"}, {"", "0"}};
    for (const auto &c : cases) {
        package.value.buildNumber = QString::fromUtf8(c.buildNumber);
        // No reply is scripted, so there is no offer; what counts here is the recorded request.
        EXPECT_EQ(check(), std::nullopt);
        const std::vector<fake::Json> sent = service.requests(QStringLiteral("/site/v1/route/appUpdate"));
        ASSERT_FALSE(sent.empty());
        // The fake keeps the requests of earlier rounds, so the last one belongs to this case.
        const fake::Json &query = sent.back()["query"];
        EXPECT_EQ(query["version_code"], c.sent) << "build number \"" << c.buildNumber << '"';
        EXPECT_EQ(query["platform"], "mac");
        EXPECT_EQ(sent.back()["headers"].value("Authorization", ""), "") << "not a session path";
    }
}

TEST_F(CheckUpdateTest, AnyFailureMeansNoUpdate)
{
    // body_text sends the text as it stands, where body would have to be valid JSON. That makes a
    // reply cut off in the middle possible.
    service.addRules(R"({"path": "/wp-json/site/v1/route/appUpdate", "action": "respond",
                         "body_text": "{\"update_available\": tru"})");
    EXPECT_EQ(check(), std::nullopt) << "a broken reply";

    ThrowingPackageInformation broken;
    EXPECT_EQ(check(broken), std::nullopt) << "no package information";

    // Nothing listens on the port, so the client fails to connect. This needs a client of its own,
    // because the fixture's has the fake's address.
    ApiClient unreachable{auth, QStringLiteral("http://127.0.0.1:%1").arg(unusedPort()), quickTiming()};
    AppUpdateService offline(unreachable, package, opener, QStringLiteral("tessaro.example"));
    EXPECT_EQ(finish(offline.checkUpdate()), std::nullopt) << "no connection";
}

TEST_F(CheckUpdateTest, OpeningTheInstallerReportsTheOpener)
{
    AppUpdateService update(api, package, opener, QStringLiteral("tessaro.example"));
    update.openInstaller(QStringLiteral("/downloads/tessaro_update_1.dmg"));
    EXPECT_EQ(opener.opened, QStringList{QStringLiteral("/downloads/tessaro_update_1.dmg")});

    struct RefusingOpener final : platform::FileOpener {
        bool openPath(const QString &) override { return false; }
    } refusing;
    AppUpdateService refused(api, package, refusing, QStringLiteral("tessaro.example"));
    // The opener merely returns false; openInstaller turns that into an exception the caller can
    // show.
    EXPECT_THROW(refused.openInstaller(QStringLiteral("/nowhere.dmg")), MessageError);
}

} // namespace
} // namespace tessaro::testing
