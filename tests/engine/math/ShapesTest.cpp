/*
 * Checks rectangles, axis-aligned boxes and colours against values worked out by hand. The tests
 * share no state and can run in any order. Where one rule has many inputs, a local table feeds a
 * loop, with the expected result beside its input.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "engine/math/Math.h"

using engine::Bounds;
using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// The four numbers are x, y, width and height, so xMax is 1 + 4 = 5 and yMax is 2 + 2 = 4. The
// minimum corner is inside, while x = 5 is already outside.
TEST(Rect, ContainsIsHalfOpenAndOverlapsExcludesTouching) {
    const Rect r{1.0f, 2.0f, 4.0f, 2.0f};
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 4.0f);
    EXPECT_EQ(r.center(), (Vector2{3.0f, 3.0f}));
    EXPECT_TRUE(r.Contains({1.0f, 2.0f}));
    EXPECT_TRUE(r.Contains({4.99f, 3.99f}));
    EXPECT_FALSE(r.Contains({5.0f, 3.0f}));
    EXPECT_FALSE(r.Contains({0.99f, 3.0f}));
    // This one starts at x = 4 and shares the strip from 4 to 5; the next starts at 5 and shares
    // only an edge.
    EXPECT_TRUE(r.Overlaps({4.0f, 3.0f, 5.0f, 5.0f}));
    EXPECT_FALSE(r.Overlaps({5.0f, 2.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 4.0f), r);
}

TEST(Bounds, ClosestPointAndDistance) {
    const Bounds b = Bounds::FromMinMax({-1.0f, 0.0f, -1.0f}, {1.0f, 2.0f, 1.0f});
    struct Case {
        Vector3 p, closest;
    };
    const std::array<Case, 5> cases{{
        {{0.5f, 1.0f, -0.5f}, {0.5f, 1.0f, -0.5f}},  // inside: the point itself
        {{3.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}},
        {{3.0f, -4.0f, 5.0f}, {1.0f, 0.0f, 1.0f}},  // corner
        {{0.0f, 9.0f, 0.0f}, {0.0f, 2.0f, 0.0f}},
        {{1.0f, 2.0f, 1.0f}, {1.0f, 2.0f, 1.0f}},  // on the corner
    }};
    for (const auto& c : cases) {
        EXPECT_EQ(b.ClosestPoint(c.p), c.closest);
        EXPECT_FLOAT_EQ(b.SqrDistance(c.p), (c.p - c.closest).sqrMagnitude());
    }
    EXPECT_TRUE(b.Contains({1.0f, 2.0f, 1.0f}));
    EXPECT_FALSE(b.Contains({1.01f, 2.0f, 1.0f}));
}

TEST(Bounds, EncapsulateExpandIntersect) {
    // The second argument is the half size: the box starts as -1 to 1 on each axis, not -0.5 to
    // 0.5.
    Bounds b{Vector3::zero, Vector3::one};
    b.Encapsulate(Vector3{3.0f, 0.0f, 0.0f});
    EXPECT_EQ(b.min(), (Vector3{-1.0f, -1.0f, -1.0f}));
    EXPECT_EQ(b.max(), (Vector3{3.0f, 1.0f, 1.0f}));
    b.Encapsulate(Bounds{{0.0f, -5.0f, 0.0f}, {0.5f, 0.5f, 0.5f}});
    EXPECT_EQ(b.min().y, -5.5f);
    // Adds 2 to the whole size, 1 per side: y grows from 6.5 to 8.5, and the right face moves from
    // x = 3 to 4.
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), (Vector3{6.0f, 8.5f, 4.0f}));
    EXPECT_TRUE(b.Intersects(Bounds::FromCenterSize({5.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f})));  // touching
    EXPECT_FALSE(b.Intersects(Bounds::FromCenterSize({6.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f})));
}

TEST(Color, FromHexParsesValidAndRefusesMalformed) {
    struct Case {
        const char* text;
        std::optional<Color32> expected;
    };
    const std::array<Case, 10> cases{{
        {"#FF8000", Color32{255, 128, 0, 255}},
        {"#ff800080", Color32{255, 128, 0, 128}},
        {"00Aa10", Color32{0, 170, 16, 255}},
        {"#000000", Color32{0, 0, 0, 255}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#FFF", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF00001", std::nullopt},
        {"##FF0000", std::nullopt},
    }};
    for (const auto& c : cases) {
        const std::optional<Color> got = Color::FromHex(c.text);
        // Fatal, because the comparison below dereferences the expected value, which must not
        // happen when only the parse succeeded.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(Color32(*got), *c.expected) << c.text;
        }
    }
    EXPECT_EQ(Color::FromHex("#FF0000")->ToHex(), "#FF0000FF");
    EXPECT_EQ(*Color::FromHex("#FFFFFF"), Color::white);
}

TEST(Color, Color32ConversionClampsAndRounds) {
    // 0.5 * 255 is 127.5, which must round up to 128; truncation would give 127.
    EXPECT_EQ(Color32(Color{2.0f, -1.0f, 0.5f, 1.0f}), (Color32{255, 0, 128, 255}));
    EXPECT_EQ(Color(Color32{255, 0, 51, 0}), (Color{1.0f, 0.0f, 0.2f, 0.0f}));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color::gray);
}

TEST(Color, HsvRoundTrip) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // Hue is a fraction of a full turn, so 1/3 is green. Grey has no hue, and 0 is expected back
    // for it.
    const std::array<Case, 5> cases{{
        {0.0f, 1.0f, 1.0f, Color::red},
        {1.0f / 3.0f, 1.0f, 1.0f, Color::green},
        {2.0f / 3.0f, 1.0f, 1.0f, Color::blue},
        {0.5f, 1.0f, 0.5f, Color{0.0f, 0.5f, 0.5f}},
        {0.0f, 0.0f, 0.25f, Color{0.25f, 0.25f, 0.25f}},
    }};
    for (const auto& c : cases) {
        const Color rgb = Color::HSVToRGB(c.h, c.s, c.v);
        EXPECT_NEAR(rgb.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(rgb.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(rgb.b, c.rgb.b, 1e-5f);
        // Starts outside the valid range, so an output left unwritten fails the checks.
        float h = -1.0f, s = -1.0f, v = -1.0f;
        Color::RGBToHSV(rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
}

}  // namespace
