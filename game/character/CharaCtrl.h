#pragma once
// CharaCtrl: the control base shared by the player's controller and the NPC controllers, on the
// figure's root.
//
// This is the first part of the class: the animation doorway, the player references and the
// scenery layer mask. The built body (registered by the body itself) joins it with the figures'
// appearance.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "game/combat/ObjCtrl.h"

namespace game {

class CharaAnim;
class EquipWeapon;

class CharaCtrl : public ObjCtrl {
  public:
    /// The figure's animation doorway (set by the template, or found on the object at set-up).
    engine::Ref<CharaAnim> charaAnim;
    /// The player's figure (for NPCs: whom to notice and attack).
    engine::Ref<engine::GameObject> player;
    /// The player's weapon.
    engine::Ref<EquipWeapon> playerEquipWeapon;
    /// The general scenery layers used by the controllers' ray tests.
    std::uint32_t lm_General = engine::Layers::kAllMask;

  protected:
    void Awake() override;
};

}  // namespace game
