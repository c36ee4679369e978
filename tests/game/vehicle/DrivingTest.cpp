// The player's driving through the pedal buttons and the steering stick: reversing, coasting,
// braking, steering at rest, the distance per second at 30 and 60 frames per second, and the
// driving camera.

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicle_test {
namespace {

using engine::Mathf;

// Boards a car, works the pedals and sticks for a set time or number of frames, and measures
// speed, heading, distance or view. Speed and heading are read from the player's car controller,
// which carries the boarded car, while limits come from the car's status and wheel angles from its
// body. Several tests write `currentSpeed` directly to start from a known speed instead of driving
// up to it. Pedals stay held until released, so a test that goes on to another pedal or case has
// to let go first.
class DrivingTest : public VehicleFixture {
  protected:
    game::CarBody& BoardNew(const Vector3& at = {0.0f, 0.0f, 10.0f}) {
        game::CarBody& car = Car("CarMedium", at);
        Board(car);
        return car;
    }
    float Yaw() { return pcc().transform().eulerAngles().y; }
    /// Frames until the speed changes sign or reaches 0, at most `limit`.
    int FramesUntilRest(int limit) {
        // The starting speed must not be 0, since its sign is the reference. A held pedal can
        // carry the speed across 0 within one frame without landing on it, for example from 3 to
        // -2, so a change of sign counts as rest too.
        const float start = pcc().currentSpeed;
        for (int i = 1; i <= limit; ++i) {
            runtime().Step();
            if (pcc().currentSpeed == 0.0f || (pcc().currentSpeed > 0.0f) != (start > 0.0f)) {
                return i;
            }
        }
        // A car that never comes to rest yields -1, a negative time that fails the caller's
        // comparison.
        return -1;
    }
};

TEST_F(DrivingTest, BrakingFromRestReversesUpToTheLimitAndSteeringRightThenTurnsLeft) {
    game::CarBody& car = BoardNew();
    const float reverseLimit = Status(car).speed_player_max_bwd;
    const float startZ = pcc().transform().position().z;
    Hold("BrakeBtn");
    runtime().Advance(3.0f);
    // Three seconds on the brake must reach the limit, and the exact match shows that the speed is
    // held there and does not run past it.
    EXPECT_FLOAT_EQ(pcc().currentSpeed, -reverseLimit);
    EXPECT_LT(pcc().transform().position().z, startZ - 1.0f) << "the car backs away along -z";

    // Full right while reversing turns the nose left (yaw falls); the same going forward raises it.
    Stick("SteerStick").SetStickAxes({1.0f, 0.0f});
    const float before = Yaw();
    runtime().Advance(0.5f);
    // Yaw wraps at 360, so a plain subtraction would mislead: turning left from 0 to 340 has to
    // count as -20, not as +340.
    EXPECT_LT(Mathf::DeltaAngle(before, Yaw()), -10.0f);
    Release("BrakeBtn");
    // Set by hand to skip slowing down from reverse, so the half second that follows is all
    // forward driving.
    pcc().currentSpeed = 300.0f;
    Hold("AccelBtn");
    const float ahead = Yaw();
    runtime().Advance(0.5f);
    EXPECT_GT(Mathf::DeltaAngle(ahead, Yaw()), 10.0f);
}

TEST_F(DrivingTest, PedalsAndCoastingBringTheCarToRestOnTime) {
    BoardNew();
    const float accel = pcc().accelSpeed;
    // A pedal pressed against the direction of travel changes the speed by `accel * power` per
    // second, which gives the expected times below. With 100 and 5, braking from 1000 would take 2
    // s. The coasting rows amount to a loss of 100 per second: 150 is gone after 1.5 s.
    const float power = static_cast<float>(pcc().reversePower);
    struct Case {
        const char* name;
        const char* pedal;  // nullptr: none
        float speed;
        float seconds;  // to rest
    };
    const std::array<Case, 4> cases{{
        {"coasting from 150", nullptr, 150.0f, 1.5f},
        {"coasting backwards from -150", nullptr, -150.0f, 1.5f},
        {"braking from 1000", "BrakeBtn", 1000.0f, 1000.0f / (accel * power)},
        {"accelerating against -300", "AccelBtn", -300.0f, 300.0f / (accel * power)},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pcc().currentSpeed = c.speed;
        if (c.pedal) {
            Hold(c.pedal);
        }
        const int frames = FramesUntilRest(600);
        // Rest is noticed in whole frames, so the result may be off by one frame; the extra
        // hundredth absorbs rounding.
        EXPECT_NEAR(static_cast<float>(frames) * kDt, c.seconds, kDt * 1.01f);
        if (c.pedal) {
            Release(c.pedal);
        }
        // With a pedal held, the speed may already be past 0, so the controller is cleared before
        // the next case.
        pcc().Reset();
    }
}

TEST_F(DrivingTest, AtRestTheStickTurnsTheFrontWheelsButNotTheCar) {
    game::CarBody& car = BoardNew();
    const Quaternion start = pcc().transform().rotation();
    Stick("SteerStick").SetStickAxes({1.0f, 0.0f});
    runtime().Advance(1.0f);
    EXPECT_LT(Quaternion::Angle(pcc().transform().rotation(), start), 1e-3f);
    ASSERT_GE(car.frontWheelParents.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // The local angle is read as a signed difference from straight ahead, so it can be
        // compared with the steering limit directly.
        EXPECT_NEAR(
            Mathf::DeltaAngle(0.0f, car.frontWheelParents[static_cast<std::size_t>(i)]->localEulerAngles().y),
            game::PlayerCarController::WHEEL_STEER_MAX, 1e-3f);
    }
}

TEST_F(DrivingTest, TheDistancePerSecondIsTheSameAtThirtyAndSixtyFramesPerSecond) {
    game::CarBody& car = BoardNew();
    const float top = Status(car).speed_player_max_fwd;
    Hold("AccelBtn");
    float covered[2] = {0.0f, 0.0f};
    const float rates[2] = {60.0f, 30.0f};
    for (int r = 0; r < 2; ++r) {
        // Both passes start at the limit, so what is compared is steady travel and not how the car
        // accelerates at each frame rate.
        pcc().currentSpeed = top;  // the accelerator holds it at the limit
        // One frame at the new rate runs before the starting point is taken and is left out of the
        // measurement.
        runtime().Frame(1.0f / rates[r]);
        const Vector3 from = pcc().transform().position();
        // Two seconds at either rate: 120 frames at 60 per second, 60 frames at 30.
        const int frames = static_cast<int>(rates[r] * 2.0f);
        for (int i = 0; i < frames; ++i) {
            runtime().Frame(1.0f / rates[r]);
        }
        covered[r] = Vector3::Distance(pcc().transform().position(), from);
    }
    // The constant turns the speed number into distance per second, and the factor 2 stands for
    // the two seconds measured.
    const float expected = top * game::PlayerCarController::SPEED_UNIT_SECONDS * 2.0f;
    EXPECT_NEAR(covered[0], expected, 0.05f * expected) << "60 fps";
    EXPECT_NEAR(covered[1], covered[0], 0.02f * expected) << "30 fps";
}

TEST_F(DrivingTest, TheViewStaysWhereTurnedInAStandingCarAndSwingsBehindAMovingOne) {
    BoardNew();
    Stick("CamStick").SetStickAxes({1.0f, 0.5f});
    runtime().Advance(0.5f);
    Stick("CamStick").SetStickAxes({0.0f, 0.0f});
    runtime().Step();
    const Vector3 turned = vehicleRig().transform().eulerAngles();
    // The view has to be well off the car's heading first; otherwise the later check that it
    // swings behind the car would pass without any swing.
    ASSERT_GT(Mathf::Abs(Mathf::DeltaAngle(Yaw(), turned.y)), 45.0f);
    runtime().Advance(2.0f);
    const Vector3 still = vehicleRig().transform().eulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(turned.y, still.y), 0.0f, 1e-3f) << "a standing car leaves the view";

    Hold("AccelBtn");
    runtime().Advance(4.0f);
    const Vector3 moving = vehicleRig().transform().eulerAngles();
    EXPECT_LT(Mathf::Abs(Mathf::DeltaAngle(Yaw(), moving.y)), 5.0f) << "the view swings behind the car";
    EXPECT_NEAR(Mathf::DeltaAngle(turned.x, moving.x), 0.0f, 0.5f) << "keeping the chosen pitch";
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, moving.z), 0.0f, 1e-3f) << "never rolling";
    EXPECT_LT(Vector3::Distance(vehicleRig().transform().position(), pcc().transform().position()), 1e-3f);
}

}  // namespace
}  // namespace vehicle_test
