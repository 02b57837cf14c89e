// Links handed to other programs, and the colour tone of a link.

#include "core/models/catalog/dubbing.h"
#include "core/services/downloads/external_download_service.h"
#include "support/await_task.h"
#include "support/fakes/fake_platform.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(ExternalDownloads, NormalisesLinks)
{
    // The rows fix three repairs: outer blanks and a leading byte order mark are dropped, and a
    // link starting with two slashes gets https. The case of scheme and path is kept. Other
    // schemes, relative paths, a missing host and a blank inside the host give no link.
    const std::vector<std::pair<const char *, std::optional<QString>>> rows{
        {"  https://cdn.example/a.mp4\t", QStringLiteral("https://cdn.example/a.mp4")},
        {"//cdn.example/a.mp4", QStringLiteral("https://cdn.example/a.mp4")},
        {"HTTP://cdn.example/A.mp4", QStringLiteral("HTTP://cdn.example/A.mp4")},
        {"\xEF\xBB\xBFhttps://cdn.example/a", QStringLiteral("https://cdn.example/a")},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"/relative/a.mp4", std::nullopt},
        {"ftp://cdn.example/a.mp4", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"http:foo", std::nullopt},
        {"https://exa mple.com/a", std::nullopt},
    };
    for (const auto &[text, link] : rows)
        EXPECT_EQ(ExternalDownloadService::normalizeUrl(QString::fromUtf8(text)), link) << text;
}

TEST(ExternalDownloads, CopiesAndOpensEachLinkOnce)
{
    fakes::RecordingUrlOpener opener;
    fakes::InMemoryClipboard clipboard;
    clipboard.content = QStringLiteral("before");
    ExternalDownloadService service(&opener, &clipboard);
    // Neither entry is a usable link, so the clipboard must keep its old text instead of being
    // emptied.
    service.copyLinks({QStringLiteral("ftp://x"), QString()});
    EXPECT_EQ(clipboard.content, QStringLiteral("before"));
    // Four entries hold three different links: the first comes twice, and the second needs its
    // scheme added. Copying and opening must both end up with three, in first-seen order.
    const QStringList links{QStringLiteral("https://a.example/1"), QStringLiteral("//b.example/2"),
                            QStringLiteral("https://a.example/1"), QStringLiteral("https://c.example/3")};
    service.copyLinks(links);
    EXPECT_EQ(clipboard.content, QStringLiteral("https://a.example/1\nhttps://b.example/2\nhttps://c.example/3"));

    QElapsedTimer clock;
    clock.start();
    testing::awaitTask(service.openInBrowser(links));
    // The lower bound shows that the links are opened with pauses between them, not all in one
    // burst.
    EXPECT_GE(clock.elapsed(), 360);
    ASSERT_EQ(opener.opened.size(), 3);
    EXPECT_EQ(opener.opened.at(1), QUrl(QStringLiteral("https://b.example/2")));

    service.setLocator([] { return std::optional<QString>(QStringLiteral("/opt/manager")); });
    // A manager path is found, yet the handoff reports false. The opener count staying at 3 shows
    // that the links were not sent to the browser in its place.
    EXPECT_FALSE(testing::awaitTask(service.openInExternalManager(links)));
    EXPECT_EQ(opener.opened.size(), 3);
}

// One set of link attributes and the tone they must resolve to.
struct ToneRow {
    const char *color;
    bool dubbed;
    const char *encoder;
    const char *subtitleType;
    const char *version;
    DownloadTone tone;
};

TEST(DownloadTone, FirstRuleThatHoldsWins)
{
    // Several rows satisfy more than one rule, which pins the order. The dubbed flag beats the
    // "Hard" version, dubbing named in the version beats "softsub", and an own encoder also beats
    // "softsub". Matching ignores case and outer blanks, and "tes saro" matches despite the blank
    // inside.
    const std::vector<ToneRow> rows{
        {" Green ", false, "", "", "", DownloadTone::Dubbed},
        {"", true, "", "", "Hard", DownloadTone::Dubbed},
        {"", false, "", "softsub", "نسخه دوبله", DownloadTone::Dubbed},
        {"", false, "", "DUB", "", DownloadTone::Dubbed},
        {"", false, "", "", " NoSubtitle ", DownloadTone::NoSubtitle},
        {"", false, "", "no_subtitle", "", DownloadTone::NoSubtitle},
        {"", false, "", "hard", "", DownloadTone::HardSubtitle},
        {"", false, "Zelvano Team", "softsub", "BluRay", DownloadTone::OwnEncode},
        {"", false, "tes saro", "", "", DownloadTone::OwnEncode},
        {"default", false, "PSA", "softsub", "WEB-DL", DownloadTone::Plain},
    };
    for (const ToneRow &row : rows) {
        EXPECT_EQ(resolveDownloadTone(QString::fromUtf8(row.color), row.dubbed, QString::fromUtf8(row.encoder),
                                      QString::fromUtf8(row.subtitleType), QString::fromUtf8(row.version)),
                  row.tone)
            << row.color << "|" << row.encoder << "|" << row.subtitleType << "|" << row.version;
    }
}

} // namespace
} // namespace tessaro
