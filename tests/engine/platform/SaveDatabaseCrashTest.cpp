// A writer process killed with SIGKILL in the middle of its writes loses none that had returned.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SaveDatabase.h"
#include "tests/common/TempDir.h"

using engine::SaveDatabase;
using TempFolder = testing_support::TempDir;

namespace {

using Table = SaveDatabase::Table;

std::string KeyOf(std::int32_t i) {
    return "Ammo?tag=" + std::to_string(i);
}

// The child writes key i = i, the pref "LAST" = i and the list "Recent" = {i, i+1}, and reports i on
// the pipe after the three writes returned. Small checkpoint settings keep background checkpoints
// running while it is killed.
[[noreturn]] void RunWriter(const std::filesystem::path& folder, int reportFd) {
    engine::Log::SetStderr(false);
    SaveDatabase::Options options;
    options.checkpointEveryWrites = 32;
    options.checkpointIntervalMs = 5;
    SaveDatabase db(folder, options);
    for (std::int32_t i = 0; i < 100000000; ++i) {
        db.SetInt(Table::Save, KeyOf(i), i);
        db.SetInt(Table::Prefs, "LAST", i);
        db.SetIntList(Table::Save, "Recent", {i, i + 1});
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
            _exit(3);
        }
    }
    _exit(0);
}

bool ReadReport(int fd, std::int32_t& value) {
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&value);
    while (got < sizeof value) {
        const ssize_t n = read(fd, bytes + got, sizeof value - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

TEST(SaveDatabaseCrash, SigkillMidRunKeepsEveryReportedWrite) {
    TempFolder folder;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        RunWriter(folder.path(), fds[1]);
    }
    close(fds[1]);

    std::vector<std::int32_t> reported;
    std::int32_t value = 0;
    while (reported.size() < 3000 && ReadReport(fds[0], value)) {
        reported.push_back(value);
    }
    ASSERT_EQ(reported.size(), 3000u) << "the writer stopped early";
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (ReadReport(fds[0], value)) {
        reported.push_back(value);  // reports in flight when it died
    }
    close(fds[0]);

    SaveDatabase db(folder.path());
    ASSERT_EQ(db.movedAsidePath(), std::nullopt) << "a killed writer leaves a healthy database";
    for (std::size_t n = 0; n < reported.size(); ++n) {
        ASSERT_EQ(reported[n], static_cast<std::int32_t>(n));
        ASSERT_EQ(db.GetInt(Table::Save, KeyOf(reported[n]), -1), reported[n])
            << "lost key " << KeyOf(reported[n]);
    }
    const std::int32_t last = reported.back();
    const int stored = db.GetInt(Table::Prefs, "LAST", -1);
    EXPECT_GE(stored, last);
    EXPECT_LE(stored, last + 1) << "at most the write in progress may have landed after the last report";
    const std::vector<int> recent = db.GetIntList(Table::Save, "Recent", {});
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_GE(recent[0], last);
    EXPECT_EQ(recent[1], recent[0] + 1);
}

}  // namespace
