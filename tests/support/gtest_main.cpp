#include <gtest/gtest.h>

#ifdef TESSARO_TEST_GUI
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

// Every test runs with a Qt application object, so timers, sockets and coroutines have an event loop.
int main(int argc, char **argv)
{
    TestApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
