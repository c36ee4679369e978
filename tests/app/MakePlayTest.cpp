// `make play` leaves the data folder to the game, so XDG_DATA_HOME decides as the README says; a
// DATA_DIR given to make still wins.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The line of `make -n play ARGS` that starts the game.
std::string PlayCommand(const std::string& args) {
    const std::string command =
        "make -s -n -C " + std::string(BRAKVALE_SOURCE_DIR) + " play " + args + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) {
        const std::string line = buffer;
        if (line.find("app/desktop/brakvale") != std::string::npos) {
            out = line;
        }
    }
    return out;
}

TEST(MakePlay, LeavesTheDataFolderToXdgDataHomeUnlessDataDirIsGiven) {
    const std::string plain = PlayCommand("XDG_DATA_HOME=/tmp/brakvale-xdg");
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain.find("--data-dir"), std::string::npos) << plain;
    EXPECT_NE(PlayCommand("DATA_DIR=/tmp/brakvale-mine").find("--data-dir \"/tmp/brakvale-mine\""),
              std::string::npos);
}

}  // namespace
