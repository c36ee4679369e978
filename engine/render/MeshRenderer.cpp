/*
 * Picks the mesh to draw, by name or by primitive type, and keeps the renderer listed in the
 * RenderWorld while it is enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Inspector.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderWorld.h"

namespace engine {

std::shared_ptr<const Mesh> MeshRenderer::mesh() const {
    if (meshName.empty()) {
        return Mesh::Primitive(primitive);
    }
    return Resources::Load<Mesh>(meshName);
}

void MeshRenderer::Inspect(Inspector& out) const {
    Renderer::Inspect(out);
    if (meshName.empty()) {
        // Indexed by the enum's value, so the order must match PrimitiveType.
        static constexpr const char* kNames[] = {"Box", "Sphere", "Capsule", "Cylinder", "Plane"};
        out.Field("primitive", kNames[static_cast<int>(primitive)]);
    } else {
        out.Field("mesh", meshName);
    }
}

void MeshRenderer::OnEnable() {
    RenderWorld::Current().Add(*this);
}

void MeshRenderer::OnDisable() {
    // Find() rather than Current(), so that disabling during teardown does not create a new world.
    if (RenderWorld* world = RenderWorld::Find()) {
        world->Remove(*this);
    }
}

}  // namespace engine
