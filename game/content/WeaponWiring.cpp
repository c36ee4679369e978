/*
 * Creates the weapon and C4 managers and connects a player's combat and item components to the
 * HUD. BuildCombatManagers comes first, because the wiring reads the weapon manager from the
 * container and finds the C4Manager by type. WireCombatControls then fills the attack control's
 * references, attaches the button listeners and ends by building the weapon selection. Controls
 * are found by object name under the HUD root; a missing one is logged and skipped, so a partial
 * HUD still gets the rest.
 */
#include "game/content/WeaponWiring.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/C4Manager.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/WeaponManager.h"
#include "game/content/PlayerTemplate.h"
#include "game/content/WeaponSelectHud.h"
#include "game/foundation/AssetContainer.h"
#include "game/player/CamParent_Player.h"
#include "game/player/PlayerCam.h"
#include "game/player/PlayerItem.h"
#include "game/player/ScopeMag.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

// Finds a control by name at any depth, or warns and returns null. Each lookup warns for itself:
// without an "AttackBtn", one wiring pass logs three warnings, as three places ask for it.
GameObject* Control(GameObject& hudRoot, std::string_view name) {
    engine::Transform* at = hudRoot.transform().FindDeep(name);
    GameObject* found = at ? &at->gameObject() : nullptr;
    if (!found) {
        engine::Log::Warning("WireCombatControls: no control '", name, "' in ", hudRoot.name);
    }
    return found;
}

// Null means either no such object, which Control logs, or an object without a T, which goes
// unlogged.
template <class T>
T* ControlPart(GameObject& hudRoot, std::string_view name) {
    GameObject* object = Control(hudRoot, name);
    return object ? object->GetComponent<T>() : nullptr;
}

/// `op` on the attack control while it exists.
engine::Button::Listener Call(Ref<AttackCtrlPlayer> ctrl, void (AttackCtrlPlayer::*op)()) {
    // The Ref is resolved at each press, not when wiring, so a press after the attack control has
    // gone does nothing.
    return [ctrl, op] {
        if (AttackCtrlPlayer* c = ctrl.get()) {
            (c->*op)();
        }
    };
}

void WireButtons(Ref<AttackCtrlPlayer> ctrl, GameObject& hudRoot, Ref<C4Manager> c4) {
    if (auto* aim = ControlPart<engine::Button>(hudRoot, "AimBtn")) {
        aim->onClick.push_back(Call(ctrl, &AttackCtrlPlayer::AimBtn));
    }
    if (auto* attack = ControlPart<engine::Button>(hudRoot, "AttackBtn")) {
        // Attack listens to press and release separately, because the control needs to know how
        // long the button is held; the others act on a click.
        attack->onDown.push_back(Call(ctrl, &AttackCtrlPlayer::AttackBtn_Down));
        attack->onUp.push_back(Call(ctrl, &AttackCtrlPlayer::AttackBtn_Up));
    }
    if (auto* put = ControlPart<engine::Button>(hudRoot, "PutBtn")) {
        put->onClick.push_back(Call(ctrl, &AttackCtrlPlayer::PutBtn));
    }
    if (auto* blast = ControlPart<engine::Button>(hudRoot, "BlastBtn")) {
        blast->onClick.push_back([c4] {
            if (C4Manager* m = c4.get()) {
                m->SwitchOn();
            }
        });
    }
}

