// Motion relative to the camera: walking follows the stick, sprinting runs where the camera looks,
// and the body turns toward its motion or, while aiming, toward the view.

#include <ostream>
#include <string>

#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "game/player/PlayerTunables.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

class MoveTest : public PlayerFixture {
  protected:
    /// The figure standing on the floor, the camera rig turned to look along +x (so the camera's
    /// right is -z).
    void StandLookingAlongX() {
        Floor();
        SpawnPlayer({0.0f, 0.05f, 0.0f});
        rig().transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        ASSERT_TRUE(StepUntilGrounded());
        runtime().Step(2);
    }
    /// Horizontal angle between the figure's facing and +x, degrees.
    float FacingAngleFromX() {
        Vector3 f = player().transform().forward();
        f.y = 0.0f;
        return Vector3::Angle(f, Vector3::right);
    }
};

struct MoveCase {
    const char* name;
    bool crouch;
    bool sprint;
    engine::Vector2 stick;
    Vector3 direction;  // expected world direction of motion
    /// The speed the shipped tunables give this posture (not the controller's own copy of it).
    float speed() const {
        const auto t = engine::Resources::Load<game::PlayerTunables>("Tunables/Player");
        return sprint ? t->sprintSpeed : (crouch ? t->crouchSpeedLimit : t->speed);
    }
};
std::ostream& operator<<(std::ostream& os, const MoveCase& c) {
    return os << c.name;
}

class Motion : public MoveTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Motion, FollowsTheStickRelativeToTheCameraOrRunsWhereItLooks) {
    const MoveCase& c = GetParam();
    StandLookingAlongX();
    if (c.crouch) {
        hud().Crouch();
    }
    if (c.sprint) {
        hud().PressSprint();
    }
    hud().moveStick->SetStickAxes(c.stick);
    runtime().Step(2);  // get up to speed

    const Vector3 before = player().transform().position();
    constexpr int kFrames = 30;
    runtime().Step(kFrames);
    Vector3 moved = player().transform().position() - before;
    moved.y = 0.0f;
    const float seconds = kFrames * kDt;
    EXPECT_NEAR(moved.magnitude() / seconds, c.speed(), 0.02f);
    EXPECT_NEAR(Vector3::Angle(moved, c.direction), 0.0f, 0.5f);
    const float speedParam = player().GetComponent<game::CharaAnim>()->anim->GetFloat("Speed");
    EXPECT_FLOAT_EQ(speedParam, 1.0f) << "\"Speed\" follows the motion: the stick, or a full sprint";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Motion,
    ::testing::Values(MoveCase{"WalkForward", false, false, {0.0f, 1.0f}, Vector3::right},
                      MoveCase{"WalkRight", false, false, {1.0f, 0.0f}, Vector3::back},
                      MoveCase{"CrouchForward", true, false, {0.0f, 1.0f}, Vector3::right},
                      MoveCase{"SprintIgnoresAStickToTheLeft", false, true, {-1.0f, 0.0f}, Vector3::right},
                      MoveCase{"SprintIgnoresAStickBack", false, true, {0.0f, -1.0f}, Vector3::right}),
    [](const ::testing::TestParamInfo<MoveCase>& p) { return std::string(p.param.name); });

struct FacingCase {
    const char* name;
    bool aiming;
    bool sprint;
    float angleAfterOneFrame;  // from +x, starting at 90 (facing +z)
};
std::ostream& operator<<(std::ostream& os, const FacingCase& c) {
    return os << c.name;
}

class Facing : public MoveTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, TurnsTowardMotionOrViewAtItsRate) {
    const FacingCase& c = GetParam();
    StandLookingAlongX();
    ASSERT_NEAR(FacingAngleFromX(), 90.0f, 1e-3f);
    player().GetComponent<game::EquipWeapon>()->aiming = c.aiming;
    if (c.sprint) {
        hud().PressSprint();
    }
    runtime().Step(1);
    EXPECT_NEAR(FacingAngleFromX(), c.angleAfterOneFrame, 0.05f);
}

// Slerp factors per frame of 1/60 s: 6 × dt = 0.1 toward the motion, 20 × dt = 1/3 toward the view.
INSTANTIATE_TEST_SUITE_P(Cases, Facing,
                         ::testing::Values(FacingCase{"NoInputKeepsTheFacing", false, false, 90.0f},
                                           FacingCase{"SprintTurnsTowardTheView", false, true, 81.0f},
                                           FacingCase{"AimingTurnsFasterTowardTheView", true, false, 60.0f}),
                         [](const ::testing::TestParamInfo<FacingCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace player_test
