/*
 * Moves an item between lying free, being carried and being thrown. Held and Released both change
 * the parent and then call BeingHeld, which flips physics, solid colliders and the pick-up volume
 * together. PreAddDamager arms the item by attaching a Damager after a delay, and the next
 * OnTriggerEnter removes it, with haveDamager telling the two states apart.
 */
#include "game/world/ItemHolder.h"

#include "engine/anim/HumanoidSkeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Damager.h"
#include "game/world/ItemParam.h"

namespace game {

namespace {

/// The left-hand bone under `root`, found by its skeleton name; null when the figure has none.
engine::Transform* FindLeftHand(engine::Transform& root) {
    const auto name = engine::HumanoidSkeleton::BoneName(engine::HumanoidSkeleton::Bone::LeftHand);
    if (root.gameObject().name == name) {
        return &root;
    }
    // Searches depth first: the first match ends the search, and a branch without one passes on to
    // the next child.
    for (engine::Transform* child : root.children()) {
        if (engine::Transform* found = FindLeftHand(*child)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void ItemHolder::Awake() {
    engine::CheckRequired(*this, pickCol && heldPos, "its pick-up volume and hand placement");
}

ItemParam* ItemHolder::Param() const {
    return content ? content->GetComponent<ItemParam>() : nullptr;
}

void ItemHolder::PickedUp() {
    gameObject().SetActive(false);
    // The timer is started when the object is already inactive, so this relies on Invoke still
    // firing then.
    Invoke(
        "Show", [this] { gameObject().SetActive(true); }, PICKUP_HIDE);
}

void ItemHolder::Held(engine::GameObject& chara) {
    engine::Transform* hand = FindLeftHand(chara.transform());
    // Falls back to the figure's root when it has no left-hand bone; either way heldPos supplies
    // the local placement.
    transform().SetParent(hand ? hand : &chara.transform(), false);
    transform().SetLocalPosition(heldPos->localPosition());
    transform().SetLocalRotation(heldPos->localRotation());
    BeingHeld(true);
}

void ItemHolder::BeingHeld(bool on) {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetUseGravity(!on);
        body->SetIsKinematic(on);
    }
    // A carried item's solid box would sit inside its carrier's capsule and shove it along.
    for (engine::Collider* solid : gameObject().GetComponents<engine::Collider>()) {
        if (!solid->isTrigger()) {
            solid->SetEnabled(!on);
        }
    }
    // Drops any reveal still pending: without this, an item released and picked up again within
    // PICKCOL_DELAY would have its pick-up volume reappear while being carried.
    CancelInvoke("ShowPickCol");
    if (on) {
        ShowPickCol(false);
    } else {
        Invoke(
            "ShowPickCol", [this] { ShowPickCol(true); }, PICKCOL_DELAY);
    }
}

void ItemHolder::Released() {
    transform().SetParent(nullptr, true);
    BeingHeld(false);
}

void ItemHolder::Eaten(float lag) {
    engine::Destroy(gameObject(), lag);
}

void ItemHolder::PreAddDamager() {
    Invoke(
        "AddDamager", [this] { AddDamager(); }, ARM_DELAY);
}

void ItemHolder::AddDamager() {
    auto& damager = gameObject().AddComponent<Damager>();
    // Without item parameters the Damager keeps its own default damage.
    if (ItemParam* param = Param()) {
        damager.damage = param->damage;
    }
    haveDamager = true;
}

void ItemHolder::OnTriggerEnter(engine::Collider& other) {
    if (!haveDamager) {
        return;
    }
    if (other.gameObject().CompareTag("NPC") || other.gameObject().CompareTag("Head")) {
        if (hitSE) {
            engine::AudioSource::PlayClipAtPoint(hitSE, transform().position());
        }
    }
    // Any trigger contact gets here, tagged or not, so an item that first touches something other
    // than a person is spent as well.
    if (auto* damager = GetComponent<Damager>()) {
        engine::Destroy(*damager);
    }
    haveDamager = false;
}

void ItemHolder::ShowPickCol(bool show) const {
    pickCol->SetActive(show);
}

}  // namespace game
