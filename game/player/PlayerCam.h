#pragma once
// PlayerCam: the on-foot camera, a child of the pivot (CamParent_Player). Each frame, after the pivot
// has moved, it casts a ray from the player toward its anchor (camPos_Normal, or camPos_Aim over the
// shoulder while aiming): when scenery blocks it the camera jumps to the blocking point at once, so
// no wall ever hides the player; otherwise it glides toward the anchor. People and the player's own
// body never pull it in. Once the player is destroyed it glides to the normal anchor and stays.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

namespace engine {
class Transform;
}

namespace game {

class EquipWeapon;
class PlayerController;

class PlayerCam : public engine::Behaviour {
  public:
    /// Glide rate toward the anchor, per second (lerp factor 10 × frame time).
    static constexpr float GLIDE_RATE = 10.0f;

    /// The player's figure; required at set-up, and may be destroyed later.
    engine::Ref<PlayerController> playerController;
    /// Its aiming flag selects the aim anchor (unset: never aiming).
    engine::Ref<EquipWeapon> playerEquipWeapon;
    /// Anchors, children of the pivot: the normal place and the over-the-shoulder place while aiming.
    engine::Ref<engine::Transform> camPos_Normal;
    engine::Ref<engine::Transform> camPos_Aim;
    /// A point on the figure (a child of it) that the aiming camera looks past; the aim ray starts here.
    engine::Ref<engine::Transform> aimCamTargetInPlayer;
    /// Height above the figure's origin where the ray starts when not aiming, metres.
    float rayOffsetY = 1.5f;
    /// Length of the ray, metres: computed by SetRayLength at the rig's set-up.
    float rayLength = 0.0f;
    /// What can block the camera.
    std::uint32_t layerMask = engine::Physics::kDefaultRaycastLayers;

    /// rayLength = the distance from the camera to the figure's position raised by rayOffsetY.
    void SetRayLength();

  protected:
    void LateUpdate() override;

  private:
    bool Aiming() const;
    engine::Vector3 NormalRayOrigin() const;
    void GlideTo(const engine::Transform& anchor);
};

}  // namespace game
