#include "core/utils/web_url.h"

#include <gtest/gtest.h>

namespace {

struct WebUrlCase {
    const char *text;
    bool web;
};

// Every place that lets an address leave the program (browser, media engine, image fetch, downloads)
// asks this one rule.
TEST(WebUrl, OnlyAnAbsoluteHttpOrHttpsAddressWithAHostPasses)
{
    const std::vector<WebUrlCase> cases = {
        {"https://cdn.example/a.mp4", true},
        {"http://127.0.0.1:8080/x?y=1#z", true},
        {"HTTPS://Example.org/", true},
        {"https://example.org", true},
        {"ftp://example.org/a", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"qrc:/x.qml", false},
        {"http:foo", false},
        {"https://", false},
        {"//example.org/a", false},
        {"/relative/path", false},
        {"example.org", false},
        {"", false},
    };
    for (const WebUrlCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(tessaro::isWebUrl(text), c.web) << c.text;
        EXPECT_EQ(tessaro::isWebUrl(QUrl(text)), c.web) << c.text;
    }
}

// The text form parses strictly; a caller that holds a leniently parsed address keeps its repairs.
TEST(WebUrl, TheTextFormRefusesWhatOnlyALenientParseWouldRepair)
{
    const QString spaced = QStringLiteral("https://example.org/a b.mp4");
    EXPECT_FALSE(tessaro::isWebUrl(spaced));
    EXPECT_TRUE(tessaro::isWebUrl(QUrl(spaced)));
}

} // namespace
