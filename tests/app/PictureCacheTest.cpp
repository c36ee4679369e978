// The UI's pictures are assets: a sprite whose file is a FIFO (which would block the frame forever) or
// links out of the assets folder is no picture, with a warning naming it. Refused before any GL call,
// so no window is needed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "app/desktop/PictureCache.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TempDir.h"

namespace {

TEST(PictureCache, AFifoOrALinkOutOfTheAssetsIsNoPicture) {
    testing_support::TempDir assets;
    testing_support::TempDir outside{"brakvale-outside"};
    std::filesystem::create_directories(assets / "Icons");
    ASSERT_EQ(mkfifo((assets / "Icons/Fifo.png").c_str(), 0600), 0);
    std::ofstream(outside / "Secret.png") << "not a picture";
    std::filesystem::create_symlink(outside / "Secret.png", assets / "Icons/Out.png");
    const std::string climbOut = "../" + outside.path().filename().string() + "/Secret";
    const struct {
        std::string sprite;
        const char* warning;
    } cases[] = {
        {"Icons/Fifo", "assets/Icons/Fifo.png: is not a regular file"},
        {"Icons/Out", "assets/Icons/Out.png: resolves outside the assets folder"},
        {climbOut, "resolves outside the assets folder"},
    };
    desktop::PictureCache cache;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        testing_support::LogCapture log;
        EXPECT_EQ(cache.Get(assets.path(), c.sprite), 0u);
        EXPECT_TRUE(log.Has(c.warning));
    }
}

}  // namespace
