#pragma once
// RPGModel: the rocket launcher's model. Besides the WeaponModel values it shows the loaded rocket
// on the launcher, hidden by each shot and shown again once the weapon's wait is over.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/WeaponModel.h"

namespace game {

class RPGModel : public WeaponModel {
  public:
    /// The rocket shown on the launcher (a child of the model, set by the template).
    engine::Ref<engine::GameObject> rocket;

    /// The base (nothing), then hides the rocket and shows it again after waitTime seconds.
    void Shot() override;
    void HideRocket();
    void ShowRocket();
};

}  // namespace game
