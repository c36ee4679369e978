#pragma once
// A strict reader for the PNG files the front end writes (8-bit RGB, no interlace, stored deflate
// blocks, filter 0 rows), checking every chunk CRC and the zlib Adler-32, so tests can look at pixels.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows from the top
    std::string error;              // empty when the file was read

    const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

PngImage ReadPng(const std::filesystem::path& path);
PngImage DecodePng(const std::vector<std::uint8_t>& file);

}  // namespace testing_support
