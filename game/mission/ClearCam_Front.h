#pragma once
// ClearCam_Front: the camera that drifts across the player while the clear jingle plays. One for the
// player on foot, one in a car; it stays shown under the clear dialog until the dialog closes.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class ClearCam_Front : public engine::Behaviour {
  public:
    bool moving = false;
    /// Drift along the camera's own right axis, metres per second of game time.
    float moveSpeed = 0.5f;
    /// Local position when shown, restored when hidden.
    engine::Vector3 initPos;

    void Show();
    void Hide();
    void FinishMoving() { moving = false; }

  protected:
    void Update() override;
};

}  // namespace game
