#include "platform/linux/desktop_openers.h"

#include <gtest/gtest.h>

using tessaro::platform::DesktopUrlOpener;

namespace {

// Only web links reach the browser; the rest is refused before anything is launched.
TEST(DesktopUrlOpener, RefusesEverythingButWebLinks)
{
    const char *refused[] = {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,x", "ftp://host/file",
                             "/relative/path",     "http://",             "smb://host/share", "mailto:a@b.c"};
    DesktopUrlOpener opener;
    for (const char *url : refused)
        EXPECT_FALSE(opener.openUrl(QUrl(QString::fromLatin1(url)))) << url;
}

} // namespace
