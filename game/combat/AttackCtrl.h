#pragma once
// AttackCtrl: the base of a figure's attack control (the player's AttackCtrlPlayer, the fighters'
// control). It answers where the figure aims and where its shots land; EquipWeapon asks it when it
// aims and during serial fire.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class CharaAnim;
class CharaCtrl;
class EquipWeapon;

class AttackCtrl : public engine::Behaviour {
  public:
    /// Taken from the same figure at set-up.
    engine::Ref<CharaCtrl> charaCtrl;
    engine::Ref<CharaAnim> charaAnim;
    engine::Ref<EquipWeapon> equipWeapon;

    /// World point the IK aim target should follow. The base answers the zero vector.
    virtual engine::Vector3 GetAimTargetPos();
    /// World point a first (or only) shot lands on. The base answers the zero vector.
    virtual engine::Vector3 GetImapactPoint_First();
    /// World point each further serial shot lands on. The base answers the zero vector.
    virtual engine::Vector3 GetImapactPoint_Serial();

  protected:
    /// Fetches the three references from the figure. Extensions call this first.
    void Awake() override;
};

}  // namespace game
