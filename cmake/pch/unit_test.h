// What the tests without a window read: GoogleTest and the core's headers.
#include "core.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
