#pragma once
// MeshRenderer: draws a mesh at its object's transform (scale included) with its material.
// The mesh is a unit primitive (see Mesh.h for the sizes) or, when `meshName` is set, the Mesh
// asset registered under that name.

#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveType type, std::shared_ptr<const Material> material = nullptr)
        : primitive(type) {
        sharedMaterial = std::move(material);
    }

    PrimitiveType primitive = PrimitiveType::Box;
    /// Name of a registered Mesh asset; empty: draw `primitive`.
    std::string meshName;

    /// The mesh to draw (the primitive, or the named asset; null when the name is unknown).
    std::shared_ptr<const Mesh> mesh() const;

    void Inspect(Inspector& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
