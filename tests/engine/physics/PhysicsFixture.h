#pragma once
// Small scenes for the physics tests: boxes, spheres, bodies and a behaviour that records every
// physics callback it hears as "kind:otherName".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

class Recorder : public Behaviour {
  public:
    std::vector<std::string> log;
    bool stays = false;  // record OnTriggerStay too
    void OnTriggerEnter(Collider& c) override { log.push_back("enter:" + c.gameObject().name); }
    void OnTriggerStay(Collider& c) override {
        if (stays) {
            log.push_back("stay:" + c.gameObject().name);
        }
    }
    void OnTriggerExit(Collider& c) override { log.push_back("exit:" + c.gameObject().name); }
    void OnCollisionEnter(const Collision& c) override { log.push_back("center:" + c.gameObject().name); }
    void OnCollisionExit(const Collision& c) override { log.push_back("cexit:" + c.gameObject().name); }
    void OnControllerColliderHit(const ControllerColliderHit& h) override {
        log.push_back("hit:" + h.gameObject().name);
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log) {
            n += e == entry;
        }
        return n;
    }
};

struct PhysicsTest : ::testing::Test {
    Runtime runtime;

    /// A static box (no body) at `pos` of `size`.
    GameObject& StaticBox(const std::string& name, const Vector3& pos, const Vector3& size,
                          bool trigger = false, int layer = 0) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(pos);
        go.SetLayer(layer);
        auto& box = go.AddComponent<BoxCollider>(Vector3::zero, size);
        box.SetIsTrigger(trigger);
        return go;
    }

    /// A box with a Rigidbody (dynamic unless `kinematic`).
    GameObject& BodyBox(const std::string& name, const Vector3& pos, const Vector3& size,
                        bool kinematic = false, bool trigger = false, float mass = 1.0f) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(pos);
        auto& box = go.AddComponent<BoxCollider>(Vector3::zero, size);
        box.SetIsTrigger(trigger);
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetIsKinematic(kinematic);
        rb.SetMass(mass);
        return go;
    }

    /// Runs `n` fixed steps of 0.02 s (frames of 0.02 s, so each frame runs exactly one).
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Frame(0.02f);
        }
    }
};

}  // namespace physics_test
