/*
 * Alternates a resting turn with a drift to a random point, driven each frame by Update until the
 * burger is dead. ChangeState is the one switch between the two: entering Move picks a target
 * around initPos, and entering Still sprays a ring through GenerateKetchup and GenerateBullet. The
 * initial Still comes from the field's default and not from ChangeState, so the first ring follows
 * the first drift.
 */
#include "game/mission/BurgerCtrl.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/ObjStatus.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void BurgerCtrl::Awake() {
    ObjCtrl::Awake();
    engine::CheckRequired(*this, objStatus, "its damage status");
}

void BurgerCtrl::Start() {
    initPos = transform().position();
}

void BurgerCtrl::Update() {
    if (objStatus->dead) {
        return;
    }
    const float dt = engine::Time::deltaTime;
    elapsedTime += dt;
    if (state == State::Still) {
        transform().Rotate({0.0f, speed_rotate_still * dt, 0.0f});
        if (elapsedTime > stillDuration) {
            ChangeState(State::Move);
        }
        return;
    }
    transform().Rotate({0.0f, speed_rotate_move * dt, 0.0f});
    // Each frame covers a share of the remaining way, so the drift slows as it nears the target:
    // at 1.2 per second and a 0.02 s frame, 2.4 percent. It closes in without landing exactly,
    // which is why arrival is tested by distance.
    transform().SetPosition(Vector3::Lerp(transform().position(), moveTarget, speed_move * dt));
    if (Vector3::Distance(transform().position(), moveTarget) < ARRIVE_DISTANCE) {
        ChangeState(State::Still);
    }
}

void BurgerCtrl::ChangeState(State s) {
    state = s;
    elapsedTime = 0.0f;
    if (s == State::Move) {
        const engine::Vector2 flat = engine::Random::insideUnitCircle() * range_h;
        const float height = engine::Random::Range(-range_v, range_v);
        moveTarget = initPos + Vector3(flat.x, height, flat.y);
    } else {
        StartCoroutine(GenerateKetchup());
    }
}

engine::Routine BurgerCtrl::GenerateKetchup() {
    GenerateBullet(RING_COUNT, RING_RADIUS, engine::Random::Range(launchPower_min, launchPower_max));
    co_await engine::NextFrame();
}

void BurgerCtrl::GenerateBullet(int count, float radius, float power) {
    ENGINE_ASSERT(bulletTemplate, "BurgerCtrl: the burger fires without a ketchup template");
    const Vector3 centre = transform().position();
    for (int i = 0; i < count; ++i) {
        // Six blobs stand 60 degrees apart, at 0, 60 and so on to 300. A count of 0 skips the
        // loop, so the division is never by zero.
        const float angle = 360.0f / static_cast<float>(count) * static_cast<float>(i);
        const Vector3 d = Quaternion::AngleAxis(angle, Vector3::up) * transform().forward();
        engine::GameObject& blob =
            engine::Instantiate(*bulletTemplate, centre + d * radius, Quaternion::identity);
        engine::Transform& t = blob.transform();
        // Facing the centre and then turning half round points the blob's forward axis outward.
        // Adding its up axis gives a launch 45 degrees between the two.
        t.LookAt(centre);
        t.Rotate({0.0f, 180.0f, 0.0f});
        const Vector3 launch = (t.up() + t.forward()).normalized();
        if (auto* body = blob.GetComponent<engine::Rigidbody>()) {
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
            body->AddForce(launch * power, engine::ForceMode::Force);
        }
    }
}

}  // namespace game