// Fills the attack control's references to the HUD, the container's shared parts, the player's
// items and the camera rig. The container's uiInPlay and generalSE are read here, so they must be
// set before the call.
void WireAttackCtrl(AttackCtrlPlayer& ctrl, GameObject& player, GameObject& hudRoot,
                    AssetContainer& container) {
    if (GameObject* crosshair = Control(hudRoot, "Crosshair")) {
        ctrl.crosshair = *crosshair;
        ctrl.crosshairImg = crosshair->GetComponent<engine::Image>();
    }
    ctrl.waitGauge = ControlPart<engine::Image>(hudRoot, "WaitGauge");
    ctrl.attackBtn = Control(hudRoot, "AttackBtn");
    ctrl.humanLstick = ControlPart<engine::Joystick>(hudRoot, "MoveStick");
    ctrl.uiInPlay = container.uiInPlay;
    ctrl.generalSE = container.generalSE;
    ctrl.playerItem = player.GetComponent<PlayerItem>();
    // WireCombatControls takes the manager from this field for the blast button, so this has to
    // run before WireButtons.
    ctrl.c4Manager = engine::FindObjectOfType<C4Manager>();
    // Without a rig, or a rig without its camera, the camera and scope references are not assigned
    // here.
    if (CamParent_Player* rig = FindPlayerRig(player)) {
        ctrl.camParent = rig;
        if (rig->playerCam) {
            ctrl.playerCam = rig->playerCam->GetComponent<engine::Camera>();
            ctrl.scopeMag = rig->playerCam->GetComponent<ScopeMag>();
        }
    }
}

// Gives the player's item component its two buttons and attaches their actions. A player without
// PlayerItem is passed over silently, since combat can be wired without it.
void WireItemButtons(GameObject& player, GameObject& hudRoot) {
    auto* item = player.GetComponent<PlayerItem>();
    if (!item) {
        return;
    }
    item->throwBtn = Control(hudRoot, "ItemThrowBtn");
    item->eatBtn = Control(hudRoot, "ItemEatBtn");
    Ref<PlayerItem> ref = item;
    if (auto* t = ControlPart<engine::Button>(hudRoot, "ItemThrowBtn")) {
        t->onClick.push_back([ref] {
            if (PlayerItem* p = ref.get()) {
                p->PreThrow();
            }
        });
    }
    if (auto* e = ControlPart<engine::Button>(hudRoot, "ItemEatBtn")) {
        e->onClick.push_back([ref] {
            if (PlayerItem* p = ref.get()) {
                p->Eat();
            }
        });
    }
}

}  // namespace

// Creates both managers and loads the weapon data before the weapon manager goes into the
// container. The C4Manager is not stored there; later code finds it by type.
void BuildCombatManagers(AssetContainer& container) {
    auto& weapons = GameObject::Create("WeaponManager").AddComponent<WeaponManager>();
    weapons.LoadWeaponDatas();
    container.weaponManager = weapons;
    auto& c4 = GameObject::Create("C4Manager").AddComponent<C4Manager>();
    c4.uiInPlay = container.uiInPlay;
    c4.generalSE = container.generalSE;
}

// Returns the selection dialog, or null when the player lacks an attack control or a weapon; in
// that case nothing is wired, not even the item buttons. Call it once per HUD: listeners are
// appended, so a second call would make each press act twice and build a second weapon button.
WeaponSelectDialog* WireCombatControls(GameObject& player, GameObject& hudRoot, AssetContainer& container) {
    auto* ctrl = player.GetComponent<AttackCtrlPlayer>();
    auto* weapon = player.GetComponent<EquipWeapon>();
    if (!ctrl || !weapon) {
        engine::Log::Warning("WireCombatControls: ", player.name, " has no attack control or weapon");
        return nullptr;
    }
    weapon->weaponManager = container.weaponManager;
    WireAttackCtrl(*ctrl, player, hudRoot, container);
    // The blast button object is handed over here because BuildCombatManagers has no HUD to take
    // it from.
    if (C4Manager* c4 = ctrl->c4Manager.get()) {
        c4->blastBtn = Control(hudRoot, "BlastBtn");
    }
    WireButtons(ctrl, hudRoot, ctrl->c4Manager);
    WireItemButtons(player, hudRoot);
    // "PutBtn" fills the c4UI slot, so the selection treats it as the C4 control.
    const WeaponControls controls{Control(hudRoot, "AimBtn"), Control(hudRoot, "AttackBtn"),
                                  Control(hudRoot, "PutBtn")};
    GameObject* area = Control(hudRoot, "HumanUI");
    // If "HumanUI" is missing, the weapon button goes directly under the HUD root.
    return &BuildWeaponSelect(player, controls, area ? area->transform() : hudRoot.transform(), container);
}

}  // namespace game
