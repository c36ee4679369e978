// The on-foot camera rig: pitch limits, obstruction pull-in and glide back, the sniper kick, the scope.

#include <ostream>
#include <string>

#include "engine/math/Mathf.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

using engine::Mathf;

// Drives the player's camera rig frame by frame and compares its angles, camera place and field of
// view with values worked out from the rig's own tunables. Each test first builds the scene with
// StandOnFloor, because rig(), cam() and scope() all reach through the spawned player. It then
// sets a stick, a flag or a slider, steps the runtime and reads the result. Stick axes stay as set
// until the test changes them, so one call holds the stick over many frames.
class CameraTest : public PlayerFixture {
  protected:
    // Spawns the figure 5 cm up so that it has to land, then runs two more frames to settle. It
    // must return void, since ASSERT_TRUE does not compile in a function that returns a value.
    void StandOnFloor() {
        Floor();
        SpawnPlayer({0.0f, 0.05f, 0.0f});
        ASSERT_TRUE(StepUntilGrounded());
        runtime().Step(2);
    }
    Vector3 NormalAnchorLocal() { return cam().camPos_Normal->localPosition(); }
};

// [SECTION] stick

struct StickCase {
    const char* name;
    engine::Vector2 stick;
    float seconds;
    // Looking up lowers the pitch, so a raised stick ends at minAngle and a lowered one at
    // maxAngle. A purely sideways stick must leave the pitch at 0.
    float pitch(const game::CamParent_Player& r) const {
        return stick.y > 0.0f ? r.minAngle : stick.y < 0.0f ? r.maxAngle : 0.0f;
    }
};
std::ostream& operator<<(std::ostream& os, const StickCase& c) {
    return os << c.name;
}

class Stick : public CameraTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(Stick, PitchStaysWithinItsLimitsAndYawIsUnbounded) {
    const StickCase& c = GetParam();
    StandOnFloor();
    hud().camStick->SetStickAxes(c.stick);
    // The cast may drop a fraction of a frame. The expected yaw below is built from this same
    // count, so the rounding cannot upset it.
    const int frames = static_cast<int>(c.seconds / kDt);
    runtime().Step(frames);
    EXPECT_FLOAT_EQ(rig().roteuler.x, c.pitch(rig()));
    // The yaw is compared as a plain running sum, not wrapped into 0..360, so a left turn from 0
    // must come out negative.
    EXPECT_NEAR(rig().roteuler.y, c.stick.x * rig().speed_h * static_cast<float>(frames) * kDt, 1e-2f);
    EXPECT_EQ(rig().roteuler.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Stick,
                         ::testing::Values(StickCase{"UpStopsAtMinAngle", {0.0f, 1.0f}, 3.0f},
                                           StickCase{"DownStopsAtMaxAngle", {0.0f, -1.0f}, 3.0f},
                                           StickCase{"RightTurnsPastAFullCircle", {1.0f, 0.0f}, 3.0f},
                                           StickCase{"LeftTurnsBelowZero", {-1.0f, 0.0f}, 1.0f}),
                         [](const ::testing::TestParamInfo<StickCase>& p) {
                             // gtest makes this part of the test's name, so names must be unique
                             // and free of spaces and punctuation.
                             return std::string(p.param.name);
                         });

TEST_F(CameraTest, PivotFollowsTheFigureAfterItMoves) {
    StandOnFloor();
    hud().moveStick->SetStickAxes({0.0f, 1.0f});
    runtime().Step(20);
    // A pivot that copied the figure's position before the figure moved would trail by one frame
    // of walking, far more than this tolerance.
    EXPECT_NEAR(Vector3::Distance(rig().transform().position(), player().transform().position()), 0.0f,
                1e-5f);
}

TEST_F(CameraTest, TheRigOutlivesThePlayerAndStaysWhereItWas) {
    StandOnFloor();
    // Aiming first draws the camera away from its normal place, so the return checked at the end
    // is a real movement.
    player().GetComponent<game::EquipWeapon>()->aiming = true;
    runtime().Step(5);
    // Both references are taken while the player exists, because rig() and cam() find their
    // objects through it.
    const engine::Ref<game::CamParent_Player> pivot = &rig();
    const engine::Ref<game::PlayerCam> camera = &cam();
    const Vector3 where = pivot->transform().position();
    engine::Destroy(player());
    hud().camStick->SetStickAxes({1.0f, 0.0f});
    runtime().Step(60);
    ASSERT_TRUE(pivot);
    ASSERT_TRUE(camera);
    EXPECT_EQ(pivot->transform().position(), where);
    EXPECT_GT(pivot->roteuler.y, 0.0f) << "the stick still turns the view";
    EXPECT_NEAR(
        Vector3::Distance(camera->transform().localPosition(), camera->camPos_Normal->localPosition()), 0.0f,
        0.01f)
        << "back at the normal place";
}

// [SECTION] obstruction

struct WallCase {
    const char* tag;
    bool pullsIn;
};
std::ostream& operator<<(std::ostream& os, const WallCase& c) {
    return os << c.tag;
}

class Obstruction : public CameraTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(Obstruction, SceneryPullsTheCameraInAtOnceAndPeopleNever) {
    StandOnFloor();
    runtime().Step(60);
    const Vector3 anchor = NormalAnchorLocal();
    ASSERT_NEAR(Vector3::Distance(cam().transform().localPosition(), anchor), 0.0f, 1e-3f);

