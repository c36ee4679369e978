/*
 * Turns a generated car into traffic under this holder. Init must run before the NPCarController's
 * Start, which requires the body handed over here.
 */
#include "game/vehicle/NPCarGenerator.h"

#include "engine/core/Assert.h"
#include "engine/core/Transform.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/NPCarController.h"

namespace game {

void NPCarGenerator::Init() {
    CarGenerator::Init();
    // Without a car from the base Init, the holder's controller gets no body.
    if (!car) {
        return;
    }
    car->transform().SetParent(&transform(), true);
    carBody = car->GetComponent<CarBody>();
    ENGINE_ASSERT(carBody, "a car template's root carries a CarBody");
    carBody->SetState_NPC();
    auto* controller = GetComponent<NPCarController>();
    ENGINE_ASSERT(controller, "a traffic holder carries an NPCarController");
    controller->carBody = carBody;
}

}  // namespace game
