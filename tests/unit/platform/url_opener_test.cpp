/*
 * Checks which links DesktopUrlOpener passes on to the desktop and which it refuses.
 * BrowserStandIn registers itself with QDesktopServices and records what arrives, so a test can
 * compare the result of openUrl with what would really have been opened. It has to exist before
 * the opener is used.
 */
#include "platform/linux/desktop_openers.h"

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <utility>

using tessaro::platform::DesktopUrlOpener;

namespace {

// Stands in for the browser: while it lives, Qt hands it every link of its schemes that reaches
// QDesktopServices, so nothing is launched.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its name, "open", which is why the class needs Q_OBJECT and a slot
    // spelled exactly so.
    explicit BrowserStandIn(QStringList schemes)
        : m_schemes(std::move(schemes))
    {
        for (const QString &scheme : std::as_const(m_schemes))
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~BrowserStandIn() override
    {
        // Unregisters before the object is gone, so that Qt does not keep a handler pointing at
        // it.
        for (const QString &scheme : std::as_const(m_schemes))
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }

private:
    QStringList m_schemes;
};

TEST(DesktopUrlOpener, HandsWebLinksToTheDesktopUnchanged)
{
    // Covers a query with a fragment, a port, a scheme and host in capitals, and a user name with
    // an escaped space. QUrl lowers the scheme when parsing, so "HTTPS" still reaches the "https"
    // handler.
    const char *links[] = {"https://example.com/watch?v=1&t=20#comments", "http://127.0.0.1:8080/pay/42",
                           "HTTPS://Example.COM/Path", "https://user@host.example/a%20b"};
    BrowserStandIn browser({QStringLiteral("http"), QStringLiteral("https")});
    DesktopUrlOpener opener;
    for (const char *link : links) {
        const QUrl url(QString::fromLatin1(link));
        EXPECT_TRUE(opener.openUrl(url)) << link;
        // Must stop the test when nothing arrived, since takeLast needs a non-empty list.
        ASSERT_FALSE(browser.opened.isEmpty()) << link;
        EXPECT_EQ(browser.opened.takeLast(), url) << link;
    }
    EXPECT_TRUE(browser.opened.isEmpty());
}

// Only web links reach the browser; the rest is refused before anything is launched.
TEST(DesktopUrlOpener, RefusesEverythingButWebLinks)
{
    const char *refused[] = {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,x", "ftp://host/file",
                             "/relative/path",     "http://",             "https:///path",    "smb://host/share",
                             "mailto:a@b.c"};
    // Every scheme in the list has a handler, so a link that slipped through would be recorded
    // here instead of starting a program.
    BrowserStandIn browser({QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("data"),
                            QStringLiteral("ftp"), QStringLiteral("http"), QStringLiteral("https"),
                            QStringLiteral("smb"), QStringLiteral("mailto")});
    DesktopUrlOpener opener;
    for (const char *url : refused)
        EXPECT_FALSE(opener.openUrl(QUrl(QString::fromLatin1(url)))) << url;
    // The message is built only when the check fails, and then the list has an element for first()
    // to return.
    EXPECT_TRUE(browser.opened.isEmpty()) << browser.opened.first().toString().toStdString();
}

} // namespace

#include "url_opener_test.moc"
