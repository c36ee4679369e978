// The UI's pictures are assets: a sprite whose file is a FIFO (which would block the frame forever),
// links out of the assets folder or declares a picture of gigabytes in a few bytes is no picture, with
// a warning naming it. Refused before any GL call, so no window is needed.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "app/desktop/PictureCache.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TempDir.h"

namespace {

std::uint32_t Crc(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) != 0 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
        }
    }
    return ~crc;
}

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data + BigEndian(Crc(type + data));
}

/// A valid PNG header of `width` x `height` RGBA pixels followed by a few bytes of image data.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    const std::string header = BigEndian(width) + BigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", "xx") +
           Chunk("IEND", "");
}

TEST(PictureCache, AFifoALinkOutOfTheAssetsOrAHugeDeclaredSizeIsNoPicture) {
    testing_support::TempDir assets;
    testing_support::TempDir outside{"brakvale-outside"};
    std::filesystem::create_directories(assets / "Icons");
    ASSERT_EQ(mkfifo((assets / "Icons/Fifo.png").c_str(), 0600), 0);
    std::ofstream(outside / "Secret.png") << "not a picture";
    std::filesystem::create_symlink(outside / "Secret.png", assets / "Icons/Out.png");
    const std::string climbOut = "../" + outside.path().filename().string() + "/Secret";
    std::ofstream(assets / "Icons/Huge.png", std::ios::binary) << PngHeader(30000, 30000);
    const struct {
        std::string sprite;
        const char* warning;
    } cases[] = {
        {"Icons/Fifo", "assets/Icons/Fifo.png: is not a regular file"},
        {"Icons/Out", "assets/Icons/Out.png: resolves outside the assets folder"},
        {climbOut, "resolves outside the assets folder"},
        {"Icons/Huge", "Huge.png': 30000 x 30000 pixels, more than 4096 a side"},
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
