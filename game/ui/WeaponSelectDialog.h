#pragma once
// WeaponSelectDialog: the list of weapons the player can use, opened by the HUD's weapon button. It
// freezes the game while open. The list shows every owned weapon of the weapon list in list order,
// except the grenade while none is left and the remote bomb while none is left and none is placed
// (a placed bomb keeps the detonator reachable). A weapon without an ownership key (the bat) counts
// as not owned.
//
// Select(id) is also how the stage start equips the stored weapon and how a challenge forces its
// weapon: it stores the choice ("WEAPON_CURRENT"), redraws the HUD button, shows the controls the
// weapon uses and equips it (ending any aim first). Selecting the weapon already selected does
// nothing; currentWeaponID starts at 0, so a stage starting with bare hands stored selects nothing.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/ui/DialogCommon.h"

namespace game {

class AttackCtrlPlayer;
class C4Manager;
class EquipWeapon;
class WeaponManager;
class WeaponSelectBtn;

class WeaponSelectDialog : public DialogCommon {
  public:
    /// Template of one entry (its root carries a WeaponSelectItem).
    std::shared_ptr<const engine::Template> weaponItemTemplate;
    /// The list container.
    engine::Ref<engine::Transform> content;
    engine::Ref<WeaponManager> weaponManager;
    engine::Ref<WeaponSelectBtn> weaponSelectBtn;
    engine::Ref<EquipWeapon> playerEquipWeapon;
    engine::Ref<AttackCtrlPlayer> attackCtrlPlayer;
    /// The HUD's aim and attack buttons and the remote-bomb controls.
    engine::Ref<engine::GameObject> aimBtn;
    engine::Ref<engine::GameObject> attackBtn;
    engine::Ref<engine::GameObject> c4UI;
    /// Its placed bombs keep the remote bomb listed.
    engine::Ref<C4Manager> c4Manager;
    /// The selected weapon id.
    int currentWeaponID = 0;

    /// Shows the dialog, freezes the game and rebuilds the list.
    void Open();
    /// Resumes time and hides the dialog.
    void Close();
    /// Selects and equips weapon `id` (see the class comment).
    void Select(int id);
    /// The ids the list offers now, in list order.
    std::vector<int> ListedIds() const;

  protected:
    void Awake() override;

  private:
    void UpdateList();
    void ShowControls(int id);
};

}  // namespace game
