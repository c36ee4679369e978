#pragma once
// BulletTrail: the visible streak of a shot. At set-up its thickness is drawn between a tenth and the
// whole of its authored width and its spin speed within ±20 % of baseSpeed; each frame it turns about
// its own forward axis; on its first trigger contact it destroys itself. In the bullet templates it
// rides as a child of the bullet and goes with it.

#include "engine/core/Behaviour.h"

namespace game {

class BulletTrail : public engine::Behaviour {
  public:
    /// Nominal spin, degrees per second (set on the object).
    float baseSpeed = 720.0f;
    /// The spin actually used, drawn at set-up (degrees per second).
    float realSpeed = 0.0f;

    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
