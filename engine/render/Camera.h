#pragma once
// Camera: a view into the scene from its object's transform (looking along forward, +z).
// Several cameras may exist (the on-foot and the vehicle camera, a map camera); the front end draws
// the scene through Camera::main().

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera : public Component {
  public:
    /// Full vertical field of view, degrees (1..179).
    float fieldOfView = 60.0f;
    /// Distances of the near and far clip planes, metres (0 < near < far).
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Among several cameras the higher depth wins the screen.
    float depth = 0.0f;

    /// The camera the screen shows: of the enabled cameras on active objects, those tagged
    /// "MainCamera" when there are any, else all; the highest depth; on a tie, the one enabled first.
    /// Null when no camera is enabled.
    static Camera* main();
    /// Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    /// World to view space (left-handed: x right, y up, +z ahead); scale of the object is ignored.
    Matrix4x4 worldToCameraMatrix() const;
    /// View to clip space for a screen of this width / height.
    Matrix4x4 projectionMatrix(float aspect) const;
    /// A world point on a screen of `screenSize` pixels: x right from the left edge, y up from the
    /// bottom edge, z the distance ahead of the camera in metres (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world, Vector2 screenSize) const;

    void Inspect(Inspector& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
