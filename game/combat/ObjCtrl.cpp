#include "game/combat/ObjCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/ObjStatus.h"
#include "game/vehicle/VehicleBody.h"

namespace game {

void ObjCtrl::Awake() {
    if (!objStatus) {
        objStatus = GetComponent<ObjStatus>();
    }
}

engine::Vector3 ObjCtrl::GetHeightAdjustedPos(const engine::Vector3& target) const {
    return {target.x, transform().position().y, target.z};
}

float ObjCtrl::GetHeightAdjustedDistance(const engine::Vector3& target) const {
    return engine::Vector3::Distance(transform().position(), GetHeightAdjustedPos(target));
}

void ObjCtrl::CleanAroundObstacle() const {
    CleanAroundObstacle(transform().position());
}

namespace {

// Switched off at once so that whatever is put there in the same frame (the player at a mission's
// start) does not collide with a car that only goes at the end of the frame.
void Remove(engine::GameObject& obj) {
    obj.SetActive(false);
    engine::Destroy(obj);
}

}  // namespace

void ObjCtrl::CleanAroundObstacle(const engine::Vector3& center) {
    for (engine::Collider* col : engine::Physics::OverlapSphere(center, CLEAN_RADIUS)) {
        engine::GameObject& obj = col->gameObject();
        if (obj.CompareTag("DeadVehicle")) {
            Remove(obj);
            continue;
        }
        auto* body = obj.CompareTag("VehicleBody") ? obj.GetComponent<VehicleBody>() : nullptr;
        if (!body) {
            continue;
        }
        if (body->state == VehicleBody::State::NPC) {
            engine::Transform* holder = obj.transform().parent();
            Remove(holder ? holder->gameObject() : obj);
        } else if (body->state == VehicleBody::State::Free) {
            Remove(obj);
        }
    }
}

}  // namespace game
