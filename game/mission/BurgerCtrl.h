#pragma once
// BurgerCtrl: the control of the flying burger, a hostile hovering object that sprays rings of
// ketchup shots (Bullet_Ketchup) when it comes to rest.
//
// The ketchup shots recognise a burger by this component and fly on through it; the class adds no
// behaviour to ObjCtrl.

#include "game/combat/ObjCtrl.h"

namespace game {

class BurgerCtrl : public ObjCtrl {};

}  // namespace game
