/*
 * Encodes pictures with the front end's PNG writer and decodes them with the tests' own reader,
 * then checks that the writer reports failure on bad input.
 */
#include <gtest/gtest.h>

#include "PngReader.h"
#include "app/desktop/PngWriter.h"

namespace {

// Pictures above 64 KiB of pixel data need several stored blocks; both sizes must survive intact.
TEST(PngWriter, PicturesRoundTripThroughAStrictReader) {
    // With a filter byte per row the larger picture is 97 * 904 = 87688 bytes, more than the 65535
    // that one stored block can hold.
    for (auto [w, h] : {std::pair{3, 2}, std::pair{301, 97}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
        for (std::size_t i = 0; i < rgb.size(); ++i) {
            rgb[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
        }
        const auto img = testing_support::DecodePng(desktop::PngWriter::EncodeRgb(w, h, rgb));
        ASSERT_EQ(img.error, "");
        EXPECT_EQ(img.width, w);
        EXPECT_EQ(img.height, h);
        EXPECT_EQ(img.rgb, rgb);
    }
}

TEST(PngWriter, RefusesMismatchedPixelsAndUnwritablePaths) {
    // A 4 x 4 picture needs 48 bytes and gets 10; in the next call the three bytes are right and
    // the folder is what fails.
    EXPECT_FALSE(desktop::PngWriter::WriteRgb("/tmp/never.png", 4, 4, std::vector<std::uint8_t>(10)));
    EXPECT_FALSE(desktop::PngWriter::WriteRgb("/nonexistent-dir/x.png", 1, 1, {1, 2, 3}));
}

}  // namespace
