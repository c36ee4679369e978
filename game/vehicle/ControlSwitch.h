#pragma once
// ControlSwitch: moves the player between walking and driving (one per play scene). The boarding
// spot of a car tells it which car is at hand (`vehicle`); GetIn takes the player into that car:
// weapon, aim and sprint stop, the figure hides, the driving camera and controller take over and the
// HUD shows the driving controls. GetOut is the way back, refused by the get-out button with a toast
// when something blocks the door.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class AttackCtrlPlayer;
class CamParent_Player;
class CamParent_Vehicle;
class PlayerCarController;
class PlayerController;
class UIinPlay;
class VehicleBody;

class ControlSwitch : public engine::Behaviour {
  public:
    /// The refusal shown when the door is blocked (English, Japanese, Spanish).
    static constexpr const char* OBSTACLE_EN = "There is a obstacle here.";
    static constexpr const char* OBSTACLE_JP = "降りられない";
    static constexpr const char* OBSTACLE_ES = "Hay un obstáculo aquí.";

    /// The car whose boarding spot the player stands in (or drives), else none.
    engine::Ref<engine::GameObject> vehicle;
    /// True while the player drives.
    bool riding = false;

    // --- Set by the scene ---
    engine::Ref<engine::GameObject> player;
    engine::Ref<CamParent_Player> playerCamParent;
    engine::Ref<CamParent_Vehicle> vehicleCamParent;
    engine::Ref<PlayerCarController> playerCarController;
    /// The on-foot and the driving control groups of the HUD.
    engine::Ref<engine::GameObject> humanUIHolder;
    engine::Ref<engine::GameObject> carUIHolder;
    /// The walking stick and the steering stick.
    engine::Ref<engine::GameObject> humanLstick;
    engine::Ref<engine::GameObject> carLstick;
    engine::Ref<UIinPlay> uiInPlay;
    /// Taken from `player` at set-up (required).
    engine::Ref<AttackCtrlPlayer> attackCtrlPlayer;
    engine::Ref<PlayerController> playerController;

    /// The player starts driving `vehicle`.
    void GetIn();
    /// The get-out button: leaves unless the door is blocked (then the toast).
    void OnClick_GetOutBtn();
    /// The player stops driving and stands at the car's exit point.
    void GetOut();
    /// The vehicle rig while riding, else the on-foot rig.
    engine::Transform* GetCurrentCamPrent() const;

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;

  private:
    VehicleBody& Body() const;
    void StopWeapon();
    void SwitchUI(bool getIn);
    static void ResetStickInput(engine::GameObject& stick);
    void SetPlayerPos();
};

}  // namespace game
