// The main of every test program: GoogleTest with the listener that fails a test on an unexpected
// logged error (LoggedErrors.h).

#include <gtest/gtest.h>

#include "tests/common/LoggedErrors.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::InstallLoggedErrorListener();
    return RUN_ALL_TESTS();
}
