/*
 * Turns an RGB picture into a PNG in memory and, through `WriteRgb`, into a file. `WriteRgb`
 * checks the sizes and hands over to `EncodeRgb`, which puts a filter byte before each row, wraps
 * the rows in a zlib stream and frames header, data and end mark as chunks. Everything is appended
 * to byte vectors, so the order of the calls is the order of the bytes in the file.
 */
#include "app/desktop/PngWriter.h"

#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

namespace desktop {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The register is complemented on the way in and out, so the default of 0 starts it at all ones,
// and passing an earlier result as `crc` continues that sum over further bytes.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc = kTable[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    }
    return ~crc;
}

void PutU32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written: a chunk's CRC covers its type and data but not its
    // length.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks (at most 65535 bytes each) with its Adler-32 check.
Bytes StoredZlib(const Bytes& raw) {
    Bytes z{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    std::size_t pos = 0;
    // The body runs at least once, so empty input still yields the final block a deflate stream
    // needs. 70000 bytes give a block of 65535 and a last one of 4465.
    do {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        const auto len16 = static_cast<std::uint16_t>(len);
        const auto nlen16 = static_cast<std::uint16_t>(~len16);
        z.insert(z.end(), {static_cast<std::uint8_t>(len16 & 0xFF), static_cast<std::uint8_t>(len16 >> 8),
                           static_cast<std::uint8_t>(nlen16 & 0xFF), static_cast<std::uint8_t>(nlen16 >> 8)});
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // The check is big-endian, unlike the little-endian block lengths above.
    PutU32(z, (b << 16) | a);
    return z;
}

}  // namespace

// Checks nothing itself: `rgb` must hold `width * height * 3` bytes, or the row copies run past
// its end.
Bytes PngWriter::EncodeRgb(int width, int height, const Bytes& rgb) {
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    Bytes raw;
    raw.reserve(h * (w * 3 + 1));
    for (std::size_t y = 0; y < h; ++y) {
        raw.push_back(0);  // filter: none
        const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(y * w * 3);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(w * 3));
    }
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

bool PngWriter::WriteRgb(const std::filesystem::path& path, int width, int height, const Bytes& rgb) {
    // The signs are tested first, since a negative side would become a huge `size_t` in the
    // product.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<std::size_t>(width) * height * 3) {
        return false;
    }
    const Bytes png = EncodeRgb(width, height, rgb);
    {
        // The inner scope closes the stream before the removal below, as some platforms refuse to
        // delete an open file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (out &&
            out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
            return true;
        }
    }
    // With an error code the removal does not throw, so the caller just gets false.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return false;
}

}  // namespace desktop
