#pragma once
// PoseView: what the camera that draws the world sees at one moment, for the poser's culling
// (Animator::cullingMode). It is the view the front end draws: Camera::main() on a screen of
// Screen::width() x Screen::height(), out to the camera's far clip, so the headless runner and the
// desktop decide alike for the same camera and screen.
//
// A body is seen when a sphere that holds it in any pose reaches into the view, or when that sphere
// swept along the sun's light (down to the ground a little below its feet) does: its shadow may fall
// where the camera looks. The sphere stands on the body's root (its origin between the feet, upright
// with it): centred at the hips' rest height, as wide as the longest chain of bones from the hips
// stretched out, with room for the hips' own shift in a pose (lying drops them 0.86 m) and for what a
// hand holds. Buildings that hide a body do not count: the front end's occlusion is its own.

#include <optional>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Frustum.h"

namespace engine {

class Transform;

class PoseView {
  public:
    /// The view now. Without a camera everything counts as seen.
    static PoseView Now();

    /// Whether the body whose root is `root` may show in the view, itself or its shadow.
    bool Sees(const Transform& root) const;
    /// Whether the two views are one: the same camera placement, lens and screen, and the same sun.
    bool operator==(const PoseView& other) const;

    /// Height of the body's sphere centre above its root, and its radius (metres).
    static float CentreHeight();
    static float Radius();

  private:
    std::optional<Matrix4x4> viewProjection_;
    std::optional<Frustum> frustum_;       // of viewProjection_
    Vector3 shadowSweep_ = Vector3::zero;  // from the body's sphere to its shadow's
};

}  // namespace engine
