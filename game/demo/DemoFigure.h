#pragma once
// Walks the Demo figure with the movement stick (world x and z, at up to `moveSpeed`), feeds the
// locomotion "Speed" from the stick or, when the stick rests, from the speed slider, punches on
// Punch(), and plays a quiet footstep on each "Step" animation event.

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"

namespace game {

class DemoFigure : public engine::Behaviour {
  public:
    engine::Ref<engine::Joystick> moveStick;
    engine::Ref<engine::Slider> speedSlider;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> voice;
    float moveSpeed = 3.0f;    // metres per second at full deflection
    float turnSpeed = 540.0f;  // degrees per second
    int steps = 0;

    void Punch();

    void Awake() override;
    void Update() override;
    void Inspect(engine::Inspector& out) const override;
};

}  // namespace game
