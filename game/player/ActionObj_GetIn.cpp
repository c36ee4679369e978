/*
 * Keeps the entering player's ControlSwitch informed of the car this spot hangs under. Entry
 * writes the car, exit clears it under conditions, and a press writes it again just before
 * boarding.
 */
#include "game/player/ActionObj_GetIn.h"

#include "engine/core/Assert.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/character/RefHolder.h"
#include "game/player/ActionBtn.h"
#include "game/vehicle/ControlSwitch.h"

namespace game {

void ActionObj_GetIn::Awake() {
    engine::Transform* parent = transform().parent();
    engine::CheckRequired(*this, parent, "the car it sits under");
    vehicle = parent->gameObject();
}

ControlSwitch* ActionObj_GetIn::SwitchOf(engine::Collider& other) {
    auto* refs = other.gameObject().GetComponent<RefHolder>();
    return refs ? refs->controlSwitch.get() : nullptr;
}

void ActionObj_GetIn::EnterPlayer(engine::Collider& other) {
    ActionObj::EnterPlayer(other);
    if (ControlSwitch* controlSwitch = SwitchOf(other)) {
        controlSwitch->vehicle = vehicle;
    }
}

void ActionObj_GetIn::ExitPlayer(engine::Collider& other) {
    ActionObj::ExitPlayer(other);
    ControlSwitch* controlSwitch = SwitchOf(other);
    // While riding, the car stays set. The comparison serves overlapping spots: enter A, enter B,
    // leave A, and the switch still holds B's car.
    if (controlSwitch && !controlSwitch->riding && controlSwitch->vehicle == vehicle) {
        controlSwitch->vehicle = nullptr;
    }
}

void ActionObj_GetIn::Act(ActionBtn& btn) {
    ENGINE_ASSERT(btn.controlSwitch, "the action button knows the boarding switch");
    // Must precede GetInVehicle. Entering A, then B, then leaving B empties the switch; a press
    // offered by A puts A's car back.
    btn.controlSwitch->vehicle = vehicle;
    btn.GetInVehicle();
}

}  // namespace game
