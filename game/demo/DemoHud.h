#pragma once
// The Demo scene's HUD: a screen-space canvas with a title in English and a line in Japanese, a speed
// slider, a sound button labelled in the player's language, and the two virtual sticks
// ("MoveStick" bottom left, "CamStick" bottom right).

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"

namespace game {

struct DemoHud {
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Slider> speedSlider;
    engine::Ref<engine::Joystick> moveStick;
    engine::Ref<engine::Joystick> camStick;

    static DemoHud Build();
};

}  // namespace game