    // A wall between the figure and the camera (the camera sits behind, at -z).
    GameObject& wall = testing_support::Box("Wall", {0.0f, 2.0f, -2.0f}, {6.0f, 4.0f, 0.2f}, GetParam().tag);
    runtime().Step(1);
    const Vector3 seen = cam().transform().position();
    if (!GetParam().pullsIn) {
        EXPECT_NEAR(Vector3::Distance(cam().transform().localPosition(), anchor), 0.0f, 1e-3f);
        return;
    }
    EXPECT_NEAR(seen.z, -1.9f, 1e-3f) << "on the wall's near face in the same frame";

    // The wall goes: the camera glides back by lerp at 10 × frame time.
    wall.SetActive(false);
    const Vector3 from = cam().transform().localPosition();
    runtime().Step(1);
    // With a rate of 10 and frames of 1/60 s, each frame covers a sixth of the remaining distance.
    // After 120 more frames the factor left is (5/6)^120, practically nothing.
    const Vector3 expected = Vector3::Lerp(from, anchor, game::PlayerCam::GLIDE_RATE * kDt);
    EXPECT_NEAR(Vector3::Distance(cam().transform().localPosition(), expected), 0.0f, 1e-4f);
    runtime().Step(120);
    EXPECT_NEAR(Vector3::Distance(cam().transform().localPosition(), anchor), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Tags, Obstruction,
                         ::testing::Values(WallCase{"Untagged", true}, WallCase{"Field", true},
                                           WallCase{"NPC", false}, WallCase{"Head", false},
                                           WallCase{"Player", false}),
                         [](const ::testing::TestParamInfo<WallCase>& p) {
                             return std::string(p.param.tag);
                         });

TEST_F(CameraTest, AimingMovesTheCameraOverTheShoulder) {
    StandOnFloor();
    player().GetComponent<game::EquipWeapon>()->aiming = true;
    runtime().Step(120);
    EXPECT_NEAR(Vector3::Distance(cam().transform().localPosition(), cam().camPos_Aim->localPosition()), 0.0f,
                1e-3f);
}

// [SECTION] sniper kick and scope

TEST_F(CameraTest, KickLiftsTheViewAndSettlesWhileTheStoredPitchStays) {
    StandOnFloor();
    // Half a stick downward for ten frames gives a pitch above 1 degree, so a kick written into
    // the stored pitch could not hide behind a zero.
    hud().camStick->SetStickAxes({0.0f, -0.5f});
    runtime().Step(10);
    hud().camStick->SetStickAxes({0.0f, 0.0f});
    const Vector3 stored = rig().roteuler;
    ASSERT_GT(stored.x, 1.0f);

    player().GetComponent<game::AttackCtrlPlayer>()->sniperAiming = true;
    // Setting the flag stands for the shot; the rig has to clear it by itself, which is checked
    // after the loop.
    rig().sniperRecoiling = true;  // a shot
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        runtime().Step(1);
        highest = Mathf::Max(highest, rig().recoilCurrent);
        EXPECT_EQ(rig().roteuler, stored) << "frame " << i;
        float shown = rig().transform().eulerAngles().x;
        // Euler angles may be reported as 0..360, so 359.5 becomes -0.5 before the comparison.
        if (shown > 180.0f) {
            shown -= 360.0f;
        }
        EXPECT_NEAR(shown, stored.x - rig().recoilCurrent, 1e-3f) << "frame " << i;
    }
    EXPECT_GT(highest, 0.9f) << "a kick of about 1 degree at the lowest magnification";
    EXPECT_LT(highest, 1.0f);
    EXPECT_FALSE(rig().sniperRecoiling);
    EXPECT_LT(rig().recoilCurrent, 1e-3f) << "settled back";
}

// Both values run linearly along the slider: halfway between 15 and 3 degrees is 9, and halfway
// between 0.1 and 0.04 is 0.07.
struct ScopeCase {
    float slider;
    float fov;          // degrees while scoped
    float sensitivity;  // share of the stick's normal turn speed while scoped
};
std::ostream& operator<<(std::ostream& os, const ScopeCase& c) {
    return os << "slider " << c.slider;
}

class Scope : public CameraTest, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(Scope, SliderSetsTheFieldOfViewAndSlowsTheStick) {
    const ScopeCase& c = GetParam();
    StandOnFloor();
    EXPECT_FLOAT_EQ(camera().fieldOfView, game::ScopeMag::NORMAL_FOV);
    player().GetComponent<game::AttackCtrlPlayer>()->sniperAiming = true;
    scope().ScopeIn();
    // No frame is stepped before the next check, so the slider change itself must update the
    // camera.
    hud().sniperSlider->SetValue(c.slider);
    EXPECT_NEAR(camera().fieldOfView, c.fov, 1e-4f) << "applied at once";

