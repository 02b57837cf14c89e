/*
 * Checks which installer addresses are accepted and how the host they must belong to is derived.
 * Each row pairs a URL with a verdict, and the parameterized test turns that verdict into the
 * exact answer installerUrlRefusal must give: nullopt, or the text of one of two refusal
 * constants. A separate test covers AppConfig::resolveOwnWebHost, which chooses between a built-in
 * and an environment address.
 */
#include "core/config/app_config.h"
#include "core/services/installer_url.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using tessaro::AppConfig;
using tessaro::installerUrlRefusal;
using tessaro::kUpdateAddressInvalid;
using tessaro::kUpdateFileTypeInvalid;

// Two kinds of refusal are kept apart so a row fails when a bad URL is refused for the wrong
// reason. The empty URL has neither a host nor a .dmg name and expects address, so that verdict
// wins when both would apply.
enum class Verdict { accepted, address, fileType };

struct UrlCase {
    const char *name;
    const char *url;
    Verdict verdict;
    // Rows that leave this out are checked against the default host; one row sets it in capitals
    // and one sets it empty, which must refuse even an otherwise good URL.
    const char *ownHost = "tessaro.example";
};

class InstallerUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(InstallerUrl, IsCheckedBeforeAnyRequest)
{
    const UrlCase &c = GetParam();
    const std::optional<QString> refusal = installerUrlRefusal(QString::fromUtf8(c.url), QString::fromUtf8(c.ownHost));
    switch (c.verdict) {
    case Verdict::accepted:
        EXPECT_EQ(refusal, std::nullopt);
        break;
    case Verdict::address:
        EXPECT_EQ(refusal, kUpdateAddressInvalid.toString());
        break;
    case Verdict::fileType:
        EXPECT_EQ(refusal, kUpdateFileTypeInvalid.toString());
        break;
    }
}

// The host is compared whole and without regard to case or port, while the extension is looked for
// in the path alone: in "/download?file=a.dmg" the path is "/download", so the row expects
// fileType.
INSTANTIATE_TEST_SUITE_P(AppUpdateService, InstallerUrl,
    ::testing::Values(
        UrlCase{"own host", "https://tessaro.example/app/Tessaro-2.0.dmg", Verdict::accepted},
        UrlCase{"upper case extension", "https://tessaro.example/app/SETUP.DMG", Verdict::accepted},
        UrlCase{"query and fragment do not count", "https://tessaro.example/a.dmg?channel=beta#top", Verdict::accepted},
        UrlCase{"host and scheme in capitals", "HTTPS://Tessaro.Example/a.dmg", Verdict::accepted},
        UrlCase{"another port of the host", "https://tessaro.example:8443/a.dmg", Verdict::accepted},
        UrlCase{"own host given in capitals", "https://tessaro.example/a.dmg", Verdict::accepted, "Tessaro.Example"},
        UrlCase{"plain http", "http://tessaro.example/a.dmg", Verdict::address},
        UrlCase{"another scheme", "ftp://tessaro.example/a.dmg", Verdict::address},
        UrlCase{"subdomain", "https://www.tessaro.example/a.dmg", Verdict::address},
        UrlCase{"host that only starts with ours", "https://tessaro.example.evil.test/a.dmg", Verdict::address},
        UrlCase{"our host in the path", "https://evil.test/tessaro.example/a.dmg", Verdict::address},
        UrlCase{"trailing dot", "https://tessaro.example./a.dmg", Verdict::address},
        UrlCase{"no scheme or host", "/app/a.dmg", Verdict::address},
        UrlCase{"empty", "", Verdict::address},
        UrlCase{"does not parse", "https://tessaro.example:port/a.dmg", Verdict::address},
        UrlCase{"no own host set", "https://tessaro.example/a.dmg", Verdict::address, ""},
        UrlCase{"another extension", "https://tessaro.example/a.dmg.zip", Verdict::fileType},
        UrlCase{"extension only in the query", "https://tessaro.example/download?file=a.dmg", Verdict::fileType},
        UrlCase{"a folder", "https://tessaro.example/a.dmg/", Verdict::fileType},
        UrlCase{"no path", "https://tessaro.example", Verdict::fileType}),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores here and needs unique names, so
        // "own host" becomes "own_host". Two row names that differ only in punctuation would
        // collide.
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

struct HostCase {
    const char *builtIn;
    const char *environment;
    bool overridesAllowed;
    const char *expected;
};

// The own host follows the address the build talks to, so a development build pointed at a local
// service accepts installers from there and a release build only from the service.
TEST(OwnWebHost, IsTheHostOfTheServiceAddress)
{
    // The expected host is in lower case and has no port. The last two rows differ in the flag:
    // without permission to override, the environment address is ignored.
    const HostCase cases[] = {
        {"https://Tessaro.Example", "", true, "tessaro.example"},
        {"https://tessaro.example/", "http://127.0.0.1:8123/", true, "127.0.0.1"},
        {"https://tessaro.example", "http://127.0.0.1:8123", false, "tessaro.example"},
    };
    for (const HostCase &c : cases) {
        EXPECT_EQ(AppConfig::resolveOwnWebHost(QString::fromUtf8(c.builtIn), QString::fromUtf8(c.environment),
                                               c.overridesAllowed),
                  QString::fromUtf8(c.expected))
            << c.builtIn << " / " << c.environment;
    }
}

} // namespace
