#pragma once
// Tutorial_Shoot: the shooting lesson of mission 0 before its first clear. The screen darkens and
// holes open over the controls one at a time: look at the target, press aim, read the aiming
// direction, shoot. It ends on an attack press in its last two steps.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class WeaponSelectDialog;

class Tutorial_Shoot : public engine::Behaviour {
  public:
    enum class State { Target = 0, Aim = 1, Direction = 2, Shoot = 3 };
    /// Weapon the lesson puts in the player's hands.
    static constexpr int TUTORIAL_WEAPON = 1;

    State state = State::Target;
    engine::Ref<engine::GameObject> maskUI;
    engine::Ref<engine::GameObject> unmask_target;
    engine::Ref<engine::GameObject> unmask_aim;
    engine::Ref<engine::GameObject> unmask_shoot;
    engine::Ref<engine::GameObject> parts_target;
    engine::Ref<engine::GameObject> parts_aim;
    engine::Ref<engine::GameObject> parts_direction;
    engine::Ref<engine::GameObject> parts_shoot;
    std::vector<engine::Ref<engine::GameObject>> unmasks;
    std::vector<engine::Ref<engine::GameObject>> parts;
    /// The full-screen background; it catches touches only in the Target step.
    engine::Ref<engine::Image> backgroundImg;
    engine::Ref<engine::GameObject> nextBtn;
    /// The weapon selection, which puts the lesson's pistol in hand and stores it.
    engine::Ref<WeaponSelectDialog> weaponSelectDialog;

    void StartTutorial();
    void SetState(State s);
    void Reset();
    /// The "next" button: one step on (Shoot stays).
    void NextButton();
    /// Every aim press: from the Aim step, one step on.
    void Tutorial_AimBtn();
    /// Every attack press: in the Direction or Shoot step, the lesson is over.
    void Tutorial_AttackBtn();

  protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
