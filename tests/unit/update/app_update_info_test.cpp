/*
 * Pins down how an update reply is read when keys are missing, null or of another JSON kind. Each
 * row pairs a reply with the four fields expected from it; the test parses the text, hands it to
 * AppUpdateInfo::fromJson and compares. What cannot be used ends as an empty string, 0 or false
 * instead of an exception.
 */
#include "core/models/app_update_info.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using tessaro::AppUpdateInfo;
using tessaro::json::Json;

struct InfoCase {
    const char *name;
    const char *reply;
    // The name comes from version_name, then a positive version_code, then version. Text counts as
    // a code when it is a whole number once trimmed, so " 42 " gives 42 and "42.9" gives nothing,
    // while the JSON number 42.9 is cut to 42. An empty version_name is a value and is kept.
    const char *versionName;
    // download_url goes before update_url. Null counts as absent and passes on to the second key,
    // but an empty string ends the search, so "" beside "u" gives no address.
    const char *downloadUrl;
    // Taken from file_size_mb, then size. Numeric text is accepted with blanks around it; flags,
    // words and infinity give 0.
    double sizeMb;
    // Set when either mandatory or force is the JSON value true; 1 and "true" do not count.
    bool mandatory;
};

class UpdateInfoFromJson : public ::testing::TestWithParam<InfoCase> {};

TEST_P(UpdateInfoFromJson, ReadsTheReplyLeniently)
{
    const InfoCase &c = GetParam();
    // The rows must be well-formed JSON, since the leniency under test lies in fromJson and not in
    // the parser.
    const AppUpdateInfo info = AppUpdateInfo::fromJson(Json::parse(c.reply));
    EXPECT_EQ(info.versionName, QString::fromUtf8(c.versionName));
    EXPECT_EQ(info.downloadUrl, QString::fromUtf8(c.downloadUrl));
    EXPECT_DOUBLE_EQ(info.sizeMb, c.sizeMb);
    EXPECT_EQ(info.mandatory, c.mandatory);
}

INSTANTIATE_TEST_SUITE_P(AppUpdateInfo, UpdateInfoFromJson,
    ::testing::Values(
        InfoCase{"nothing", R"({})", "", "", 0, false},
        InfoCase{"not an object", R"([1, 2])", "", "", 0, false},
        InfoCase{"download url first", R"({"download_url": "https://a/x.dmg", "update_url": "https://b/y.dmg"})",
                 "", "https://a/x.dmg", 0, false},
        InfoCase{"update url without download url", R"({"update_url": "https://b/y.dmg"})", "", "https://b/y.dmg", 0, false},
        InfoCase{"null download url is absent", R"({"download_url": null, "update_url": "u"})", "", "u", 0, false},
        InfoCase{"empty download url ends the chain", R"({"download_url": "", "update_url": "u"})", "", "", 0, false},
        InfoCase{"url of another kind as text", R"({"download_url": 12.0})", "", "12.0", 0, false},
        InfoCase{"code names the version", R"({"version_code": 42})", "42", "", 0, false},
        InfoCase{"code as text", R"({"version_code": " 42 "})", "42", "", 0, false},
        InfoCase{"code as real truncated", R"({"version_code": 42.9})", "42", "", 0, false},
        InfoCase{"code text with a fraction is no code", R"({"version_code": "42.9"})", "", "", 0, false},
        InfoCase{"code flag is no code", R"({"version_code": true})", "", "", 0, false},
        InfoCase{"code zero gives no name", R"({"version_code": 0})", "", "", 0, false},
        InfoCase{"negative code gives no name", R"({"version_code": "-3"})", "", "", 0, false},
        InfoCase{"version when no code", R"({"version_code": null, "version": 7})", "7", "", 0, false},
        InfoCase{"empty name kept beside a code", R"({"version_name": "", "version_code": 42})", "", "", 0, false},
        InfoCase{"null name falls back to the code", R"({"version_name": null, "version_code": 5})", "5", "", 0, false},
        InfoCase{"name of another kind as text", R"({"version_name": 2.5})", "2.5", "", 0, false},
        InfoCase{"size as text", R"({"file_size_mb": "85.5"})", "", "", 85.5, false},
        InfoCase{"size text with blanks", R"({"file_size_mb": " 12.5 "})", "", "", 12.5, false},
        InfoCase{"size text not a number", R"({"file_size_mb": "big"})", "", "", 0, false},
        InfoCase{"size text infinite", R"({"file_size_mb": "inf"})", "", "", 0, false},
        InfoCase{"size integer", R"({"file_size_mb": 85})", "", "", 85, false},
        InfoCase{"size from the second key", R"({"file_size_mb": null, "size": 84.6})", "", "", 84.6, false},
        InfoCase{"size flag", R"({"size": true})", "", "", 0, false},
        InfoCase{"force makes it mandatory", R"({"mandatory": false, "force": true})", "", "", 0, true},
        InfoCase{"mandatory alone", R"({"mandatory": true, "force": false})", "", "", 0, true},
        InfoCase{"mandatory one is not true", R"({"mandatory": 1})", "", "", 0, false},
        InfoCase{"mandatory text is not true", R"({"mandatory": "true", "force": "true"})", "", "", 0, false},
        InfoCase{"a whole reply", R"({"update_available": true, "version_name": "2.3.0", "version_code": 230,
                   "download_url": "https://tessaro.example/Tessaro-2.3.0.dmg", "file_size_mb": 84.6, "mandatory": false})",
                 "2.3.0", "https://tessaro.example/Tessaro-2.3.0.dmg", 84.6, false}),
    [](const auto &info) {
        // GoogleTest takes just letters, digits and underscores in a test name, so "code as text"
        // becomes code_as_text. Row names must still differ after the replacement.
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
