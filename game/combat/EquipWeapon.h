#pragma once
// EquipWeapon: the weapon a figure holds and its aiming state, on the figure's root.
//
// This is the first part of the class: the aiming flag, which the player's controller (the body
// turns with the camera while aiming) and the camera (the over-the-shoulder position) read. Weapon
// selection, firing, ammunition and the held models join it with the weapons themselves.

#include "engine/core/Component.h"

namespace game {

class EquipWeapon : public engine::Component {
  public:
    /// The figure is aiming its weapon (set by the attack control, cleared when the aim ends or the
    /// figure dies).
    bool aiming = false;
};

}  // namespace game
