#pragma once
// AboveSign: the arrow above a mission target. The target's status shows it and, for targets that
// count toward a clear, turns it pink.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class AboveSign : public engine::Component {
  public:
    /// The arrow's renderer and the pink material (set by the template).
    engine::Ref<engine::MeshRenderer> arrowMR;
    std::shared_ptr<const engine::Material> pink;

    /// Gives the arrow the pink material.
    void SetColor_Pink();
};

}  // namespace game
