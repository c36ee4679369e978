#pragma once
// CamParent_Player: the on-foot camera pivot. After all per-frame updates it moves to the player's
// figure, turns under the camera stick (slowed down while looking through the sniper scope) and adds
// the sniper rifle's upward kick on top of its stored pitch, so the kick settles back by itself.
// Its child PlayerCam is the camera. Once the player is destroyed the pivot stays where it was.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/player/CamParent.h"

namespace engine {
class Slider;
}

namespace game {

class AttackCtrlPlayer;
class PlayerCam;

class CamParent_Player : public CamParent {
  public:
    /// The player's figure; required at set-up, and may be destroyed later (the pivot then stays).
    engine::Ref<engine::GameObject> player;
    /// The child camera (required).
    engine::Ref<PlayerCam> playerCam;
    /// The scope magnification slider, 0..1 (shared with ScopeMag; unset reads as 0).
    engine::Ref<engine::Slider> sniperSlider;
    /// Its sniperAiming flag selects the scope behaviour (unset: never aiming).
    engine::Ref<AttackCtrlPlayer> attackCtrlPlayer;
    /// A sniper shot's kick is rising (set by the attack control on every sniper-rifle shot).
    bool sniperRecoiling = false;
    /// Current upward kick, degrees.
    float recoilCurrent = 0.0f;
    /// Interpolation rate of the kick, per second.
    float recoilSpeed = 10.0f;
    /// The vehicle rig, whose rotation this rig takes over when the player leaves a vehicle.
    engine::Ref<engine::GameObject> camParent_Vehicle;

    /// Switches the rig on, takes over the vehicle rig's rotation, then re-reads its angles.
    void Activate();
    /// Switches the rig off (while the player drives).
    void Deactivate();

    /// The stick's sensitivity factor: 1, or from 0.1 (lowest) to 0.04 (highest magnification) while
    /// looking through the scope.
    float Sensitivity() const;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    bool SniperAiming() const;
    float SliderValue() const;
    void TurnWithStick();
    void ApplyKick();
};

}  // namespace game
