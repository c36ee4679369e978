/*
 * Converts colours between RGB and hue, saturation and value, and between floats and hex text. Hue
 * covers one full turn over 0..1; it is split into six sectors on the way to RGB and rebuilt from
 * the largest channel on the way back. Hex text passes through Color32 in both directions, so a
 * round trip keeps 8 bits per channel, and parsing reports bad input as nullopt.
 */
#include "engine/math/Color.h"

#include <array>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    s = Mathf::Clamp01(s);
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The cap keeps i inside the six rows of kPick. For h = 0.5 and s = v = 1, i is 3 and f is 0,
    // so row {1, 2, 0} picks p, q, v = (0, 1, 1).
    const int i = Mathf::Min(static_cast<int>(sector), 5);
    const float f = sector - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    static constexpr std::array<std::array<int, 3>, 6> kPick{
        {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}}};
    const std::array<float, 4> values{v, p, q, t};
    Color c{values[kPick[i][0]], values[kPick[i][1]], values[kPick[i][2]], 1.0f};
    if (!hdr) {
        c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f};
    }
    return c;
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    const float hi = c.maxColorComponent();
    const float lo = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
    const float delta = hi - lo;
    v = hi;
    s = hi > 0.0f ? delta / hi : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;
    if (hi == c.r) {
        sixths = (c.g - c.b) / delta;
    } else if (hi == c.g) {
        sixths = 2.0f + (c.b - c.r) / delta;
    } else {
        sixths = 4.0f + (c.r - c.g) / delta;
    }
    // Reds that lean towards blue give negative sixths: (1, 0, 0.5) gives -0.5, which wraps to
    // about 0.917.
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    // The length check leaves an even count, so text[i + 1] exists; six digits leave alpha at 255.
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 c(*this);
    std::string out = "#";
    for (const std::uint8_t byte : {c.r, c.g, c.b, c.a}) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

}  // namespace engine
