#pragma once
// CamParent_Vehicle: the camera pivot while driving. After all per-frame updates it moves to the
// car; the camera stick turns it as on foot; without stick input it swings behind a moving car
// (keeping the pitch the player chose, never rolling) and stays where it was in a car at rest.
// Its child is the driving camera.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/CamParent.h"

namespace game {

class PlayerCarController;

class CamParent_Vehicle : public CamParent {
  public:
    /// Slerp factor per second of the swing behind the car.
    static constexpr float FOLLOW_RATE = 2.0f;

    /// The car body being driven.
    engine::Ref<engine::Transform> target;
    bool riding = false;
    /// Read for the car's speed.
    engine::Ref<PlayerCarController> pcc;
    /// The on-foot rig, whose rotation is taken over on boarding.
    engine::Ref<engine::Transform> playerCamParent;

    /// Shows the rig at `car` with the on-foot rig's rotation, so the view does not jump.
    void Activate(engine::Transform& car);
    void Deactivate();

  protected:
    void LateUpdate() override;

  private:
    /// Turns the rig with the camera stick; false when the stick is at rest.
    bool StickRotating();
    /// Resynchronises the held angles and swings the rig behind a moving car.
    void StickStoping();
};

}  // namespace game
