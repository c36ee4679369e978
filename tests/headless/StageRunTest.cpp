// The headless runner's warp and dump commands, and a run of the real city whose clock rolls over
// midnight: the store's "TIME" and the dumped HUD clock are read back afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Script.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"

using namespace headless;

namespace {

/// The first object named `name` in a scene dump, depth first; null when none.
const nlohmann::json* FindObject(const nlohmann::json& objects, const std::string& name) {
    // An object is tested before its children, and its children before its next sibling, so of
    // several objects with one name the first in this order is returned.
    for (const auto& o : objects) {
        if (o["name"] == name) {
            return &o;
        }
        // The children entry may be absent, so it is checked before it is read.
        if (o.contains("children")) {
            if (const auto* found = FindObject(o["children"], name)) {
                return found;
            }
        }
    }
    return nullptr;
}

/// The text of the Text component of the object `name`, or "" when none.
std::string TextOf(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* o = FindObject(dump["objects"], name);
    // A missing object and an object without a Text component both give an empty string; a caller
    // cannot tell them apart.
    if (!o) {
        return {};
    }
    for (const auto& c : (*o)["components"]) {
        if (c["type"] == "Text") {
            return c["fields"]["text"];
        }
    }
    return {};
}

nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A missing or broken file makes parse throw, which fails the test.
    return nlohmann::json::parse(in);
}

}  // namespace

TEST(HeadlessScript, WarpAndDumpTakeTheirArgumentsAndRefuseBadOnesByLine) {
    const auto parsed = ParseScript("warp 1 2.5 -3\nwarp 0 0 0 90\ndump out.json\n", "s.txt");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 3u);
    EXPECT_EQ(parsed.commands[0].kind, ScriptCommand::Kind::Warp);
    EXPECT_FLOAT_EQ(parsed.commands[0].z, -3.0f);
    // A yaw left out stays empty and does not become 0, so "no turn given" differs from "turn to
    // 0".
    EXPECT_FALSE(parsed.commands[0].yaw);
    EXPECT_FLOAT_EQ(parsed.commands[1].yaw.value_or(0.0f), 90.0f);
    EXPECT_EQ(parsed.commands[2].kind, ScriptCommand::Kind::Dump);
    EXPECT_EQ(parsed.commands[2].target, "out.json");

    // "nan" is refused although number parsers commonly accept it; it would put the player at no
    // position at all.
    const std::pair<const char*, const char*> cases[] = {
        {"warp 1 2\n", "s.txt:1: usage: warp X Y Z [YAW]"},
        {"wait 1\nwarp 1 2 three\n", "s.txt:2: warp needs three numbers"},
        {"warp 1 2 3 north\n", "s.txt:1: warp's YAW must be"},
        {"warp 1 2 3 4 5\n", "s.txt:1: usage: warp"},
        {"warp nan 0 0\n", "s.txt:1: warp needs three numbers"},
        {"\ndump\n", "s.txt:2: usage: dump FILE"},
        {"dump a b\n", "s.txt:1: usage: dump FILE"},
    };
    for (auto [text, expected] : cases) {
        const auto bad = ParseScript(text, "s.txt");
        EXPECT_EQ(bad.error.rfind(expected, 0), 0u) << bad.error;
    }
}

// The stored 1439 is 23:59. During the wait of 2.5 s two game minutes pass, 1441 wraps at 1440 to
// 1, and the HUD shows 00:01. The store holds 1 afterwards.
TEST(HeadlessRunner, TheCityClockRollsOverMidnightAndAWarpedPlayerIsDumpedWhereItWasPut) {
    testing_support::TempDir dir;
    const auto data = dir.path() / "data";
    {
        // The block closes this store before the runner starts, because a folder held by another
        // game makes the runner exit with 5.
        auto store = testing_support::MakeStoreRuntime(data);
        engine::PlayerPrefs::SetFloat("TIME", 1439.0f);
    }
    const auto atMidnight = dir.path() / "midnight.json";
    const auto warped = dir.path() / "warped.json";
    const auto script = dir.path() / "run.txt";
    // The short wait after the warp lets a few frames run before the second dump. No length is
    // given on the command line: the run ends with the script.
    std::ofstream(script) << "wait 2.5\ndump " << atMidnight.string()
                          << "\nwarp 25 0.2 10 90\nwait 0.05\ndump " << warped.string() << "\n";
    const std::string exe = BRAKVALE_HEADLESS_EXE;
    const std::string run =
        exe + " --data-dir " + data.string() + " --scene Play --script " + script.string();
    ASSERT_EQ(WEXITSTATUS(std::system((run + " >/dev/null 2>&1").c_str())), 0);

    EXPECT_EQ(TextOf(Read(atMidnight), "ClockTxt"), "00:01");
    const nlohmann::json afterWarp = Read(warped);
    const nlohmann::json* player = FindObject(afterWarp["objects"], "Player");
    ASSERT_TRUE(player);
    // Index 0 is x and index 2 is z. The height is left out, since the player may settle on the
    // ground after the warp.
    EXPECT_NEAR((*player)["position"][0].get<float>(), 25.0f, 0.1f);
    EXPECT_NEAR((*player)["position"][2].get<float>(), 10.0f, 0.1f);
    EXPECT_NEAR((*player)["rotation"][1].get<float>(), 90.0f, 0.5f);
    {
        auto store = testing_support::MakeStoreRuntime(data);
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("TIME"), 1.0f);
    }

    // The same path is overwritten, so the command built above can be run again; the bad second
    // line now stops it with 3.
    std::ofstream(script) << "wait 0.1\nwarp 1 2\n";
    EXPECT_EQ(WEXITSTATUS(std::system((run + " >/dev/null 2>&1").c_str())), 3);
}
