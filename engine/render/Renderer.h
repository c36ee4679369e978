#pragma once
// Renderer: what every drawn component shares: a material and the shadow switch.
//
// `sharedMaterial` is the asset (shared by every renderer that uses it, never changed through here).
// `material()` gives this renderer its own copy on first call, so changing its colour affects only
// this renderer. The front end draws `activeMaterial()`.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
  public:
    std::shared_ptr<const Material> sharedMaterial;
    /// Casts a drop shadow onto the ground under it.
    bool castShadows = true;

    /// This renderer's own material (copied from sharedMaterial, or a white one, on first call).
    Material& material();
    /// The material to draw with: the own copy if any, else the shared one; null means plain white.
    const Material* activeMaterial() const;
    void SetMaterial(std::shared_ptr<const Material> material);

    void Inspect(Inspector& out) const override;

  protected:
    Renderer() = default;

  private:
    std::shared_ptr<Material> instance_;
};

}  // namespace engine
