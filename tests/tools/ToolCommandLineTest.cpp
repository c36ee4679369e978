// The content tools' command lines, run as a maintainer runs them: help is help, a mistyped option is
// refused, and neither writes anything (least of all a file named after the option).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/common/TempDir.h"

namespace {

// The exit code starts at -1, which matches neither the 0 nor the 2 the tests expect.
struct ToolRun {
    int code = -1;
    std::string out, err;
};

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Runs `command` with the arguments `args` in the empty folder `dir`.
ToolRun RunIn(const testing_support::TempDir& dir, const std::string& command, const std::string& args) {
    // The folder is quoted but the command and arguments are not, so the shell splits "a b c" into
    // three names and "sh script" into a program and its argument. Input comes from /dev/null, so
    // a tool that reads it gets end of file and does not wait.
    const std::string line =
        "cd '" + dir.path().string() + "' && " + command + " " + args + " >.out 2>.err </dev/null";
    ToolRun r;
    const int status = std::system(line.c_str());
    // WEXITSTATUS has a meaning only after a normal exit; any other end is reported as -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(dir / ".out");
    r.err = Slurp(dir / ".err");
    // Both capture files lie in the tested folder and must go before IsEmpty looks at it.
    std::filesystem::remove(dir / ".out");
    std::filesystem::remove(dir / ".err");
    return r;
}

bool IsEmpty(const testing_support::TempDir& dir) {
    // A default-made directory_iterator is the end iterator, so the two are equal only when the
    // folder has no entries, hidden ones included.
    return std::filesystem::directory_iterator(dir.path()) == std::filesystem::directory_iterator();
}

const std::string kTools[] = {
    BRAKVALE_CITYGEN_EXE,
    BRAKVALE_CITYNAV_EXE,
    std::string("sh ") + BRAKVALE_SOURCE_DIR + "/tools/render_pictures.sh",
};

}  // namespace

TEST(ToolCommandLine, HelpIsUsageOnStandardOutputAndWritesNothing) {
    for (const std::string& tool : kTools) {
        for (const char* flag : {"--help", "-h"}) {
            SCOPED_TRACE(tool + " " + flag);
            // A new folder for each run, so a stray file is blamed on the right tool and flag.
            testing_support::TempDir dir{"brakvale-tool-help"};
            const ToolRun r = RunIn(dir, tool, flag);
            EXPECT_EQ(r.code, 0);
            EXPECT_NE(r.out.find("usage:"), std::string::npos) << r.out;
            EXPECT_TRUE(r.err.empty()) << r.err;
            EXPECT_TRUE(IsEmpty(dir)) << "wrote into the working folder";
        }
    }
}

// Here the usage text must arrive on standard error, whereas the help test wants it on standard
// output with standard error empty.
TEST(ToolCommandLine, UnknownOptionsAndExtraNamesAreRefusedWithExitCodeTwo) {
    for (const std::string& tool : kTools) {
        for (const char* args : {"--halp", "-x", "--output=x.json", "a b c"}) {
            SCOPED_TRACE(tool + " " + args);
            testing_support::TempDir dir{"brakvale-tool-bad"};
            const ToolRun r = RunIn(dir, tool, args);
            EXPECT_EQ(r.code, 2);
            EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
            EXPECT_TRUE(IsEmpty(dir)) << "wrote into the working folder";
        }
    }
}

// The file must appear under its exact name, which shows that the dash was not read as an option.
TEST(ToolCommandLine, ANameAfterTheDoubleDashMayStartWithADash) {
    testing_support::TempDir dir{"brakvale-tool-dash"};
    const ToolRun r = RunIn(dir, BRAKVALE_CITYGEN_EXE, "-- -city.json");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "-city.json"));
}
