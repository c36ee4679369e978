#pragma once
// Occluders: the large opaque boxes of a frame (buildings, mostly), for skipping whole bodies that
// stand wholly behind one of them in the view.
//
// The rule is exact, never a guess: a point X is hidden when the segment from the eye to X passes
// through an opaque closed box that lies beyond the near plane. For a convex box those points form a
// convex set, so a volume is hidden as soon as the eight corners of a box around it are. Boxes that
// reach into the near plane's rectangle are never used: there the clipped front shows their inside.

#include <cstddef>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace desktop {

class Occluders {
  public:
    /// Most boxes kept per frame: the ones that look thickest from the eye.
    static constexpr std::size_t kMaxBoxes = 48;

    /// Starts a frame's list for the view `viewProj` (perspective, OpenGL clip space) from `eye`.
    void Begin(const engine::Matrix4x4& viewProj, const engine::Vector3& eye);
    /// Offers a closed opaque box drawn this frame: the mesh bounds `local` under `model` (a TRS).
    void Offer(const engine::Matrix4x4& model, const engine::Bounds& local);
    /// Keeps the `kMaxBoxes` boxes whose thinnest side looks largest; call after the last Offer.
    void Finish();
    /// Whether the axis-aligned box from `lo` to `hi` lies wholly behind one of the boxes.
    bool Hide(const engine::Vector3& lo, const engine::Vector3& hi) const;
    std::size_t size() const { return boxes_.size(); }

  private:
    struct Box {
        engine::Matrix4x4 toLocal;  // world to the mesh's own space
        engine::Vector3 eye;        // the eye in the mesh's own space
        engine::Bounds bounds;      // in the mesh's own space
        float score;                // apparent size: the thinnest half side over the distance
    };
    /// Whether the segment from the eye to `world` (its part beyond the near plane) meets `box`.
    bool Blocks(const Box& box, const engine::Vector3& world) const;

    engine::Vector3 eye_, forward_;
    float near_ = 0.0f;       // depth of the near plane along `forward_`
    float nearReach_ = 0.0f;  // distance from the eye to the near rectangle's corners
    std::vector<Box> boxes_;
};

}  // namespace desktop
