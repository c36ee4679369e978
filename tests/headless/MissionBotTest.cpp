// A bot clears mission 0 on a fresh data folder through the headless runner: script commands on the
// control names and warp only. The store then holds the clear and the analytics file the events of
// the start and the clear.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/SaveStore.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"

namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(MissionBot, AScriptClearsMissionZeroOnAFreshDataFolder) {
    testing_support::TempDir dir;
    const auto data = dir.path() / "data";
    const std::string script = std::string(BRAKVALE_SOURCE_DIR) + "/tests/headless/scripts/Mission0.txt";
    const std::string run = std::string(BRAKVALE_HEADLESS_EXE) + " --data-dir " + data.string() +
                            " --scene Play --seconds 25 --script " + script + " >/dev/null 2>&1";
    ASSERT_EQ(WEXITSTATUS(std::system(run.c_str())), 0);

    {
        auto store = testing_support::MakeStoreRuntime(data);
        EXPECT_EQ(engine::SaveStore::LoadInt("Mission/M0?tag=ClearCount"), 1);
        EXPECT_GT(engine::SaveStore::LoadFloat("Mission/M0?tag=MinClearTime"), 0.0f);
    }
    const std::vector<nlohmann::json> events = ReadLines(data / "analytics.jsonl");
    std::vector<std::string> names;
    for (const auto& e : events) {
        names.push_back(e["event"]);
    }
    const std::vector<std::string> expected = {"PlayMissionID", "MissionStep", "MissionStep", "ClearTime"};
    ASSERT_EQ(names, expected);
    EXPECT_EQ(events[0]["params"]["ID"], "0");
    EXPECT_EQ(events[1]["params"]["ID0"], "Start");
    EXPECT_EQ(events[2]["params"]["ID0"], "Clear");
    EXPECT_GT(events[3]["params"]["ID0"].get<int>(), 0);
}

}  // namespace