    const float yaw = rig().roteuler.y;
    hud().camStick->SetStickAxes({1.0f, 0.0f});
    runtime().Step(1);
    EXPECT_NEAR(rig().roteuler.y - yaw, c.sensitivity * rig().speed_h * kDt, 1e-4f);

    scope().ScopeOut();
    EXPECT_FLOAT_EQ(camera().fieldOfView, game::ScopeMag::NORMAL_FOV);
    scope().ScopeIn();
    EXPECT_NEAR(camera().fieldOfView, c.fov, 1e-4f) << "the magnification survives between scope uses";
}

INSTANTIATE_TEST_SUITE_P(Magnifications, Scope,
                         ::testing::Values(ScopeCase{0.0f, 15.0f, 0.1f}, ScopeCase{0.5f, 9.0f, 0.07f},
                                           ScopeCase{1.0f, 3.0f, 0.04f}));

TEST_F(CameraTest, StickTurnsAtFullSpeedWhenNotScoped) {
    StandOnFloor();
    // The slider is at full magnification, which would cut the turn to 0.04 of its speed if it
    // counted without the scope.
    hud().sniperSlider->SetValue(1.0f);
    hud().camStick->SetStickAxes({1.0f, 0.0f});
    runtime().Step(1);
    EXPECT_NEAR(rig().roteuler.y, rig().speed_h * kDt, 1e-4f);
}

}  // namespace
}  // namespace player_test
