#include "game/combat/ObjCtrl.h"

#include "engine/core/Transform.h"
#include "game/combat/ObjStatus.h"

namespace game {

void ObjCtrl::Awake() {
    if (!objStatus) objStatus = GetComponent<ObjStatus>();
}

engine::Vector3 ObjCtrl::GetHeightAdjustedPos(const engine::Vector3& target) const {
    return {target.x, transform().position().y, target.z};
}

float ObjCtrl::GetHeightAdjustedDistance(const engine::Vector3& target) const {
    return engine::Vector3::Distance(transform().position(), GetHeightAdjustedPos(target));
}

}  // namespace game
