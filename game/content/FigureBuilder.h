#pragma once
// The drawn people of the character bodies and ragdolls: one figure object holding a
// SkinnedMeshRenderer whose segments lie along the bones of a humanoid skeleton, sized by the
// figure's build, coloured by its look, with its shirt in the renderer's own material (the colour
// variant CharaAppear gives it).

#include <memory>

#include "engine/anim/HumanoidSkeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
}

namespace game {

struct FigureLook;

/// A shared material of `color` (one per colour for the whole program; materials are read-only).
std::shared_ptr<const engine::Material> FigureMaterial(const engine::Color& color);

/// Creates the inactive figure object `name` under `parent`, drawn over `skeleton`, its shirt in
/// `shirt`. The skeleton must be complete.
engine::GameObject& BuildFigure(engine::Transform& parent, const char* name,
                                const engine::HumanoidSkeleton& skeleton, const FigureLook& look,
                                std::shared_ptr<const engine::Material> shirt);

}  // namespace game
