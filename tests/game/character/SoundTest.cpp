/*
 * Checks how messages sent to a body become sounds. A "Step" message passes a filter on the
 * animator's Speed and then reaches the figure's CharaSE, or is played by the body itself if that
 * body has footsteps. A "PlaySE" message plays a swing and, for a punch, also opens the weapon's
 * hit window. Calls are counted by CountingSE and real playbacks by the recording audio backend,
 * so Speed has to be set before a step is sent.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/character/BodySE.h"
#include "game/character/CharaSE.h"
#include "game/character/FootStep.h"
#include "tests/game/character/CharaFixture.h"

namespace character_test {
namespace {

/// Counts the figure's footsteps as its CharaSE hears them.
class CountingSE : public game::CharaSE {
  public:
    int steps = 0;
    int clicks = 0;
    // Neither override calls the base class, so a counted step or click adds nothing to the
    // recorder.
    void FootStep() override { ++steps; }
    void NoBullet() override { ++clicks; }
};

class SoundTest : public CharaFixture {
  protected:
    engine::NullAudioBackend& recorder() { return *engine::AudioSystem::Current().recorder(); }
};

// IsPlayStep is static and works on its arguments alone, so this test needs no runtime.
TEST(StepFilter, OnlyTheDominantClipOfTheBlendSounds) {
    struct Case {
        const char* motion;
        float speed;
        bool plays;
    };
    // The switch is at exactly 0.5: at 0.49 only "walk" sounds, at 0.5 only "run". "land" passes
    // at both ends of the range.
    const Case cases[] = {{"walk", 0.0f, true},  {"walk", 0.49f, true}, {"walk", 0.5f, false},
                          {"run", 0.49f, false}, {"run", 0.5f, true},   {"run", 1.0f, true},
                          {"land", 0.0f, true},  {"land", 1.0f, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::FootStep::IsPlayStep(c.motion, c.speed), c.plays) << c.motion << " at " << c.speed;
    }
}

TEST_F(SoundTest, CharaSERoutesNamedSounds) {
    GameObject& go = GameObject::Create("Figure");
    auto& se = go.AddComponent<CountingSE>();
    se.Play("step");
    se.Play("noBullet");
    // A name that must change neither counter.
    se.Play("swing");
    EXPECT_EQ(se.steps, 1);
    EXPECT_EQ(se.clicks, 1);
}

TEST_F(SoundTest, BodyStepsReachTheFigureThroughTheFilter) {
    // Built by hand instead of with MakeFigure, because CountingSE has to be on the root when the
    // components wake.
    runtime().BeginBuild();
    GameObject& root = GameObject::Create("Figure");
    auto& setter = root.AddComponent<CharaSetter>();
    setter.bodyIndex = 0;
    root.AddComponent<game::CharaAnim>();
    auto& se = root.AddComponent<CountingSE>();
    runtime().EndBuild();
    GameObject& body = *setter.body;
    auto& anim = *body.GetComponent<engine::Animator>();

    // At 1.0 the walk step is dropped and the run step counted, giving 1; at 0.3 the walk step
    // passes and makes it 2.
    anim.SetFloat("Speed", 1.0f);
    body.SendMessage("Step", "walk");
    body.SendMessage("Step", "run");
    EXPECT_EQ(se.steps, 1);
    anim.SetFloat("Speed", 0.3f);
    body.SendMessage("Step", "walk");
    EXPECT_EQ(se.steps, 2);
    EXPECT_EQ(recorder().PlayCount("step_walk"), 0) << "body 0 has no footsteps of its own";
}

TEST_F(SoundTest, BodiesWithFootStepSoundTheirOwnSteps) {
    // Body 2 (the workers) sounds its own steps; an NPC on body 0 stays silent.
    for (int bodyIndex : {0, 2}) {
        // Clears the plays of the previous body, so the count below belongs to this one.
        recorder().ClearRecords();
        GameObject& npc = MakeFigure({.body = bodyIndex, .figure = 0, .mat = 0});
        GameObject& body = *Setter(npc).body;
        body.GetComponent<engine::Animator>()->SetFloat("Speed", 0.3f);
        body.SendMessage("Step", "walk");
        body.SendMessage("Step", "run");
        const int expected = bodyIndex == 2 ? 1 : 0;
        EXPECT_EQ(recorder().PlayCount("step_walk"), expected) << "body " << bodyIndex;
        if (expected == 0) {
            // Nothing was recorded for this body, so there is no last play to read.
            continue;
        }
        const auto& play = recorder().plays().back();
        // The volume may vary between 60 % and 100 % of baseVol; the 1e-5 allows for float
        // rounding.
        EXPECT_GE(play.volume, 0.6f * game::FootStep::baseVol - 1e-5f);
        EXPECT_LE(play.volume, game::FootStep::baseVol + 1e-5f);
    }
}

TEST_F(SoundTest, SwingOpensAShortHitWindowAndAThrowNone) {
    struct Case {
        const char* type;
        bool window;
    };
    const Case cases[] = {{"swing_punch", true}, {"throw", false}, {"other", false}};
    for (const Case& c : cases) {
        recorder().ClearRecords();
        GameObject& figure = MakeFigure({.type = CharaSetter::Type::Fighter, .body = 0, .armed = true});
        runtime().Step(1);
        auto& weapon = *figure.GetComponent<game::EquipWeapon>();
        Setter(figure).body->SendMessage("PlaySE", c.type);
        EXPECT_EQ(weapon.meleeAttacking, c.window) << c.type;
        runtime().Step(1);
        // A throw uses the same swing sound as a punch but opens no window, so sound and window
        // are checked separately.
        const bool sounded = std::string(c.type) != "other";
        EXPECT_EQ(recorder().PlayCount("punch_swing"), sounded ? 1 : 0) << c.type;
        runtime().Advance(0.25f);
        EXPECT_FALSE(weapon.meleeAttacking) << "the window closes after 0.2 s";
    }
}

}  // namespace
}  // namespace character_test
