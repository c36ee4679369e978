/*
 * Chooses between the shared material and a private copy that is made only when someone asks to
 * change it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Inspector.h"

namespace engine {

Material& Renderer::material() {
    if (!instance_) {
        // Once this copy exists it wins in activeMaterial(), so assigning sharedMaterial directly
        // no longer shows.
        instance_ = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
    }
    return *instance_;
}

const Material* Renderer::activeMaterial() const {
    if (instance_) {
        return instance_.get();
    }
    return sharedMaterial.get();
}

void Renderer::SetMaterial(std::shared_ptr<const Material> material) {
    sharedMaterial = std::move(material);
    // Dropping the copy lets the new material show; references obtained earlier from material()
    // become invalid.
    instance_.reset();
}

void Renderer::Inspect(Inspector& out) const {
    if (const Material* m = activeMaterial()) {
        out.Field("color", m->color.ToHex());
    }
    out.Field("castShadows", castShadows);
}

}  // namespace engine
