#pragma once
// FootStep: on bodies that sound their own footsteps (NPC bodies that should be heard walking). The
// footfall events of the walk and run clips ("Step" with "walk" or "run") each play the step clip
// once, filtered so that only the dominant clip of the locomotion blend sounds.

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class FootStep : public engine::Behaviour {
  public:
    /// Volume of a step before its random spread of 0.6..1.
    static constexpr float baseVol = 0.7f;
    /// "Speed" at and above which the run clip dominates the blend.
    static constexpr float RUN_SPEED = 0.5f;

    /// The source that plays the steps and the body's animator (fetched at set-up when unset; required).
    engine::Ref<engine::AudioSource> aud;
    engine::Ref<engine::Animator> anim;
    /// The footstep clip (set in the template).
    std::shared_ptr<const engine::AudioClip> step;

    /// Animation event: plays one step at 0.6..1 × baseVol when IsPlayStep keeps it.
    void Step(std::string_view motion);

    /// The step filter shared by every body: "walk" sounds below RUN_SPEED, "run" at and above it,
    /// any other motion always.
    static bool IsPlayStep(std::string_view motion, float speed);

  protected:
    void Awake() override;
};

}  // namespace game
