#pragma once
// ClearCam_Target: the slowed shot of the last target at a clear: a camera between the target and
// the player, raised and pitched down at a fixed angle, looking at the target.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

class ActManager;

class ClearCam_Target : public engine::Behaviour {
  public:
    engine::Ref<ActManager> actManager;
    /// The player's transform.
    engine::Ref<engine::Transform> player;
    /// Distance from the target when the mission's distance_clearCamTarget is 0, metres.
    float defaultDistance = 5.0f;
    /// Height added to the camera, metres.
    float defaultPosY = 1.5f;
    /// Downward pitch, degrees.
    float defaultRotX = 15.0f;

    /// Activates the camera and frames `targetPos`.
    void Show(const engine::Vector3& targetPos);
    void Hide();
    /// The horizontal direction from the camera (at the target) to the player.
    engine::Vector3 GetPlayerDir() const;
    /// The mission's distance_clearCamTarget, or defaultDistance when it is 0.
    float GetDistance() const;
};

}  // namespace game
