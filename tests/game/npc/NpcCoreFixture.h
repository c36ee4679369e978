#pragma once
// A runtime with a fresh progress store and a scene AssetContainer, and hand-made NPCs: a root with
// an "NPC" capsule, a kinematic body, NPCStatus, an agent, a CharaAnim and a counting NPCCtrl,
// optionally with front and ground sense volumes. The player is a kinematic "Player" capsule.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PlatformService.h"
#include "game/character/CharaAnim.h"
#include "game/foundation/AssetContainer.h"
#include "game/npc/NPCCtrl.h"
#include "game/npc/NPCStatus.h"
#include "game/npc/SightColBottom.h"
#include "game/npc/SightColFront.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"

namespace npc_core_test {

using engine::GameObject;
using engine::Vector3;

/// Counts what the base hands to its kinds.
class CountingNPC : public game::NPCCtrl {
  public:
    int notices = 0;  ///< entries into Notice
    int seen = 0;     ///< SeeingPlayer calls
    bool wpAllowed = false;
    void ChangeState(State next) override {
        NPCCtrl::ChangeState(next);
        if (next == State::Notice) {
            ++notices;
        }
    }
    void SeeingPlayer() override { ++seen; }
    bool CanCollideStageWP() override { return wpAllowed; }
};

struct NpcParts {
    CountingNPC* ctrl = nullptr;
    game::NPCStatus* status = nullptr;
    game::SightColFront* front = nullptr;
    game::SightColBottom* bottom = nullptr;
};

/// The parts an NPC controller requires (status, agent, animation doorway), then the counting one.
inline NpcParts AddNpcParts(GameObject& root) {
    NpcParts parts;
    parts.status = &root.AddComponent<game::NPCStatus>();
    root.AddComponent<engine::NavMeshAgent>();
    root.AddComponent<game::CharaAnim>();
    parts.ctrl = &root.AddComponent<CountingNPC>();
    return parts;
}

class NpcCoreFixture : public ::testing::Test {
  protected:
    NpcCoreFixture() {
        runtime_ = testing_support::MakeStoreRuntime(folder_.path());
        container_ = &GameObject::Create("AssetContainer").AddComponent<game::AssetContainer>();
    }

    /// An NPC at `pos` facing +z; with `senses`, a front box (4 wide, 20 deep ahead) and a ground
    /// sphere (radius 1.5 at the feet).
    NpcParts MakeNpc(const Vector3& pos, bool senses = false) {
        runtime_->BeginBuild();
        GameObject& root = GameObject::Create("NPC");
        root.SetTag("NPC");
        root.transform().SetPosition(pos);
        root.AddComponent<engine::CapsuleCollider>(Vector3(0.0f, 0.9f, 0.0f), 0.3f, 1.8f);
        root.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        NpcParts parts = AddNpcParts(root);
        if (senses) {
            GameObject& front = GameObject::Create("SightFront", &root.transform());
            front.transform().SetLocalPosition(Vector3(0.0f, 1.0f, 10.5f));
            front.AddComponent<engine::BoxCollider>(Vector3::zero, Vector3(4.0f, 2.0f, 20.0f))
                .SetIsTrigger(true);
            parts.front = &front.AddComponent<game::SightColFront>();
            GameObject& bottom = GameObject::Create("SightBottom", &root.transform());
            bottom.AddComponent<engine::SphereCollider>(Vector3::zero, 1.5f).SetIsTrigger(true);
            parts.bottom = &bottom.AddComponent<game::SightColBottom>();
        }
        runtime_->EndBuild();
        return parts;
    }

    GameObject& MakePlayer(const Vector3& pos) {
        GameObject& p = GameObject::Create("Player");
        p.SetTag("Player");
        p.transform().SetPosition(pos);
        p.AddComponent<engine::CapsuleCollider>(Vector3(0.0f, 0.9f, 0.0f), 0.3f, 1.8f);
        p.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        container_->player = p;
        return p;
    }

    GameObject& MakeWall(const Vector3& center, const Vector3& size) {
        GameObject& w = GameObject::Create("Wall");
        w.transform().SetPosition(center);
        w.AddComponent<engine::BoxCollider>(Vector3::zero, size);
        return w;
    }

    testing_support::TempDir folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    game::AssetContainer* container_ = nullptr;
};

}  // namespace npc_core_test
