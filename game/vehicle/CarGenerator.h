#pragma once
// CarGenerator: a car spot. At set-up (Init, from Awake) it builds the car of its type from the
// template "Cars/" + the type's name at its own position and rotation; a Random spot draws its type
// first (a truck one time in three) and remembers it. Its kinds decide what happens to the car.
// Virtual operation: Init.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class CarGenerator : public engine::Behaviour {
  public:
    /// Which car the spot builds. The values are stable (the city's layout stores them).
    enum class Type {
        Random = 0,
        CarMedium = 1,
        Truck = 2,
    };
    /// Folder of the car templates.
    static constexpr const char* TEMPLATE_FOLDER = "Cars/";

    Type type = Type::Random;
    /// The car built by this spot.
    engine::Ref<engine::GameObject> car;

    /// Builds the car at the spot.
    virtual void Init();
    /// The car template for `type` (resolving Random first); null when it is not registered.
    std::shared_ptr<const engine::Template> GetTemplate();
    /// "CarMedium" or "Truck", resolving Random first (and storing the result in `type`).
    std::string GetName();
    void SetType(Type t) { type = t; }

  protected:
    void Awake() override;
};

}  // namespace game
