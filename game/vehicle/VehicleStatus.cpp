/*
 * Adds a car's reactions to being hit and destroyed on top of ThingStatus. Attacked lets the base
 * handle the hit, then adds smoke and possibly fire, both parented to the car so that they travel
 * with it. Die_Explode leaves the wreck and hands over to EndRide, which frees the player where
 * needed and then destroys the car in the way its body state calls for.
 */
#include "game/vehicle/VehicleStatus.h"

#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/AssetContainer.h"
#include "game/player/ActionBtn.h"
#include "game/player/PlayerCollision.h"
#include "game/vehicle/ControlSwitch.h"
#include "game/vehicle/VehicleBody.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void VehicleStatus::Awake() {
    ThingStatus::Awake();
    // Set after the base Awake, so nothing done there can overwrite it.
    deadType = DeadType::Explosion;
}

void VehicleStatus::Attacked(const AttackedData& data) {
    // The base runs first, so the fire check below reads life as the base left it.
    ThingStatus::Attacked(data);
    if (data.hitPos) {
        GenerateSmoke(*data.hitPos);
    }
    MakeDyingFire();
}

void VehicleStatus::GenerateSmoke(const Vector3& at) {
    if (!smokeTemplate) {
        return;
    }
    engine::GameObject& puff = engine::Instantiate(*smokeTemplate, at, Quaternion::identity);
    engine::Transform& t = puff.transform();
    // Facing the car's origin and then keeping only the yaw makes forward horizontal, so the shift
    // goes inward without changing the puff's height. Parenting comes last, so the angles and
    // scale set here are not relative to the car.
    t.LookAt(transform().position());
    t.SetLocalEulerAngles({0.0f, t.localEulerAngles().y, 0.0f});
    t.SetPosition(t.position() + t.forward() * SMOKE_DEPTH);
    const float s = engine::Random::Range(SMOKE_SCALE_MIN, SMOKE_SCALE_MAX);
    t.SetLocalScale({s, s, s});
    t.SetParent(&transform(), true);
}

// With an initial life of 200 the line is 30 * 200 = 6000: a life of 60 gives 6000 and does not
// burn, 59 gives 5900 and does.
void VehicleStatus::MakeDyingFire() {
    // In percent, so that 30 of 100 is exactly not below the line (0.3f is a little above 0.3).
    if (dyingFire || !(life * 100.0f < FIRE_LIFE_PERCENT * initLife) || !dyingFireTemplate) {
        return;
    }
    engine::GameObject& fire =
        engine::Instantiate(*dyingFireTemplate, transform().position(), Quaternion::identity);
    dyingFire = fire;
    auto* particles = fire.GetComponent<engine::ParticleSystem>();
    if (particles) {
        // Holds the particles while the fire is moved from the car's origin to dyingFirePos and
        // scaled, so that Play starts them in place.
        particles->Stop();
    }
    fire.transform().SetPosition(dyingFirePos->position());
    const float size = dyingFirePos->localScale().x;
    fire.transform().SetLocalScale({size, size, size});
    fire.transform().SetParent(&transform(), true);
    if (particles) {
        particles->Play();
    }
}

void VehicleStatus::ChangeStarValue(int amount) {
    // An amount of 15 passes on 7, and an amount of 1 passes on 0.
    ThingStatus::ChangeStarValue(amount / 2);
}

void VehicleStatus::Die_Explode() {
    ControlSwitch* controlSwitch = assetContainer ? assetContainer->controlSwitch.get() : nullptr;
    // Only the car that the ControlSwitch currently names closes the button; another car exploding
    // elsewhere leaves it alone.
    const bool atHand = controlSwitch && controlSwitch->vehicle == &gameObject();
    if (atHand && assetContainer->actionBtn) {
        assetContainer->actionBtn->Close();
    }
    // The wreck keeps the car's heading, so a burnt-out car lies the way the car stood.
    if (deadBody) {
        engine::Instantiate(*deadBody, transform().position(), transform().rotation());
    }
    EndRide();
}

void VehicleStatus::EndRide() {
    auto* body = GetComponent<VehicleBody>();
    ENGINE_ASSERT(body, "a VehicleStatus sits on a VehicleBody");
    switch (body->state) {
        case VehicleBody::State::Free:
            engine::Destroy(gameObject());
            break;
        case VehicleBody::State::Player:
            ENGINE_ASSERT(assetContainer && assetContainer->controlSwitch,
                          "a driven car has a ControlSwitch");
            // The player has to get out before the car is given up for destruction.
            assetContainer->controlSwitch->GetOut();
            engine::Destroy(gameObject());
            break;
        case VehicleBody::State::NPC:
            ReleaseRider();
            // The parent carries the NPCarController, so destroying it removes the driver along
            // with the body. A body without a parent is destroyed alone.
            engine::Destroy(transform().parent() ? transform().parent()->gameObject() : gameObject());
            break;
    }
}

// Must run before the Destroy in EndRide, because destroying an object takes its children with it.
// Only direct children are looked at.
void VehicleStatus::ReleaseRider() {
    // A copy: detaching changes the list of children.
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) {
        if (auto* rider = child->gameObject().GetComponent<PlayerCollision>()) {
            child->SetParent(nullptr, true);
            rider->currentParent = nullptr;
        }
    }
}

}  // namespace game
