#pragma once
// AttackCtrlPlayer: the player's attack control (aiming through the crosshair, firing on the attack
// button), on the player's figure.
//
// This is the first part of the class: the sniper-aiming flag, which the camera rig reads to slow the
// stick and apply the scope's kick. Aiming, firing and the crosshair ray join it with the weapons.

#include "engine/core/Component.h"

namespace game {

class AttackCtrlPlayer : public engine::Component {
  public:
    /// The player looks through the sniper rifle's scope.
    bool sniperAiming = false;
};

}  // namespace game
