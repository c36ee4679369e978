/*
 * Gives a car's shell and its direct children one random material. It is drawn once, before the
 * renderers are visited, so the panels match. An empty list returns early, as there is no index to
 * draw.
 */
#include "game/vehicle/VehicleAppear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void VehicleAppear::Start() {
    if (materials.empty()) {
        return;
    }
    const auto& paint =
        materials[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(materials.size())))];
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        renderer->SetMaterial(paint);
    }
    for (engine::Transform* child : transform().children()) {
        if (auto* renderer = child->gameObject().GetComponent<engine::MeshRenderer>()) {
            renderer->SetMaterial(paint);
        }
    }
}

}  // namespace game
