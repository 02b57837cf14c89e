#ifndef TESSARO_TEST_WITHOUT_CORE
#include "core/debug/failure_trace.h"
#endif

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
#ifndef TESSARO_TEST_WITHOUT_CORE
    // A programming error that a catch block passes on fails the test even inside a task nobody awaits.
    tessaro::setProgrammingErrorHandler([](const QString &place, const QString &error) {
        ADD_FAILURE() << "programming error at " << place.toStdString() << ": " << error.toStdString();
    });
#endif
    return RUN_ALL_TESTS();
}
