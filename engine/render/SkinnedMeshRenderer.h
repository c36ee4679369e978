#pragma once
// SkinnedMeshRenderer: a body drawn over a skeleton of transforms. Each segment is a shape laid
// between two bones (a limb from its joint to the next one) or centred on one bone (a head, a hand),
// so whatever moves the bones (the animator's pose, IK, a ragdoll) moves the drawn body with them.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
  public:
    enum class Shape {
        Capsule,  // a rounded limb from start to end, `radius` thick
        Box,      // a block from start to end, 2 × radius wide and deep
        Sphere,   // a ball of `radius` on start (end unused)
    };

    struct Segment {
        Ref<Transform> start;
        Ref<Transform> end;    // null for a Sphere, or a bone tip drawn as a sphere
        float radius = 0.06f;  // metres
        Shape shape = Shape::Capsule;
        /// Overrides the renderer's material for this segment (skin, clothes); null: the renderer's.
        std::shared_ptr<const Material> material;
    };

    std::vector<Segment> segments;
    /// The skeleton's root bone (where the drop shadow goes; may be null).
    Ref<Transform> rootBone;

    Segment& AddSegment(Transform& start, Transform* end, float radius, Shape shape = Shape::Capsule);
    /// Adds a capsule from every bone under `root` (root included) to each of its children.
    void BindHierarchy(Transform& root, float radius);

    void Inspect(Inspector& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
