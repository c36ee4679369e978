/*
 * Keeps a map marker on the object it stands for by scaling a world position to map units each
 * frame. For the player's marker, one source supplies both position and heading, so the two agree
 * while riding.
 */
#include "game/ui/MapMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "game/vehicle/ControlSwitch.h"

namespace game {

engine::Vector2 MapMarker::MapPosition(const engine::Vector3& world) {
    // Height is dropped: a world position of (19, 7, 38) lands at (84, 168).
    return {world.x * ratio, world.z * ratio};
}

const engine::Transform& MapMarker::Source() const {
    // Without a switch the player counts as on foot.
    const bool riding = controlSwitch && controlSwitch->riding;
    return riding ? *camParent_vehicle : *target;
}

void MapMarker::Awake() {
    // Source dereferences the rig whenever the switch reports riding.
    engine::CheckRequired(*this, !controlSwitch || camParent_vehicle,
                          "the vehicle rig that goes with its boarding switch");
}

void MapMarker::Update() {
    if (target == nullptr) {
        engine::Destroy(gameObject());
        return;
    }
    const engine::Transform& source = isPlayer ? Source() : *target;
    if (auto* rt = GetComponent<engine::RectTransform>()) {
        rt->anchoredPosition = MapPosition(source.position());
    }
    if (isPlayer) {
        transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -source.eulerAngles().y));
    }
}

}  // namespace game
