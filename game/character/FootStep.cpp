/*
 * Turns footfall animation events into one-shot sounds: Awake fetches the components and
 * subscribes to the "Step" message, and each message is checked against the animator's current
 * speed before the clip plays.
 */
#include "game/character/FootStep.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "game/character/CharaAnim.h"

namespace game {

bool FootStep::IsPlayStep(std::string_view motion, float speed) {
    // At a speed of exactly 0.5 "walk" is dropped and "run" is kept, so a blend running both clips
    // does not double its steps.
    if (motion == "walk") {
        return speed < RUN_SPEED;
    }
    if (motion == "run") {
        return speed >= RUN_SPEED;
    }
    return true;
}

void FootStep::Awake() {
    if (!aud) {
        aud = GetComponent<engine::AudioSource>();
    }
    if (!anim) {
        anim = GetComponent<engine::Animator>();
    }
    engine::CheckRequired(*this, aud && anim, "the body's AudioSource and Animator");
    OnMessage("Step", [this](std::string_view motion) { Step(motion); });
}

void FootStep::Step(std::string_view motion) {
    if (!step || !IsPlayStep(motion, anim->GetFloat(CharaAnim::SPEED))) {
        return;
    }
    aud->volume = engine::Random::Range(0.6f, 1.0f) * baseVol;
    aud->PlayOneShot(step);
}

}  // namespace game
