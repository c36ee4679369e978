// Postures: a posture chosen in the air applies on landing; sprint and crouch exclude each other.

#include <functional>
#include <ostream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

// Checks how crouching, sprinting and jumping combine, comparing the controller's flags with the
// capsule height and the animator's state, which have to agree. Input comes from the HUD buttons,
// from named keys or straight from the controller, and a frame is stepped before the result is
// read. A posture picked during a jump waits for the landing, while a crouched walk off an edge
// keeps its posture all the way down. StandOnFloor or a spawn of the test's own has to come first,
// since the helpers read the player's components.
class PostureTest : public PlayerFixture {
  protected:
    void StandOnFloor() {
        Floor();
        SpawnPlayer({0.0f, 0.1f, 0.0f});
        ASSERT_TRUE(StepUntilGrounded());
        runtime().Step(2);
    }
    // The heights are compared exactly, so the controller has to hand its crouching or standing
    // height to the capsule unaltered.
    bool CrouchCapsule() { return capsule().height() == game::PlayerController::CROUCH_HEIGHT; }
    bool StandingCapsule() { return capsule().height() == controller().colliderH; }
};

// The two callbacks act on either side of the take-off, and an empty one means no input at that
// point. The remaining fields describe the figure after landing.
struct AirCase {
    const char* name;
    std::function<void(const Hud&)> beforeJump;
    std::function<void(const Hud&)> inAir;
    bool crouchingAfter;
    bool sprintingAfter;
    std::string stateAfter;  // the animator's state once landed
};
std::ostream& operator<<(std::ostream& os, const AirCase& c) {
    return os << c.name;
}

class AirPosture : public PostureTest, public ::testing::WithParamInterface<AirCase> {};

