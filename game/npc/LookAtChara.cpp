#include "game/npc/LookAtChara.h"

#include "engine/anim/FullBodyIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/character/CharaSetter.h"
#include "game/npc/NPCCtrl.h"
#include "game/npc/SightColFront.h"

namespace game {

namespace {

/// The head bone of `figure`'s body, or null when it has no body with an IK rig.
engine::Transform* HeadOf(engine::GameObject& figure) {
    auto* setter = figure.GetComponent<CharaSetter>();
    auto* rig = setter && setter->body ? setter->body->GetComponent<engine::FullBodyIK>() : nullptr;
    return rig ? rig->head.get() : nullptr;
}

}  // namespace

void LookAtChara::Start() {
    if (!sightFront) {
        engine::Log::Error("LookAtChara on '", gameObject().name, "': no front sight set");
        SetEnabled(false);
    }
}

bool LookAtChara::FindRig() {
    auto* setter = GetComponent<CharaSetter>();
    auto* rig = setter && setter->body ? setter->body->GetComponent<engine::FullBodyIK>() : nullptr;
    const NPCCtrl* npc = sightFront->npcCtrl.get();
    engine::Transform* head = npc && npc->player ? HeadOf(*npc->player) : nullptr;
    if (!rig || !head) {
        return false;  // the body or the player's body is not built yet (or there is no player)
    }
    ik = rig;
    ik->lookAt.target = head;
    return true;
}

void LookAtChara::Update() {
    if (!ik && !FindRig()) {
        return;
    }
    const float target = sightFront->seeingPlayer ? TARGET_WEIGHT : 0.0f;
    if (engine::Mathf::Approximately(weight, target)) {
        return;
    }
    weight = engine::Mathf::Lerp(weight, target, EASE_RATE * engine::Time::deltaTime);
    ik->lookAt.positionWeight = weight;
}

}  // namespace game
