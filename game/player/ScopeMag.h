#pragma once
// ScopeMag: the sniper scope's zoom. The magnification slider (0..1) maps to a field of view from
// SCOPE_FOV_LOWEST (at 0) to SCOPE_FOV_HIGHEST (at 1); looking through the scope applies it, leaving
// the scope restores NORMAL_FOV. The magnification survives between scope uses.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Slider;
}  // namespace engine

namespace game {

class ScopeMag : public engine::Behaviour {
  public:
    /// Field of view without the scope, degrees.
    static constexpr float NORMAL_FOV = 60.0f;

    /// The on-foot camera.
    engine::Ref<engine::Camera> playerCam;
    /// Fields of view at the lowest and the highest magnification, degrees.
    float SCOPE_FOV_LOWEST = 15.0f;
    float SCOPE_FOV_HIGHEST = 3.0f;
    /// The scope's current field of view, degrees.
    float currentScopeFOV = 15.0f;
    /// The magnification slider, 0..1 (wired by the play scene, which binds ValueChange to it).
    engine::Ref<engine::Slider> slider;

    /// Looking through the scope starts: the camera takes the scope's field of view.
    void ScopeIn();
    /// Looking through the scope ends: the camera goes back to NORMAL_FOV.
    void ScopeOut();
    /// The slider moved: the scope's field of view follows it and is applied to the camera at once.
    void ValueChange();

  protected:
    /// currentScopeFOV = SCOPE_FOV_LOWEST and the slider back to 0 (without a change notice).
    void Start() override;
};

}  // namespace game