TEST_P(AirPosture, PostureChosenInTheAirAppliesOnLanding) {
    const AirCase& c = GetParam();
    StandOnFloor();
    c.beforeJump(hud());
    // One frame lets the first posture take effect before the jump is pressed.
    runtime().Step(1);
    hud().Jump();
    runtime().Step(6);
    // Guards the case itself: if the figure were already down, the next input would be an ordinary
    // one on the ground.
    ASSERT_TRUE(controller().jumping);
    c.inAir(hud());
    runtime().Step(2);
    EXPECT_TRUE(StandingCapsule()) << "the figure keeps its jumping capsule until it lands";
    EXPECT_EQ(animState(), "Jump") << "no posture trigger while in the air";

    ASSERT_TRUE(StepUntilLanded());
    EXPECT_EQ(controller().crouching, c.crouchingAfter);
    EXPECT_EQ(controller().sprinting, c.sprintingAfter);
    EXPECT_EQ(CrouchCapsule(), c.crouchingAfter);
    EXPECT_EQ(animState(), c.stateAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AirPosture,
    ::testing::Values(AirCase{"CrouchPressedInTheAir", [](const Hud&) {}, [](const Hud& h) { h.Crouch(); },
                              true, false, "Crouch"},
                      AirCase{"JumpFromACrouch", [](const Hud& h) { h.Crouch(); }, [](const Hud&) {}, true,
                              false, "Crouch"},
                      AirCase{"SprintReleasedInTheAir", [](const Hud& h) { h.PressSprint(); },
                              [](const Hud& h) { h.ReleaseSprint(); }, false, false, "Locomotion"},
                      AirCase{"SprintPressedInTheAirIsIgnored", [](const Hud&) {},
                              [](const Hud& h) { h.PressSprint(); }, false, false, "Locomotion"},
                      AirCase{"SprintHeldThroughTheJump", [](const Hud& h) { h.PressSprint(); },
                              [](const Hud&) {}, false, true, "Sprint"}),
    [](const ::testing::TestParamInfo<AirCase>& p) { return std::string(p.param.name); });

TEST_F(PostureTest, WalkingOffALedgeCrouchedLandsCrouchedWithoutAPostureChange) {
    // The box is 3 m high around y = 1.5, so its top is at y = 3 and its edge at z = 2. The figure
    // starts just above it.
    testing_support::Box("Roof", {0.0f, 1.5f, 0.0f}, {4.0f, 3.0f, 4.0f});
    Floor();
    SpawnPlayer({0.0f, 3.1f, 0.0f});
    ASSERT_TRUE(StepUntilGrounded());
    hud().Crouch();
    runtime().Step(1);
    ASSERT_EQ(animState(), "Crouch");

    hud().moveStick->SetStickAxes({0.0f, 1.0f});  // the camera looks along +z: walk off the roof's edge
    bool fell = false;
    // Ends once the figure is well below the roof, or after 600 frames if it never leaves. The
    // posture is checked in every frame because a brief change would be gone by the landing.
    for (int i = 0; i < 600 && player().transform().position().y > 0.5f; ++i) {
        runtime().Step(1);
        // Remembers the fall, as the flag may be cleared again before the loop ends.
        fell = fell || controller().falling;
        ASSERT_EQ(animState(), "Crouch") << "frame " << i;
        ASSERT_TRUE(CrouchCapsule()) << "frame " << i;
    }
    ASSERT_TRUE(fell);
    hud().moveStick->SetStickAxes({0.0f, 0.0f});
    ASSERT_TRUE(StepUntilLanded());
    EXPECT_TRUE(controller().crouching);
    EXPECT_TRUE(CrouchCapsule());
    EXPECT_EQ(animState(), "Crouch");
    // A drop of about 3 m is far below the 15 m that FallTest still expects to cost nothing.
    EXPECT_FLOAT_EQ(status().life, 100.0f);
}

TEST_F(PostureTest, SprintClearsTheCrouchAndCrouchIsRefusedWhileSprinting) {
    StandOnFloor();
    hud().Crouch();
    runtime().Step(1);
    ASSERT_TRUE(CrouchCapsule());

    hud().PressSprint();
    runtime().Step(1);
    EXPECT_FALSE(controller().crouching);
    EXPECT_TRUE(StandingCapsule());
    EXPECT_EQ(animState(), "Sprint");

    hud().Crouch();
    runtime().Step(1);
    EXPECT_FALSE(controller().crouching);
    EXPECT_EQ(animState(), "Sprint");

    // The release must lead to plain walking: neither the crouch cleared by the sprint nor the
    // refused press comes back.
    hud().ReleaseSprint();
    runtime().Step(1);
    EXPECT_FALSE(controller().sprinting);
    EXPECT_EQ(animState(), "Locomotion");
}

TEST_F(PostureTest, KeySTogglesSprintLikeTheButton) {
    StandOnFloor();
    engine::InputState& input = runtime().Get<engine::PlatformService>().input();
    // The key stays down until it is set to false, and sprinting has to last exactly as long. The
    // steps in between bring no new key event.
    input.SetKey("s", true);
    runtime().Step(1);
    EXPECT_TRUE(controller().sprinting);
    runtime().Step(3);
    EXPECT_TRUE(controller().sprinting) << "held, not toggled";
    input.SetKey("s", false);
    runtime().Step(1);
    EXPECT_FALSE(controller().sprinting);
}

TEST_F(PostureTest, ASprintFromAStandstillRunsAndSoundsLikeASprint) {
    StandOnFloor();
    auto& recorder = *engine::AudioSystem::Current().recorder();
    // Drops sounds recorded so far, so the footsteps counted below belong to the sprint alone. The
    // move stick is never touched.
    recorder.ClearRecords();
    controller().SprintBtnDown();
    runtime().Advance(1.5f);
    EXPECT_EQ(animState(), "Sprint");
    EXPECT_GE(player().GetComponent<game::CharaAnim>()->anim->GetFloat(game::CharaAnim::SPEED), 0.99f)
        << "the speed the pose is drawn at";
    EXPECT_GE(recorder.PlayCount("step_walk"), 3) << "a sprint of 1.5 s makes footsteps";
    controller().SprintBtnUp();
}

TEST_F(PostureTest, TheSpaceKeyJumpsLikeTheButton) {
    // The desktop sends "space" for the space bar and for a controller's A button.
    StandOnFloor();
    const float groundY = player().transform().position().y;
    engine::InputState& input = runtime().Get<engine::PlatformService>().input();
    input.SetKey("space", true);
    runtime().Step(1);
    // The key is down for a single frame, and the jump has to carry on without it.
    input.SetKey("space", false);
    EXPECT_TRUE(controller().jumping);
    runtime().Step(10);
    EXPECT_GT(player().transform().position().y, groundY + 0.3f);
    EXPECT_TRUE(StepUntilLanded());
}

}  // namespace
}  // namespace player_test
