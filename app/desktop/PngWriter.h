#pragma once
// Writes 8-bit RGB pictures as PNG files with stored (uncompressed) deflate blocks, so no compression
// library is needed. Used for screenshots.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace desktop {

class PngWriter {
  public:
    /// `rgb` holds width × height × 3 bytes, rows from the top. False (and nothing left behind)
    /// when the file cannot be written.
    static bool WriteRgb(const std::filesystem::path& path, int width, int height,
                         const std::vector<std::uint8_t>& rgb);
    /// The whole file in memory.
    static std::vector<std::uint8_t> EncodeRgb(int width, int height, const std::vector<std::uint8_t>& rgb);
};

}  // namespace desktop
