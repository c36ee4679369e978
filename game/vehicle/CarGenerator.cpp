/*
 * Places one car at the spot's own transform, going from type to name to template path to
 * instance.
 */
#include "game/vehicle/CarGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace game {

void CarGenerator::Awake() {
    Init();
}

std::string CarGenerator::GetName() {
    if (type == Type::Random) {
        // The integer range excludes 3, so the draw is 0, 1 or 2 and only 0 gives a truck. Storing
        // the result makes later calls agree with the first.
        type = engine::Random::Range(0, 3) == 0 ? Type::Truck : Type::CarMedium;
    }
    return type == Type::Truck ? "Truck" : "CarMedium";
}

std::shared_ptr<const engine::Template> CarGenerator::GetTemplate() {
    const std::string path = TEMPLATE_FOLDER + GetName();
    auto loaded = engine::Resources::Load<engine::Template>(path);
    if (!loaded) {
        engine::Log::Error(gameObject().name, ": no car template '", path, "'");
    }
    return loaded;
}

void CarGenerator::Init() {
    auto carTemplate = GetTemplate();
    // GetTemplate has already logged the missing path; the spot just stays without a car.
    if (!carTemplate) {
        return;
    }
    car = engine::Instantiate(*carTemplate, transform().position(), transform().rotation());
}

}  // namespace game
