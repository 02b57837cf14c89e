/*
 * Runs tables of addresses through three resolver functions: the general one, one for cast
 * pictures and one for web addresses. Every table test passes its own base address, so the
 * expected texts don't depend on the configured site; the last test leaves the base out and
 * compares with that site instead. Blank and absent input both come out as an empty string.
 */
#include "core/models/catalog/media_url_resolver.h"

#include "unit/mappers/mapper_test_support.h"

using mapper_test::none;
using tessaro::MediaUrlResolver;

namespace {

// Has no slash at its end, so the row for "wp-content/b.jpg" also shows that a missing slash is
// put in when the two are joined.
const QString kBase = QStringLiteral("https://site.test");

// The input is optional so that a row can tell an absent address from an empty one.
struct UrlCase {
    std::optional<QString> input;
    QString expected;
};

TEST(MediaUrlResolver, ResolvesSitePathsAndDevelopmentHosts)
{
    // The two rows with an address inside a query differ just in the inner port. With 8001 twice
    // the inner address stays; with 8001 and then 8002 both are replaced, so the two ports count
    // as separate patterns.
    const std::vector<UrlCase> cases = {
        {none, ""},
        {"", ""},
        {" \u00A0 ", ""},
        {" /wp-content/uploads/a.jpg ", "https://site.test/wp-content/uploads/a.jpg"},
        {"wp-content/b.jpg", "https://site.test/wp-content/b.jpg"},
        {"/media/x.jpg", "/media/x.jpg"}, // only the upload folder is a site path
        {"http://127.0.0.1:8001/wp-content/c.jpg", "https://site.test/wp-content/c.jpg"},
        {"https://127.0.0.1:8002/c.jpg", "https://site.test/c.jpg"},
        {"HTTP://LocalHost:8001/c.jpg", "https://site.test/c.jpg"},
        {"http://192.168.1.5:8002/wp-content/c.jpg", "https://site.test/wp-content/c.jpg"},
        {"http://10.20.30.40:8001/c.jpg", "https://site.test/c.jpg"},
        // Each pattern replaces its first match only, wherever it stands.
        {"http://10.0.0.9:8001/p?u=http://10.0.0.9:8001/q", "https://site.test/p?u=http://10.0.0.9:8001/q"},
        {"http://10.0.0.9:8001/p?u=http://10.0.0.9:8002/q", "https://site.test/p?u=https://site.test/q"},
        {"see http://127.0.0.1:8001/a", "see https://site.test/a"},
        {"\u00A0http://127.0.0.1:8001\uFEFF", "https://site.test"}, // trimmed first, the port ends the text
        // Other hosts and ports pass unchanged.
        {"http://172.16.0.1:8001/c.jpg", "http://172.16.0.1:8001/c.jpg"},
        {"http://127.0.0.1:8000/c.jpg", "http://127.0.0.1:8000/c.jpg"},
        {"http://127.0.0.1:80012/c.jpg", "http://127.0.0.1:80012/c.jpg"},
        {"http://127.0.0.1:８００１/c.jpg", "http://127.0.0.1:８００１/c.jpg"}, // ASCII digits only
        {"https://cdn.test:8001/c.jpg", "https://cdn.test:8001/c.jpg"},
        {"https://img.test/d.jpg", "https://img.test/d.jpg"},
        {"file:///etc/passwd", "file:///etc/passwd"},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(MediaUrlResolver::resolve(input, kBase), expected) << ::testing::PrintToString(input);
}

TEST(MediaUrlResolver, CastImagesUnwrapImageProxies)
{
    // The src value is decoded before it is judged: "+/wp-content/a.jpg+" turns into a path
    // between two spaces, is trimmed and then gets the base. Where the proxy stays, a repeated key
    // keeps its first place and its last value, so w=200&h=1+2&w=300 becomes w=300&h=1+2.
    // Rewriting also lowercases the host and encodes a space in the path.
    const std::vector<UrlCase> cases = {
        {"https://img.test/resize?src=https%3A%2F%2Fcdn.test%2Fa%20b.jpg&w=200", "https://cdn.test/a b.jpg"},
        {"https://img.test/resize?w=1&src=+/wp-content/a.jpg+", "https://site.test/wp-content/a.jpg"},
        // A bare file name is no picture address: the proxy stays, its query written again.
        {"https://img.test/resize?src=a.jpg&w=200&h=1+2&w=300", "https://img.test/resize?src=a.jpg&w=300&h=1+2"},
        {"https://img.test/r?q=%D8%A7&flag", "https://img.test/r?q=%D8%A7&flag"},
        {"/wp-content/uploads/p.jpg", "https://site.test/wp-content/uploads/p.jpg"},
        {"https://IMG.test/a b.jpg", "https://img.test/a%20b.jpg"},
        {"https://img.test/r?src=%zz", "https://img.test/r?src=%zz"}, // no URI: returned as resolved
        {"  ", ""},
        {none, ""},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(MediaUrlResolver::resolveCastImage(input, kBase), expected) << ::testing::PrintToString(input);
}

TEST(MediaUrlResolver, WebUrlsAreHttpAddressesOnly)
{
    // Relative addresses are resolved against the base: "x.mp4" gets the whole site, while
    // "//cdn.test/t.mp4" takes just its https scheme. Development hosts are swapped for the site
    // as in the general function. Other schemes and an address without a host give an empty
    // string, not an exception.
    const std::vector<UrlCase> cases = {
        {"https://cdn.test/t.mp4", "https://cdn.test/t.mp4"},
        {"x.mp4", "https://site.test/x.mp4"},
        {"/wp-content/t.mp4", "https://site.test/wp-content/t.mp4"},
        {"//cdn.test/t.mp4", "https://cdn.test/t.mp4"},
        {"http://127.0.0.1:8001/t.mp4", "https://site.test/t.mp4"},
        {"ftp://files.test/t.mp4", ""},
        {"file:///home/user/t.mp4", ""},
        {"javascript:alert(1)", ""},
        {"smb://share/t.mp4", ""},
        {"http:///t.mp4", ""}, // no host
        {"", ""},
        {none, ""},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(MediaUrlResolver::resolveWebUrl(input, kBase), expected) << ::testing::PrintToString(input);
}

TEST(MediaUrlResolver, WithoutBaseUsesTheConfiguredSite)
{
    // The expected text is built from AppConfig::baseUrl(), so the check holds whichever site is
    // configured.
    EXPECT_EQ(MediaUrlResolver::resolve(QStringLiteral("/wp-content/a.jpg")), mapper_test::site("/wp-content/a.jpg"));
}

} // namespace
