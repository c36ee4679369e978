#include "game/vehicle/VehicleBody.h"

#include <algorithm>

namespace game {

// Enabled bodies only: OnDisable (also called before destruction) takes a body out, so the list never
// holds a dead one, and it is empty between runtimes.
std::vector<VehicleBody*>& VehicleBody::Active() {
    static std::vector<VehicleBody*> bodies;
    return bodies;
}

void VehicleBody::OnEnable() {
    Active().push_back(this);
}

void VehicleBody::OnDisable() {
    std::erase(Active(), this);
}

bool VehicleBody::IsAnyDrivenByPlayer() {
    return std::any_of(Active().begin(), Active().end(),
                       [](const VehicleBody* body) { return body->state == State::Player; });
}

}  // namespace game
