// The listener every test program installs: an error the test did not declare fails the test, a
// declared one does not, and a declaration that nothing matched fails too.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/common/LoggedErrors.h"

namespace {

using testing_support::ExpectLoggedError;
using testing_support::LoggedErrorListener;

/// A second listener driven by hand, so its verdict can be checked inside this test.
class ListenerUnderTest {
  public:
    ListenerUnderTest() { listener_.OnTestProgramStart(*::testing::UnitTest::GetInstance()); }
    ~ListenerUnderTest() { listener_.OnTestProgramEnd(*::testing::UnitTest::GetInstance()); }
    void EndTest() { listener_.OnTestEnd(*::testing::UnitTest::GetInstance()->current_test_info()); }

  private:
    LoggedErrorListener listener_;
};

TEST(LoggedErrors, AnUndeclaredErrorFailsTheTestNamingTheLine) {
    ListenerUnderTest listener;
    engine::Log::Error("the wheel came off");
    EXPECT_NONFATAL_FAILURE(listener.EndTest(),
                            "unexpected error logged during this test: the wheel came off");
}

TEST(LoggedErrors, ADeclaredErrorPassesAndCountsItsLines) {
    ListenerUnderTest listener;
    ExpectLoggedError expected("came off");
    engine::Log::Error("the wheel came off");
    engine::Log::Error("the door came off");
    engine::Log::Warning("a warning is never a failure");
    listener.EndTest();  // reports nothing: a failure here would fail this test
    EXPECT_EQ(expected.matched(), 2);
}

TEST(LoggedErrors, AnotherErrorBesideADeclaredOneStillFails) {
    ListenerUnderTest listener;
    ExpectLoggedError expected("came off");
    engine::Log::Error("the wheel came off");
    engine::Log::Error("the engine caught fire");
    EXPECT_NONFATAL_FAILURE(listener.EndTest(), "the engine caught fire");
}

TEST(LoggedErrors, ADeclarationThatNothingMatchedFails) {
    EXPECT_NONFATAL_FAILURE({ ExpectLoggedError expected("never logged"); },
                            "an error containing \"never logged\" was expected");
}

}  // namespace
