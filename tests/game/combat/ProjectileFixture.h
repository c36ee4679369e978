#pragma once
// A bare runtime with the projectile and effect templates, and small hand-made targets: static boxes
// with a tag and a damage status, figures with a head, and helpers to step and to find what a shot
// left behind.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/CharaStatus.h"
#include "game/character/HeadCol.h"
#include "game/combat/ObjStatus.h"
#include "game/content/EffectTemplates.h"
#include "game/content/ProjectileParams.h"
#include "game/content/ProjectileTemplates.h"
#include "tests/common/StaticBox.h"

namespace projectile_test {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class ProjectileFixture : public ::testing::Test {
  protected:
    ProjectileFixture() {
        game::RegisterEffectTemplates();
        game::RegisterProjectileTemplates();
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    }

    engine::Runtime runtime;

    /// A static box of `size` at `center` with `tag`; with `life` > 0 it carries an ObjStatus.
    static GameObject& Box(const std::string& name, const Vector3& center, const Vector3& size,
                           const std::string& tag = "Untagged", float life = 0.0f) {
        GameObject& go = testing_support::Box(name, center, size, tag);
        if (life > 0.0f) {
            go.AddComponent<game::ObjStatus>().life = life;
        }
        return go;
    }
    /// A crate-like target: a 1 m box tagged "Thing" with 100 life.
    static GameObject& Thing(const std::string& name, const Vector3& center, float life = 100.0f) {
        return Box(name, center, {1.0f, 1.0f, 1.0f}, "Thing", life);
    }
    static game::ObjStatus& StatusOf(GameObject& go) { return *go.GetComponent<game::ObjStatus>(); }
    static float Lost(GameObject& go) { return StatusOf(go).initLife - StatusOf(go).life; }

    /// A figure: a root tagged "NPC" with a CharaStatus and a body box, a body child, and a head box
    /// tagged "Head" above it whose HeadCol routes to the root's status.
    struct Figure {
        GameObject* root = nullptr;
        GameObject* head = nullptr;
        game::CharaStatus* status = nullptr;
    };
    static Figure MakeFigure(const Vector3& at, const Vector3& bodySize, const Vector3& headCenter,
                             const Vector3& headSize, float life = 1000.0f) {
        Figure f;
        Build([&]() -> GameObject& {
            f.root = &GameObject::Create("Figure");
            f.root->SetTag("NPC");
            f.root->transform().SetPosition(at);
            f.root->AddComponent<engine::BoxCollider>(Vector3::zero, bodySize);
            f.status = &f.root->AddComponent<game::CharaStatus>();
            f.status->life = life;
            GameObject& body = GameObject::Create("Body", &f.root->transform());
            f.head = &GameObject::Create("Head", &body.transform());
            f.head->SetTag("Head");
            f.head->transform().SetLocalPosition(headCenter);
            f.head->AddComponent<engine::BoxCollider>(Vector3::zero, headSize);
            auto& headCol = f.head->AddComponent<game::HeadCol>();
            headCol.selfRoot = body.transform();
            return *f.root;
        });
        return f;
    }

    /// Runs `builder` as an object build, so its fields are set before the components wake (as a
    /// template's are).
    template <class F>
    static GameObject& Build(F&& builder) {
        const engine::Template once("Test/Once", [&]() -> GameObject& { return builder(); });
        return engine::Instantiate(once);
    }

    /// An object from a registered template at `pos`, facing `rot`.
    static GameObject& Spawn(const char* path, const Vector3& pos,
                             const Quaternion& rot = Quaternion::identity) {
        auto tpl = engine::Resources::Load<engine::Template>(path);
        EXPECT_TRUE(tpl) << path << " is not registered";
        return engine::Instantiate(*tpl, pos, rot);
    }

    // Frames of the current runtime (a table case may make its own).
    static void Step(int frames = 1) { engine::Runtime::Current().Step(frames); }
    static void Advance(float seconds) { engine::Runtime::Current().Advance(seconds); }

    /// Steps one frame at a time until `done` or `maxSeconds` of game time; true if done.
    template <class F>
    static bool StepUntil(F&& done, float maxSeconds) {
        const int frames = static_cast<int>(maxSeconds / engine::Runtime::kFixedRealStep) + 1;
        for (int i = 0; i < frames; ++i) {
            Step(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }

    /// The "Ragdoll" layer, named here when no template has named it yet.
    static int RagdollLayer() {
        int layer = engine::Layers::NameToLayer("Ragdoll");
        if (layer < 0) {
            engine::Layers::Define(9, "Ragdoll");
            layer = 9;
        }
        return layer;
    }
};

}  // namespace projectile_test
