/*
 * Runs the desktop program as a child process and judges it from outside, by its exit code, its
 * printed text and the pixels of its screenshot. `Run` goes through `RunIn`, which builds a shell
 * command, waits for it and sends what it prints to one file, so `Output` tells of the latest run
 * alone. Data, output and pictures live in a temporary folder belonging to the test.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "PngReader.h"
#include "engine/platform/SaveDatabase.h"
#include "tests/common/TempDir.h"

namespace {

using testing_support::PngImage;

struct ScreenshotTest : ::testing::Test {
    testing_support::TempDir dir;

    void SetUp() override {
        // An empty DISPLAY counts as none. The skip covers every test of the fixture, even those
        // that take the display away from the child themselves.
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            GTEST_SKIP() << "no X display: run under xvfb-run (make test does)";
        }
    }

    int Run(const std::string& args, const std::string& prefix = {}) {
        return RunIn(dir.path() / "data", args, prefix);
    }
    // `prefix` goes in front of the program, so `env -u DISPLAY` changes the child's environment
    // and not this process's. The shell parses `args`, which is how `''` can pass an empty
    // argument.
    int RunIn(const std::filesystem::path& data, const std::string& args, const std::string& prefix = {}) {
        const std::string cmd = prefix + " " + std::string(BRAKVALE_DESKTOP_EXE) + " --data-dir " +
                                data.string() + " " + args + " >" + (dir.path() / "out.txt").string() +
                                " 2>&1";
        const int status = std::system(cmd.c_str());
        // A child ended by a signal has no exit code; -1 matches none of the codes the tests
        // expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const {
        std::ifstream in(dir.path() / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// The bytes are widened to int before the addition, so a red of 240 gives 270 and does not wrap
// round.
bool Bluish(const std::uint8_t* p) {
    return p[2] > p[0] + 30;
}
bool Greenish(const std::uint8_t* p) {
    return p[1] > p[0] + 15 && p[1] > p[2] + 15;
}

// The Demo scene as the player sees it: sky above, lit ground below, the HUD's white title at the top,
// and far more than a handful of colours (shading, shadows, text edges).
TEST_F(ScreenshotTest, DemoSceneRendersSkyGroundAndHudAtTheWindowSize) {
    const auto shot = dir.path() / "demo.png";
    ASSERT_EQ(Run("--scene Demo --lang ja --size 640x360 --frames 30 --screenshot " + shot.string()), 0);
    const PngImage img = testing_support::ReadPng(shot);
    ASSERT_EQ(img.error, "");
    EXPECT_EQ(img.width, 640);
    EXPECT_EQ(img.height, 360);

    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 2 < img.rgb.size(); i += 3) {
        // Packs the three channels into one number, so the set's size is the count of different
        // colours.
        colours.insert((std::uint32_t{img.rgb[i]} << 16) | (img.rgb[i + 1] << 8) | img.rgb[i + 2]);
    }
    EXPECT_GT(colours.size(), 500u) << "the picture is (nearly) one flat colour";
    EXPECT_TRUE(Bluish(img.At(600, 45))) << "sky in the upper right";
    EXPECT_TRUE(Greenish(img.At(320, 340))) << "ground at the bottom centre";

    int white = 0;  // the title text
    for (int y = 0; y < 40; ++y) {
        // The box is 240 pixels wide and centred, from 200 to 439 in a picture of 640.
        for (int x = 200; x < 440; ++x) {
            const std::uint8_t* p = img.At(x, y);
            if (p[0] > 235 && p[1] > 235 && p[2] > 235) {
                ++white;
            }
        }
    }
    EXPECT_GT(white, 40);
}

// Code 4 stands for an unknown scene and 2 for arguments that are refused.
TEST_F(ScreenshotTest, UnknownSceneAndBadArgumentsExitWithTheirCodes) {
    EXPECT_EQ(
        Run("--scene NoSuchScene --size 64x64 --frames 1 --screenshot " + (dir.path() / "x.png").string()),
        4);
    EXPECT_EQ(Run("--frames 0"), 2);
    EXPECT_EQ(Run("--lang fr"), 2);
    EXPECT_EQ(Run("--frames 5"), 2) << "a frame count without a screenshot is refused";
    // This comes after the folder `RunIn` has already passed, so the empty one is a second
    // `--data-dir` on the same command line.
    EXPECT_EQ(Run("--data-dir ''"), 2);
    // Checked before a window opens: without a display the scene is still the first complaint.
    EXPECT_EQ(Run("--scene NoSuchScene", "env -u DISPLAY -u WAYLAND_DISPLAY"), 4);
}

TEST_F(ScreenshotTest, WithoutADisplayItSaysSoAndHowToRunUnderXvfb) {
    EXPECT_EQ(Run("--scene Demo --screenshot " + (dir.path() / "x.png").string(),
                  "env -u DISPLAY -u WAYLAND_DISPLAY"),
              1);
    const std::string out = Output();
    EXPECT_NE(out.find("there is no display"), std::string::npos) << out;
    EXPECT_NE(out.find("xvfb-run"), std::string::npos) << out;
}

TEST_F(ScreenshotTest, AnUnusableDataFolderLeavesALastingWarningOnScreen) {
    // A plain file stands where a parent folder would be needed, so `plain-file/data` cannot be
    // created, whatever the user's rights.
    std::ofstream(dir.path() / "plain-file") << "x";
    const auto shot = dir.path() / "warn.png";
    // The exit code is still 0: the game runs on without its folder, and the warning is in the
    // picture.
    ASSERT_EQ(RunIn(dir.path() / "plain-file" / "data",
                    "--scene Demo --size 640x360 --frames 30 --screenshot " + shot.string()),
              0);
    const PngImage image = testing_support::ReadPng(shot);
    ASSERT_EQ(image.error, "");
    // The strip along the bottom edge, between the sticks, is deep red with white text.
    int red = 0, white = 0;
    // The area is 160 x 20 = 3200 pixels, so the bound of 1000 asks for roughly a third of it in
    // red and leaves room for the text.
    for (int x = 240; x < 400; ++x) {
        for (int y = 338; y < 358; ++y) {
            const std::uint8_t* p = image.At(x, y);
            red += p[0] > 110 && p[1] < 40 && p[2] < 40;
            white += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    }
    EXPECT_GT(red, 1000);
    EXPECT_GT(white, 10);
}

TEST_F(ScreenshotTest, ASecondGameOnTheSameDataFolderRefusesToRun) {
    // Keeps the data folder in use from this process while the child starts; it has to be the same
    // `data` folder that `Run` passes.
    engine::SaveDatabase running(dir.path() / "data");
    EXPECT_EQ(Run("--scene Demo --size 64x64 --screenshot " + (dir.path() / "x.png").string()), 5);
    EXPECT_NE(Output().find("in use by another running game"), std::string::npos) << Output();
}

}  // namespace
