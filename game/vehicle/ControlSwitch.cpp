/*
 * Swaps the player between the on-foot and the driving set of figure, camera, controller and HUD.
 * GetIn and GetOut are mirror images built on the same helpers, and both act on the car that Body
 * finds through `vehicle`. That reference must therefore stay set for the whole ride, up to the
 * end of GetOut. `riding` flips near the start of each switch, and GetCurrentCamPrent answers from
 * it alone.
 */
#include "game/vehicle/ControlSwitch.h"

#include "engine/core/Assert.h"
#include "engine/core/Inspector.h"
#include "engine/core/ProgrammerError.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Joystick.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/player/CamParent_Player.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIinPlay.h"
#include "game/vehicle/CamParent_Vehicle.h"
#include "game/vehicle/PlayerCarController.h"
#include "game/vehicle/VehicleBody.h"

namespace game {

// `vehicle` is left out of these checks because it changes during play; Body asserts it at each
// use. `uiInPlay` is tested where the toast is shown.
void ControlSwitch::Awake() {
    engine::CheckRequired(*this, player && playerCamParent && vehicleCamParent && playerCarController,
                          "the player, both camera rigs and the car controller");
    engine::CheckRequired(*this, humanUIHolder && carUIHolder && humanLstick && carLstick,
                          "both HUD groups and both sticks");
    attackCtrlPlayer = player->GetComponent<AttackCtrlPlayer>();
    playerController = player->GetComponent<PlayerController>();
    engine::CheckRequired(*this, attackCtrlPlayer && playerController,
                          "the player's attack control and controller");
}

VehicleBody& ControlSwitch::Body() const {
    ENGINE_ASSERT(vehicle, "boarding and leaving need a vehicle at hand");
    auto* body = vehicle->GetComponent<VehicleBody>();
    ENGINE_ASSERT(body, "the vehicle at hand has a VehicleBody");
    return *body;
}

// The weapon, aim and sprint are stopped while the player object is still active, before it is
// hidden. The body's state is set first, which also creates the seated driver figure.
void ControlSwitch::GetIn() {
    VehicleBody& body = Body();
    riding = true;
    body.SetState_Player();
    StopWeapon();
    player->SetActive(false);
    playerCamParent->Deactivate();
    vehicleCamParent->Activate(body.transform());
    playerCarController->Activate(body.transform());
    SwitchUI(true);
}

void ControlSwitch::StopWeapon() {
    if (auto* weapon = player->GetComponent<EquipWeapon>()) {
        weapon->SerialShoot_End();
    }
    attackCtrlPlayer->CancelAim();
    playerController->SprintBtnUp();
}

// A blocked door returns before GetOut, so the ride goes on with nothing changed. GetOut itself
// makes no such test, and a direct call leaves the car regardless.
void ControlSwitch::OnClick_GetOutBtn() {
    if (Body().ExistObstacle_GetOff()) {
        if (uiInPlay) {
            uiInPlay->ShowToast(DynamicLocalizer::Get(OBSTACLE_EN, OBSTACLE_JP, OBSTACLE_ES));
        }
        return;
    }
    GetOut();
}

// The car controller lets go of the player and the body before it hides itself, so Deactivate
// comes before the player is shown and placed. Otherwise the player would still be the child of an
// object that is being switched off.
void ControlSwitch::GetOut() {
    VehicleBody& body = Body();
    riding = false;
    body.SetState_Free();
    playerCarController->Deactivate();
    player->SetActive(true);
    SetPlayerPos();
    playerCamParent->Activate();
    vehicleCamParent->Deactivate();
    SwitchUI(false);
}

void ControlSwitch::SetPlayerPos() {
    const engine::Transform& exit = *Body().getOutPos;
    // The mover would undo a direct placement of a live capsule.
    auto* cc = player->GetComponent<engine::CharacterController>();
    if (cc) {
        cc->SetEnabled(false);
    }
    player->transform().SetPositionAndRotation(exit.position(), exit.rotation());
    if (cc) {
        cc->SetEnabled(true);
    }
}

void ControlSwitch::SwitchUI(bool getIn) {
    humanUIHolder->SetActive(!getIn);
    carUIHolder->SetActive(getIn);
    // The stick that is going out of use gets a pointer-up, so a push held during the switch does
    // not remain as its input the next time it appears.
    ResetStickInput(getIn ? *humanLstick : *carLstick);
    humanLstick->SetActive(!getIn);
    carLstick->SetActive(getIn);
}

void ControlSwitch::ResetStickInput(engine::GameObject& stick) {
    if (auto* joystick = stick.GetComponent<engine::Joystick>()) {
        joystick->OnPointerUp({});
    }
}

engine::Transform* ControlSwitch::GetCurrentCamPrent() const {
    return riding ? &vehicleCamParent->transform() : &playerCamParent->transform();
}

void ControlSwitch::Inspect(engine::Inspector& out) const {
    out.Field("riding", riding);
    out.Field("vehicleAtHand", static_cast<bool>(vehicle));
}

}  // namespace game
