/*
 * Keeps a car body's driving state together with the figure that shows it, and a list of the
 * enabled bodies. Each SetState method writes the state first and then replaces or removes the
 * driver, because the new figure reads the state when it starts.
 */
#include "game/vehicle/VehicleBody.h"

#include <algorithm>

#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"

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

void VehicleBody::SetState_Free() {
    state = State::Free;
    DestroyChara();
}

void VehicleBody::SetState_Player() {
    state = State::Player;
    SetChara();
}

void VehicleBody::SetState_NPC() {
    state = State::NPC;
    SetChara();
}

// The old driver goes first, so a repeated state change never leaves two in the seat. If the
// template fails to load, the car keeps its new state without a figure. The parent is set right
// after creation because the figure looks for its body there at start.
void VehicleBody::SetChara() {
    DestroyChara();
    auto charaTemplate = engine::Resources::Load<engine::Template>(CHARA_TEMPLATE);
    if (!charaTemplate) {
        engine::Log::Error(gameObject().name, ": no driver template '", CHARA_TEMPLATE, "'");
        return;
    }
    engine::GameObject& made =
        engine::Instantiate(*charaTemplate, transform().position(), transform().rotation());
    made.transform().SetParent(&transform(), true);
    chara = made;
}

// Clearing the reference makes a second call do nothing.
void VehicleBody::DestroyChara() {
    if (chara) {
        engine::Destroy(*chara);
        chara = nullptr;
    }
}

bool VehicleBody::ExistObstacle_GetOff() const {
    const engine::Transform& ray = *getOffDetectRayStart;
    return engine::Physics::Raycast(ray.position(), ray.forward(), GET_OFF_RAY_LENGTH,
                                    lm_ExceptOnlyCollision);
}

void VehicleBody::Inspect(engine::Inspector& out) const {
    out.Field("state", static_cast<int>(state));
    out.Field("driver", static_cast<bool>(chara));
}

}  // namespace game
