/*
 * Decodes a narrow kind of PNG and stops at the first thing that departs from it. `ReadPng` loads
 * the bytes for `DecodePng`, which walks the chunks, joins their pixel data, has `InflateStored`
 * unpack it and then strips the filter byte from each row. Failures come back as text in `error`;
 * by then the sizes or some rows may already be filled in, so a caller must look at `error` before
 * the pixels.
 */
#include "PngReader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

std::uint32_t Crc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) {
            // `0u - (c & 1u)` is all ones when the low bit is set and zero otherwise, so the
            // polynomial is mixed in without a branch.
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
    }
    return ~c;
}

// Big-endian, as PNG and the zlib checksum store their numbers: 00 00 01 2D gives 301. The caller
// must make sure that four bytes are there.
std::uint32_t U32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Inflates a zlib stream made only of stored blocks; false for anything else.
bool InflateStored(const std::vector<std::uint8_t>& z, std::vector<std::uint8_t>& out, std::string& error) {
    // Two header bytes and a four-byte checksum make six the least. The low four bits must name
    // deflate, and the header as one number must divide by 31: 0x7801 is 30721 = 31 * 991.
    if (z.size() < 6 || (z[0] & 0x0F) != 8 || ((z[0] << 8) | z[1]) % 31 != 0) {
        return error = "bad zlib header", false;
    }
    std::size_t pos = 2;
    for (bool last = false; !last;) {
        // A stored block opens with five bytes: one of flags, two of length and two of the
        // length's complement.
        if (pos + 5 > z.size()) {
            return error = "truncated deflate block", false;
        }
        last = z[pos] & 1;
        // Bit 0 marked the last block; the type above it must be 0 for stored, and the padding
        // bits must be 0 too.
        if ((z[pos] >> 1) != 0) {
            return error = "not a stored block", false;
        }
        // Low byte first here, unlike `U32`. The second number must be the first with its 16 bits
        // flipped, such as 0x0012 and 0xFFED.
        const unsigned len = z[pos + 1] | (z[pos + 2] << 8), nlen = z[pos + 3] | (z[pos + 4] << 8);
        if ((len ^ 0xFFFFu) != nlen) {
            return error = "block length check failed", false;
        }
        pos += 5;
        if (pos + len > z.size()) {
            return error = "truncated block data", false;
        }
        out.insert(out.end(), z.begin() + static_cast<std::ptrdiff_t>(pos),
                   z.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    }
    // Exactly the checksum's four bytes may remain after the last block.
    if (pos + 4 != z.size()) {
        return error = "junk after the deflate stream", false;
    }
    // Adler-32 runs over the unpacked bytes; reducing at every step keeps both sums below 65521,
    // so they cannot overflow.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : out) {
        a = (a + v) % 65521u;
        b = (b + a) % 65521u;
    }
    if (U32(&z[pos]) != ((b << 16) | a)) {
        return error = "Adler-32 mismatch", false;
    }
    return true;
}

}  // namespace

PngImage DecodePng(const std::vector<std::uint8_t>& f) {
    PngImage img;
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (f.size() < 8 || std::memcmp(f.data(), kSignature, 8) != 0) {
        // The comma sets the error first and then yields `img` as the value to return.
        return img.error = "no PNG signature", img;
    }
    std::vector<std::uint8_t> idat;
    bool ended = false;
    for (std::size_t pos = 8; pos < f.size() && !ended;) {
        // Twelve bytes frame a chunk's data: four of length, four of type and four of CRC.
        if (pos + 12 > f.size()) {
            return img.error = "truncated chunk", img;
        }
        const std::uint32_t len = U32(&f[pos]);
        if (pos + 12 + len > f.size()) {
            return img.error = "truncated chunk data", img;
        }
        const std::string type(reinterpret_cast<const char*>(&f[pos + 4]), 4);
        const std::uint8_t* data = &f[pos + 8];
        // The CRC covers the type and the data but not the length field, hence the start at `pos +
        // 4` and the four extra bytes.
        if (Crc(&f[pos + 4], len + 4) != U32(data + len)) {
            return img.error = "CRC mismatch in " + type, img;
        }
        if (type == "IHDR") {
            img.width = static_cast<int>(U32(data));
            img.height = static_cast<int>(U32(data + 4));
            if (len != 13 || data[8] != 8 || data[9] != 2 || data[12] != 0) {
                return img.error = "not 8-bit RGB", img;
            }
        } else if (type == "IDAT") {
            // The compressed stream may be split over several chunks, so it is joined whole before
            // it is unpacked.
            idat.insert(idat.end(), data, data + len);
        } else if (type == "IEND") {
            // Ends the walk; bytes after this chunk are not looked at.
            ended = true;
        }
        pos += 12 + len;
    }
    if (!ended) {
        return img.error = "no IEND", img;
    }
    std::vector<std::uint8_t> raw;
    if (!InflateStored(idat, raw, img.error)) {
        return img;
    }
    // One filter byte precedes each row's pixels, so 301 pixels take 904 bytes.
    const std::size_t stride = static_cast<std::size_t>(img.width) * 3 + 1;
    if (raw.size() != stride * static_cast<std::size_t>(img.height)) {
        return img.error = "wrong pixel data size", img;
    }
    for (int y = 0; y < img.height; ++y) {
        const std::uint8_t* row = &raw[static_cast<std::size_t>(y) * stride];
        if (row[0] != 0) {
            return img.error = "unexpected row filter", img;
        }
        img.rgb.insert(img.rgb.end(), row + 1, row + stride);
    }
    return img;
}

PngImage ReadPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        PngImage img;
        img.error = "cannot open " + path.string();
        return img;
    }
    return DecodePng(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace testing_support
