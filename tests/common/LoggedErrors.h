#pragma once
// Every test fails when the runtime logs an error it did not announce. A GoogleTest listener
// (installed by the tests' main, TestMain.cpp) watches the engine's log; a test that provokes an error
// on purpose declares it for a scope:
//
//   ExpectLoggedError expected("has no model template");
//   equip.SetWeapon(99);
//
// An error line containing the text is then expected (any number of them); at the end of the scope
// the test fails when none arrived, so the declaration cannot outlive the fault it documents.

#include <string>

#include <gtest/gtest.h>

namespace testing_support {

class ExpectLoggedError {
  public:
    explicit ExpectLoggedError(std::string part);
    ~ExpectLoggedError();
    ExpectLoggedError(const ExpectLoggedError&) = delete;
    ExpectLoggedError& operator=(const ExpectLoggedError&) = delete;

    /// Error lines that matched so far.
    int matched() const { return matched_; }

  private:
    friend class LoggedErrorListener;
    std::string part_;
    int matched_ = 0;
};

/// Collects the error lines logged while a test runs and fails the test on those no live
/// ExpectLoggedError claims. Errors logged outside any test (suite set-up) fail the program.
class LoggedErrorListener : public ::testing::EmptyTestEventListener {
  public:
    /// The log sink lives from the program's start to its end (not to the listener's destruction,
    /// which comes after the log's own statics are gone).
    void OnTestProgramStart(const ::testing::UnitTest& unit) override;
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override;
    void OnTestStart(const ::testing::TestInfo& info) override;
    void OnTestEnd(const ::testing::TestInfo& info) override;
    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override;

  private:
    void ReportUnexpected(const char* where);
};

/// Adds the listener to GoogleTest's listeners (they own it). Call once, after InitGoogleTest.
void InstallLoggedErrorListener();

}  // namespace testing_support
