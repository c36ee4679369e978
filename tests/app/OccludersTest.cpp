/*
 * Puts one building and one person through the sequence `Begin`, `Offer`, `Finish`, `Hide` and
 * compares the verdict with what the geometry gives. Each case has its own `Occluders`, so nothing
 * carries over from the one before.
 */
#include <gtest/gtest.h>

#include "app/desktop/Occluders.h"
#include "engine/math/Quaternion.h"

namespace {

using desktop::Occluders;
using engine::Bounds;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

// A building 10 m wide, 10 m tall and 2 m deep straddling z = 0, seen from `eye` looking along +z,
// and a person-sized box somewhere: hidden only when every line of sight to it passes the building.
TEST(OccludersTest, HidesOnlyWhatLiesWhollyBehindABox) {
    struct Case {
        const char* what;
        Vector3 eye;
        float buildingYaw;  // degrees
        Vector3 personAt;   // feet
        bool hidden;
    };
    // For the peeking case, the building's front edge at x = 5 is 9 m ahead of the eye, a slope of
    // 5 / 9 = 0.56. The person's outer near corner, x = 8.2 at 13.7 m, has a slope of 0.60 and
    // shows past it, while the inner far corner, 7.6 / 14.3 = 0.53, is covered.
    const Case cases[] = {
        {"straight behind the building", {0.0f, 1.6f, -10.0f}, 0.0f, {0.0f, 0.0f, 4.0f}, true},
        {"behind a building turned 30 degrees", {0.0f, 1.6f, -10.0f}, 30.0f, {0.0f, 0.0f, 4.0f}, true},
        {"peeking past the building's edge", {0.0f, 1.6f, -10.0f}, 0.0f, {7.9f, 0.0f, 4.0f}, false},
        {"between the eye and the building", {0.0f, 1.6f, -10.0f}, 0.0f, {0.0f, 0.0f, -5.0f}, false},
        {"seen over the roof", {0.0f, 30.0f, -10.0f}, 0.0f, {0.0f, 0.0f, 20.0f}, false},
        {"eye against the wall: the near plane cuts the building",
         {0.0f, 1.6f, -1.1f},
         0.0f,
         {0.0f, 0.0f, 4.0f},
         false},
    };
    // The near plane at 0.3 m matters to the last case, where the wall is just 0.1 m from the eye.
    const Matrix4x4 proj = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
    const Bounds unitBox(Vector3::zero, Vector3::one * 0.5f);
    for (const Case& c : cases) {
        const Matrix4x4 view = Matrix4x4::LookAt(c.eye, c.eye + Vector3::forward, Vector3::up);
        Occluders occluders;
        occluders.Begin(proj * view, c.eye);
        // Raised by half its height, the building stands on y = 0.
        occluders.Offer(Matrix4x4::TRS({0.0f, 5.0f, 0.0f}, Quaternion::Euler(0.0f, c.buildingYaw, 0.0f),
                                       {10.0f, 10.0f, 2.0f}),
                        unitBox);
        occluders.Finish();
        const Vector3 lo = c.personAt - Vector3(0.3f, 0.0f, 0.3f);
        const Vector3 hi = c.personAt + Vector3(0.3f, 1.8f, 0.3f);
        EXPECT_EQ(occluders.Hide(lo, hi), c.hidden) << c.what;
    }
}

}  // namespace
