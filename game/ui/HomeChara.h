#pragma once
// HomeChara: the saved character standing on the home screen, aiming a gun drawn at random from the
// pistol, assault rifle, sniper rifle, SMG and rocket launcher. The aim eases in over the first
// fraction of a second.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class FullBodyIK;
}

namespace game {

class WeaponManager;

class HomeChara : public engine::Behaviour {
  public:
    /// The guns the figure may hold.
    static constexpr std::array<int, 5> WEAPON_IDS = {1, 3, 7, 8, 10};
    /// Height of the aim point for the sniper rifle, metres.
    static constexpr float SNIPER_AIM_HEIGHT = 1.288f;

    /// The figure on show (a placeholder until set-up replaces it).
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::FullBodyIK> ik;
    /// The gun shown, drawn at set-up.
    int weaponID = 1;
    /// The point the figure aims at.
    engine::Ref<engine::Transform> aimTarget;
    engine::Ref<WeaponManager> weaponManager;
    /// The home camera and its pose for the rocket launcher.
    engine::Ref<engine::Transform> cam;
    engine::Ref<engine::Transform> camPos_RPG;
    /// Current aim weight, 0 at set-up.
    float weight = 0.0f;

  protected:
    void Start() override;
    void Update() override;

  private:
    /// Builds the saved figure in its saved colour.
    void BuildFigure();
    /// The gun in the hand (the back for the launcher), aiming at aimTarget.
    void HoldWeapon();
};

}  // namespace game
