// The headless runner: script parsing, applying input to a scene, and the executable's exits.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Options.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/PointerTarget.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/SaveDatabase.h"
#include "tests/common/TempDir.h"

using namespace headless;

TEST(HeadlessScript, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    const auto parsed = ParseScript(
        "# start\n\nwait 0.5\nkey down space  # jump\nkey up space\n"
        "stick MoveStick 0 -1\npress StartBtn\ntap SprintBtn\nhold AimBtn\nrelease AimBtn\n",
        "s.txt");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 8u);
    EXPECT_EQ(parsed.commands[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_FLOAT_EQ(parsed.commands[0].seconds, 0.5f);
    EXPECT_EQ(parsed.commands[0].line, 3);
    // The comment behind the key name is cut off together with the spaces before it.
    EXPECT_EQ(parsed.commands[1].target, "space");
    EXPECT_FLOAT_EQ(parsed.commands[3].y, -1.0f);
    EXPECT_EQ(parsed.commands[7].kind, ScriptCommand::Kind::Release);
}

TEST(HeadlessScript, RefusesBadLinesNamingFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\nwiat 2\n", "s.txt:2: unknown command 'wiat'"},
        {"wait -1\n", "s.txt:1: wait needs"},
        {"wait soon\n", "s.txt:1: wait needs"},
        {"key press a\n", "s.txt:1: usage: key down|up NAME"},
        {"stick MoveStick 2 0\n", "s.txt:1: stick axes"},
        {"stick MoveStick 0\n", "s.txt:1: usage: stick"},
        {"press\n", "s.txt:1: usage: press"},
        {"\n\n\ntap a b\n", "s.txt:4: usage: tap"},
        {"wait 1\nkey down banana\n", "s.txt:2: unknown key 'banana' (keys: a..z"},
        {"key up Space\n", "s.txt:1: unknown key 'Space'"},
        {"warp 1 2\n", "s.txt:1: usage: warp X Y Z [YAW]"},
        {"wait 1e30\n", "s.txt:1: wait needs a number of seconds from 0 to 1000000"},
        {"warp 1 2 3 90 5\n", "s.txt:1: usage: warp X Y Z [YAW]"},
        {"warp 1 2 3 east\n", "s.txt:1: warp's YAW must be"},
    };
    for (auto [text, expected] : cases) {
        const auto parsed = ParseScript(text, "s.txt");
        // A result of 0 from rfind with start 0 means that the message begins with the expected
        // text. The rest of the message is left open, so long lists of keys need not be repeated
        // here.
        EXPECT_EQ(parsed.error.rfind(expected, 0), 0u) << parsed.error;
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(HeadlessScript, TinyWaitsAreZeroAndErrorsShowWordsShortAndPrintable) {
    // 1e-50 is too small for a float. It is read as a wait of zero and not refused as out of
    // range.
    const auto tiny = ParseScript("wait 1e-50\n", "s.txt");
    ASSERT_EQ(tiny.error, "");
    EXPECT_FLOAT_EQ(tiny.commands[0].seconds, 0.0f);

    const auto huge = ParseScript(std::string(10'000'000, 'x') + "\n", "s.txt");
    EXPECT_LT(huge.error.size(), 200u) << "a 10 MB word is not echoed whole";
    EXPECT_NE(huge.error.find("'xxxx"), std::string::npos);
    EXPECT_NE(huge.error.find("...'"), std::string::npos);

    // The length is given because the text holds a zero character, at which a plain C string would
    // end. The 17 characters include the zero, the escape character and the line end.
    const auto nul = ParseScript(std::string("key down a\0b\x1b[2J\n", 17), "s.txt");
    EXPECT_EQ(nul.error.find('\0'), std::string::npos);
    EXPECT_EQ(nul.error.find('\x1b'), std::string::npos);
    // Both control characters show up as question marks, so printing the message cannot send a
    // command to the terminal.
    EXPECT_EQ(nul.error.rfind("s.txt:1: unknown key 'a?b?[2J'", 0), 0u) << nul.error;
    // The last character takes three bytes in UTF-8, which makes 82 bytes in all. It is dropped as
    // a whole, leaving the 79 letters and the dots, and not cut after its first or second byte.
    EXPECT_EQ(Quoted(std::string(79, 'a') + "\xe3\x81\x82"), "'" + std::string(79, 'a') + "...'")
        << "a character is never cut in half";
}

// A run without a script needs a scene and one length, in frames or in seconds but not both. Wrong
// values, a missing value, an empty data folder and misspelt option names are errors too.
TEST(HeadlessOptions, RequiresASceneAndOneLengthAndChecksValues) {
    auto parse = [](std::vector<const char*> args) {
        // The parser expects the arguments as main gets them, so the program's name has to come
        // first.
        args.insert(args.begin(), "brakvale-headless");
        return ParseOptions(static_cast<int>(args.size()), args.data());
    };
    EXPECT_EQ(parse({"--scene", "Demo", "--frames", "10"}).error, "");
    EXPECT_EQ(*parse({"--scene", "Demo", "--seconds", "2.5"}).options.seconds, 2.5f);
    EXPECT_NE(parse({"--frames", "10"}).error, "");
    EXPECT_NE(parse({"--scene", "Demo"}).error, "");
    EXPECT_NE(parse({"--scene", "Demo", "--frames", "1", "--seconds", "1"}).error, "");
    EXPECT_NE(parse({"--scene", "Demo", "--frames", "-3"}).error, "");
    EXPECT_NE(parse({"--scene", "Demo", "--frames", "10", "--lang", "fr"}).error, "");
    EXPECT_NE(parse({"--scene", "Demo", "--frames"}).error, "");
    EXPECT_NE(parse({"--scene", "Demo", "--frams", "3"}).error, "");
    EXPECT_NE(parse({"--scene", "Demo", "--frames", "1", "--data-dir", ""}).error, "");
    EXPECT_NE(parse({"--scene", "Demo", "--seconds", "1e30"}).error, "") << "it would run nothing and exit 0";
    // The two listing options are given without a scene or a length beside them.
    EXPECT_TRUE(parse({"--list-scenes"}).options.listScenes);
    EXPECT_EQ(parse({"--list-controls", "Play"}).options.listControls, "Play");
}

namespace {
// Stands in for a control of the scene: it counts the pointer events it receives and keeps the
// last stick axes, so the test can tell which script commands reached it.
struct FakeButton : engine::Behaviour, engine::PointerTarget {
    int downs = 0, ups = 0, clicks = 0;
    engine::Vector2 stick;
    void OnPointerDown(const engine::Vector2&) override { ++downs; }
    void OnPointerUp(const engine::Vector2&) override { ++ups; }
    void OnPointerClick() override { ++clicks; }
    bool SetStickAxes(const engine::Vector2& axes) override {
        stick = axes;
        return true;
    }
};
}  // namespace

TEST(HeadlessScriptPlayer, AppliesInputAtItsTimesAndReportsUnknownObjects) {
    engine::Runtime runtime;
    runtime.Get<engine::PlatformService>();
    auto& button = engine::GameObject::Create("Btn").AddComponent<FakeButton>();
    ScriptPlayer player(
        ParseScript(
            "tap Btn\nwait 0.1\nkey down space\nstick Btn 0.5 -0.5\npress Btn\nwait 0.05\npress Nobody\n",
            "s")
            .commands,
        "s");
    int frames = 0;
    bool spaceSeenOnFrame = false;
    std::string error;
    // The limit of 100 frames ends the test even if the script never finishes.
    while (!player.finished() && frames < 100) {
        // Commands that are due are applied before the frame, so the scene sees them in that same
        // frame. An error leaves the loop before the frame is run.
        error = player.BeforeFrame();
        if (!error.empty()) {
            break;
        }
        runtime.Frame();
        if (engine::Input::GetKeyDown("space")) {
            // The counter goes up at the end of the loop, so 6 means that six frames, 0 to 5, have
            // already passed. A key-down seen again on a later frame would set the flag back to
            // false.
            spaceSeenOnFrame = frames == 6;
        }
        player.AfterFrame();
        ++frames;
    }
    EXPECT_TRUE(spaceSeenOnFrame) << "0.1 s of waiting is six frames";
    // The tap and the press each give one down, one up and one click.
    EXPECT_EQ(button.downs, 2);
    EXPECT_EQ(button.ups, 2);
    EXPECT_EQ(button.clicks, 2);
    EXPECT_FLOAT_EQ(button.stick.x, 0.5f);
    EXPECT_EQ(error, "s:7: no active object named 'Nobody'") << "the one error form, FILE:LINE: message";
}

// The exit code tells the kind of failure: 2 for wrong options, 3 for a script that cannot be
// parsed, 4 for an unknown scene. The tests below add 1 for a script that fails while running and
// 5 for a data folder that cannot be used.
TEST(HeadlessRunner, RunsDemoWritesDumpAndRefusesTyposAndUnknownScenes) {
    testing_support::TempDir dir;
    const std::string exe = BRAKVALE_HEADLESS_EXE;
    const std::string data = " --data-dir " + (dir.path() / "data").string();
    const auto dump = dir.path() / "out.json";
    auto run = [&](const std::string& args) {
        const int status = std::system((exe + data + " " + args + " >/dev/null 2>&1").c_str());
        // std::system returns a wait status, from which the exit code has to be taken out.
        return WEXITSTATUS(status);
    };
    EXPECT_EQ(run("--scene Demo --frames 600 --dump " + dump.string()), 0);
    std::ifstream in(dump);
    const auto json = nlohmann::json::parse(in);
    EXPECT_EQ(json["scene"], "Demo");
    EXPECT_EQ(json["frame"], 600);
    const auto script = dir.path() / "typo.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // runner reads it.
    std::ofstream(script) << "wait 1\nkey dwon a\n";
    EXPECT_EQ(run("--scene Demo --script " + script.string()), 3);
    EXPECT_EQ(run("--scene NoSuchScene --frames 1"), 4);
    EXPECT_EQ(run("--scene Demo"), 2);
}

namespace {

/// Runs the headless runner with `args`; returns its exit code, its standard output in `out`.
int RunHeadless(const std::string& args, std::string* out = nullptr) {
    // The folder lives until the function returns, so the output has to be read before then.
    testing_support::TempDir capture;
    const auto file = capture.path() / "out.txt";
    // Error output goes into the same file, so callers can look for error messages in `out` as
    // well.
    const std::string command =
        std::string(BRAKVALE_HEADLESS_EXE) + " " + args + " >" + file.string() + " 2>&1";
    const int status = std::system(command.c_str());
    if (out) {
        std::ifstream in(file);
        *out = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return WEXITSTATUS(status);
}

}  // namespace

TEST(HeadlessRunner, ARunTimeScriptErrorStillWritesTheDumpAndTheLogAndSaysWhere) {
    testing_support::TempDir dir;
    const auto script = dir.path() / "bot.txt";
    std::ofstream(script) << "wait 0.5\npress NoSuchBtn\n";
    const auto dump = dir.path() / "out.json";
    const auto log = dir.path() / "events.jsonl";
    std::string out;
    EXPECT_EQ(RunHeadless("--data-dir " + (dir.path() / "data").string() + " --scene Demo --script " +
                              script.string() + " --dump " + dump.string() + " --log " + log.string(),
                          &out),
              1);
    EXPECT_NE(out.find(script.string() + ":2: no active object named 'NoSuchBtn'"), std::string::npos) << out;
    std::ifstream in(dump);
    ASSERT_TRUE(in) << "the dump is written after the failure";
    EXPECT_EQ(nlohmann::json::parse(in)["frame"], 30);
    EXPECT_TRUE(std::filesystem::exists(log));
}

TEST(HeadlessRunner, ExitsNonZeroWhenProgressCannotBeSavedOrAnotherGameHoldsTheFolder) {
    testing_support::TempDir dir;
    // A data folder cannot be made below a regular file, which forces the failure to save.
    std::ofstream(dir.path() / "plain-file") << "x";
    std::string out;
    EXPECT_EQ(
        RunHeadless(
            "--data-dir " + (dir.path() / "plain-file" / "data").string() + " --scene Demo --frames 1", &out),
        5);
    EXPECT_NE(out.find("progress cannot be saved"), std::string::npos) << out;

    const auto data = dir.path() / "data";
    // The database stays open until the end of the test, so the runner, a process of its own,
    // finds the folder taken.
    engine::SaveDatabase holder(data);  // a game already running on this folder
    EXPECT_EQ(RunHeadless("--data-dir " + data.string() + " --scene Demo --frames 1", &out), 5);
    EXPECT_NE(out.find("in use by another running game"), std::string::npos) << out;
}

TEST(HeadlessRunner, ListControlsNamesTheScenesButtonsSticksAndTexts) {
    std::string out;
    ASSERT_EQ(RunHeadless("--list-controls Play", &out), 0) << out;
    // Some entries end with a line break to pin the whole line. MoneyTxt does not, so the text
    // shown after its name is left open. Hidden buttons are listed too, with a mark.
    for (const char* line :
         {"stick   MoveStick\n", "stick   CamStick\n", "button  JumpBtn\n", "text    MoneyTxt",
          "button  AttackBtn  (hidden)\n", "text    JumpBtnLabel  \"JUMP\"\n"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
    }
    EXPECT_EQ(RunHeadless("--list-controls Nowhere"), 4);
}
