/*
 * Builds the list of body segments, singly or from a whole bone hierarchy, and keeps the renderer
 * listed in the RenderWorld while enabled.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Inspector.h"
#include "engine/render/RenderWorld.h"

namespace engine {

SkinnedMeshRenderer::Segment& SkinnedMeshRenderer::AddSegment(Transform& start, Transform* end, float radius,
                                                              Shape shape) {
    Segment s;
    s.start = &start;
    s.end = end;
    s.radius = radius;
    s.shape = shape;
    segments.push_back(std::move(s));
    // The reference points into the vector, so use it before adding another segment, which may
    // move the storage.
    return segments.back();
}

void SkinnedMeshRenderer::BindHierarchy(Transform& root, float radius) {
    if (!rootBone) {
        rootBone = &root;
    }
    // Depth first, one segment per parent-child link: five bones give four segments, and a leaf
    // adds none. A second call on the same root adds them again.
    for (Transform* child : root.children()) {
        AddSegment(root, child, radius);
        BindHierarchy(*child, radius);
    }
}

void SkinnedMeshRenderer::Inspect(Inspector& out) const {
    Renderer::Inspect(out);
    out.Field("segments", static_cast<int>(segments.size()));
}

void SkinnedMeshRenderer::OnEnable() {
    RenderWorld::Current().Add(*this);
}

void SkinnedMeshRenderer::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find()) {
        world->Remove(*this);
    }
}

}  // namespace engine
