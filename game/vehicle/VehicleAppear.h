#pragma once
// VehicleAppear: a car's random paint, on the painted shell of its body. At start it picks one of
// `materials` uniformly and gives it to the shell's renderer and to the renderers of the shell's
// direct children (the panels modelled apart, such as a cab's roof).

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

class VehicleAppear : public engine::Component {
  public:
    std::vector<std::shared_ptr<const engine::Material>> materials;

  protected:
    void Start() override;
};

}  // namespace game
