#pragma once
// WeaponSwitch: the play HUD's weapon button, which cycles through the weapons. At start it
// equips the stored selection ("WEAPON_CURRENT"); each press ends aiming and equips the next weapon
// of the list (every id with a record, in id order, wrapping to bare hands), stores the choice, and
// shows the buttons the weapon uses: the aim button for guns and grenades, the bomb button for the
// remote bomb, the attack button at once for bare hands and the bat. The label shows the weapon's
// name and its ammunition ("-" for none).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class AttackCtrlPlayer;
class EquipWeapon;
class WeaponManager;

class WeaponSwitch : public engine::Behaviour {
  public:
    engine::Ref<EquipWeapon> equipWeapon;
    engine::Ref<AttackCtrlPlayer> attackCtrl;
    engine::Ref<WeaponManager> weaponManager;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> aimBtn;
    engine::Ref<engine::GameObject> attackBtn;
    engine::Ref<engine::GameObject> putBtn;

    /// Equips weapon `id` (its record must exist), stores it and refreshes the buttons and label.
    void Select(int id);
    /// The next weapon after the held one.
    void Next();
    /// The label: the weapon's name and `ammo`.
    void UpdateAmmoDisp(int ammo);

  protected:
    /// Waits for the body's IK rig, then selects the stored weapon.
    void Start() override;

  private:
    engine::Routine SelectStored();
    void ShowButtons(int id);
    void ShowLabel(int id, const std::string& ammo);
};

}  // namespace game
