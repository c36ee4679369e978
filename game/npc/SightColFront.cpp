/*
 * Trigger events maintain a list of player colliders inside the volume, and Update turns it into
 * one sight test per frame. The list is pruned before each test, so `isPlayerColliding` follows
 * what is really there.
 */
#include "game/npc/SightColFront.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/foundation/TransData.h"
#include "game/npc/NPCCtrl.h"

namespace game {

bool SightColFront::IsPlayerCollider(const engine::Collider& other) {
    return other.CompareTag("Player") || other.CompareTag("PlayerVehicleHolder");
}

void SightColFront::Update() {
    Sight();
}

void SightColFront::Sight() {
    // Cleared first, so every early return below leaves it false.
    seeingPlayer = false;
    PruneInside();
    if (!isPlayerColliding || TransData::isGameOver || !npcCtrl) {  // mostly nobody is inside
        return;
    }
    const NPCCtrl::State s = npcCtrl->state;
    // Notice is not listed, so an NPC in that state still gets SeeingPlayer.
    if (s == NPCCtrl::State::Escape || s == NPCCtrl::State::AttackChase || s == NPCCtrl::State::AttackStill) {
        return;
    }
    if (npcCtrl->ExistCover()) {
        return;
    }
    npcCtrl->SeeingPlayer();
    seeingPlayer = true;
}

void SightColFront::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other)) {
        return;
    }
    // A collider is stored once, because the player counts as inside until the last entry is gone.
    if (std::find(inside_.begin(), inside_.end(), engine::Ref<engine::Collider>(&other)) == inside_.end()) {
        inside_.emplace_back(&other);
    }
    isPlayerColliding = true;
}

void SightColFront::OnTriggerExit(engine::Collider& other) {
    std::erase(inside_, engine::Ref<engine::Collider>(&other));
    PruneInside();
}

void SightColFront::OnDisable() {
    inside_.clear();
    isPlayerColliding = false;
    seeingPlayer = false;
}

void SightColFront::PruneInside() {
    std::erase_if(inside_, [](const engine::Ref<engine::Collider>& c) {
        return c == nullptr || !c->isActiveAndEnabled();
    });
    isPlayerColliding = !inside_.empty();
}

}  // namespace game
