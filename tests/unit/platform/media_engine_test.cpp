/*
 * Checks how LibmpvMediaEngine finds and loads libmpv at run time: with a path that does not
 * exist, with a library of another kind, and with the installed one. The path variable has to be
 * set or cleared before load(), whose outcome is then read through loadError() and api().
 */
#include "platform/linux/libmpv_media_engine.h"

#include <gtest/gtest.h>

#include <clocale>

using tessaro::platform::LibmpvMediaEngine;

namespace {

// Sets the path variable for one test, or clears it when given null. The destructor leaves it
// unset, so a path cannot reach the next test.
struct ScopedVariable {
    explicit ScopedVariable(const char *value)
    {
        if (value)
            qputenv(LibmpvMediaEngine::kPathVariable, value);
        else
            qunsetenv(LibmpvMediaEngine::kPathVariable);
    }
    ~ScopedVariable() { qunsetenv(LibmpvMediaEngine::kPathVariable); }
};

TEST(LibmpvMediaEngine, AMissingLibraryNamesTheFileAndTheVariable)
{
    ScopedVariable variable("/nonexistent/libmpv.so.2");
    LibmpvMediaEngine engine;
    EXPECT_FALSE(engine.load());
    const QString error = engine.loadError();
    EXPECT_TRUE(error.contains(QStringLiteral("libmpv"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("/nonexistent/libmpv.so.2"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("LIBMPV_LIBRARY_PATH"))) << error.toStdString();
    // The first outcome stands.
    EXPECT_FALSE(engine.load());
}

TEST(LibmpvMediaEngine, ALibraryWithoutTheFunctionsIsRefused)
{
    // zlib opens as a library but has no mpv functions, so the failure comes from looking them up,
    // and the function table must stay empty.
    ScopedVariable variable("libz.so.1");
    LibmpvMediaEngine engine;
    EXPECT_FALSE(engine.load());
    EXPECT_TRUE(engine.loadError().contains(QStringLiteral("mpv_"))) << engine.loadError().toStdString();
    EXPECT_EQ(engine.api().create, nullptr);
}

TEST(LibmpvMediaEngine, TheInstalledLibraryLoadsAndMakesAPlayer)
{
    ScopedVariable variable(nullptr);
    LibmpvMediaEngine engine;
    ASSERT_TRUE(engine.load()) << engine.loadError().toStdString();
    EXPECT_TRUE(engine.loadError().isEmpty());
    const auto &mpv = engine.api();
    // libmpv refuses to create a player unless the numeric locale is "C".
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *handle = mpv.create();
    ASSERT_NE(handle, nullptr);
    // Null outputs need neither a display nor a sound device. They are chosen before initialize,
    // which sets up the player.
    mpv.setOptionString(handle, "vo", "null");
    mpv.setOptionString(handle, "ao", "null");
    EXPECT_EQ(mpv.initialize(handle), 0);
    mpv.terminateDestroy(handle);
}

} // namespace
