#pragma once
// BurgerCtrl: the control of the flying burger, a hostile hovering object that sprays rings of
// ketchup shots (Bullet_Ketchup) when it comes to rest.
//
// This is the first part of the class, added with the ketchup shots, which fly on through any object
// that carries one: the class itself. Hovering, drifting and spraying join it with the missions.

#include "game/combat/ObjCtrl.h"

namespace game {

class BurgerCtrl : public ObjCtrl {};

}  // namespace game
