/*
 * Sorts every Error-level log line as it arrives: either a live declaration whose text it contains
 * counts it, or it waits in a shared queue. The listener's test and suite events empty that queue
 * and turn each waiting line into a test failure. Declarations, sink and listener meet only in one
 * State, whose mutex guards the lists and counts.
 */
#include "tests/common/LoggedErrors.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {
namespace {

struct State {
    std::mutex mutex;
    std::vector<ExpectLoggedError*> expected;  // innermost last
    std::vector<std::string> unexpected;
    int listeners = 0;  // listeners between their program start and end
    int sink = 0;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

ExpectLoggedError::ExpectLoggedError(std::string part) : part_(std::move(part)) {
    std::lock_guard lock(Shared().mutex);
    Shared().expected.push_back(this);
}

ExpectLoggedError::~ExpectLoggedError() {
    {
        std::lock_guard lock(Shared().mutex);
        auto& list = Shared().expected;
        // Removal is by address, so a declaration can leave from any position in the list. After
        // this the sink can no longer reach the object, and matched_ is read below without the
        // lock.
        std::erase(list, this);
    }
    if (matched_ == 0) {
        ADD_FAILURE() << "an error containing \"" << part_
                      << "\" was expected in the log, but none was logged";
    }
}

void LoggedErrorListener::OnTestProgramStart(const ::testing::UnitTest&) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (s.listeners++ > 0) {
        return;  // one sink serves every listener
    }
    s.sink = engine::Log::AddSink([](engine::Log::Level level, std::string_view text) {
        if (level != engine::Log::Level::Error) {
            return;
        }
        State& state = Shared();
        std::lock_guard guard(state.mutex);
        // Searches from the newest declaration and stops at the first match, so a line counts
        // once. With "model" declared outside and "no model template" inside, "has no model
        // template" raises only the inner count.
        for (auto it = state.expected.rbegin(); it != state.expected.rend(); ++it) {
            if (text.find((*it)->part_) != std::string_view::npos) {
                ++(*it)->matched_;
                return;
            }
        }
        state.unexpected.emplace_back(text);
    });
}

void LoggedErrorListener::OnTestProgramEnd(const ::testing::UnitTest&) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (--s.listeners == 0) {
        engine::Log::RemoveSink(s.sink);
    }
}

void LoggedErrorListener::ReportUnexpected(const char* where) {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(Shared().mutex);
        // The swap empties the queue, so each line is reported once, and the failures are raised
        // after the lock is released.
        lines.swap(Shared().unexpected);
    }
    for (const std::string& line : lines) {
        ADD_FAILURE() << "unexpected error logged " << where << ": " << line
                      << "\n(declare it with testing_support::ExpectLoggedError when the test provokes it)";
    }
}

void LoggedErrorListener::OnTestStart(const ::testing::TestInfo&) {
    ReportUnexpected("before this test (outside any test)");
}

void LoggedErrorListener::OnTestEnd(const ::testing::TestInfo&) {
    ReportUnexpected("during this test");
}

void LoggedErrorListener::OnTestSuiteEnd(const ::testing::TestSuite&) {
    ReportUnexpected("while the test suite was set up or torn down");
}

void InstallLoggedErrorListener() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LoggedErrorListener);
}

}  // namespace testing_support
