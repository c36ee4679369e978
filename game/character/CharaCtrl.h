#pragma once
// CharaCtrl: the control base shared by the player's controller and the NPC controllers, on the
// figure's root: the built body, the animation doorway, whom to notice and the scenery layers of
// the controllers' ray tests.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "game/combat/ObjCtrl.h"

namespace game {

class CharaAnim;
class CharaBody;
class EquipWeapon;

class CharaCtrl : public ObjCtrl {
  public:
    /// The built body; registered by the body itself at its set-up (CharaBody).
    engine::Ref<CharaBody> charaBody;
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
