// What the tests with a window read: GoogleTest and the views' headers. Not QtTest: it reads
// QT_TESTCASE_BUILDDIR, which every test defines to a folder of its own.
#include "quick.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
