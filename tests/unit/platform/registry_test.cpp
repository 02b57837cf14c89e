/*
 * Checks that LinuxPlatform fills a PlatformRegistry with its services in a fixed order, and that
 * a few of them answer as expected once registered. Each test makes its own platform and registry,
 * calls registerInto, and then uses the services through the registry's members.
 */
#include "platform/linux/linux_platform.h"

#include <gtest/gtest.h>

using tessaro::platform::LinuxPlatform;
using tessaro::platform::PlatformRegistry;

namespace {

TEST(LinuxPlatform, RegistersEveryServiceInItsFixedOrder)
{
    LinuxPlatform platform;
    PlatformRegistry registry;
    platform.registerInto(registry);
    // The whole list is compared, so adding, renaming or moving a registration means changing it
    // here too.
    const QStringList expected = {
        QStringLiteral("secure store"),      QStringLiteral("media engine libraries"), QStringLiteral("media engine video output"),
        QStringLiteral("file opener"),       QStringLiteral("package information"),    QStringLiteral("preferences"),
        QStringLiteral("database"),          QStringLiteral("url opener"),             QStringLiteral("video player"),
        QStringLiteral("wake lock"),         QStringLiteral("clipboard"),              QStringLiteral("standard folders")};
    EXPECT_EQ(registry.order(), expected);
    EXPECT_NE(registry.secureStore, nullptr);
    EXPECT_NE(registry.mediaEngine, nullptr);
    EXPECT_NE(registry.videoOutput, nullptr);
    EXPECT_NE(registry.fileOpener, nullptr);
    EXPECT_NE(registry.preferences, nullptr);
    EXPECT_NE(registry.database, nullptr);
    EXPECT_NE(registry.urlOpener, nullptr);
    EXPECT_NE(registry.wakeLock, nullptr);
    EXPECT_NE(registry.clipboard, nullptr);
    EXPECT_NE(registry.standardFolders, nullptr);
    // The video player and the package information are asserted, not just expected, because the
    // lines after them dereference the pointers.
    ASSERT_NE(registry.videoPlayer, nullptr);
    EXPECT_FALSE(registry.videoPlayer->canPlay());
    ASSERT_NE(registry.packageInformation, nullptr);
    EXPECT_EQ(registry.packageInformation->info().version, QStringLiteral("1.0.0"));
    EXPECT_FALSE(registry.packageInformation->info().buildNumber.isEmpty());
}

TEST(LinuxPlatform, WakeLockWithoutAScreenSaverServiceOnlyRemembersTheState)
{
    LinuxPlatform platform;
    PlatformRegistry registry;
    platform.registerInto(registry);
    // The state read back must follow each call, so callers can rely on isEnabled() even where no
    // screen saver service takes the request.
    registry.wakeLock->setEnabled(true);
    EXPECT_TRUE(registry.wakeLock->isEnabled());
    registry.wakeLock->setEnabled(false);
    EXPECT_FALSE(registry.wakeLock->isEnabled());
}

} // namespace
