#pragma once
// A runtime with a fresh progress store, the real content (bodies, weapons, bullets, drops, items and
// the people templates), a scene AssetContainer with the weapon list and the world managers, and a
// flat 120 m × 120 m navigation floor (top at y = 0) with optional walls. The player is a kinematic
// "Player" capsule on the player's layer with an EquipWeapon whose `aiming` the tests set.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/EquipWeapon.h"
#include "game/content/BodyTemplates.h"
#include "game/content/Content.h"
#include "game/content/NpcTemplates.h"
#include "game/content/PlayerTemplate.h"
#include "game/content/WeaponWiring.h"
#include "game/content/WorldTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/MakeSaveKey.h"
#include "game/foundation/SaveKey.h"
#include "game/npc/CivilCtrl.h"
#include "game/npc/FighterCtrl.h"
#include "game/wanted/StarManager.h"
#include "tests/common/StarPoints.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"
#include "tests/common/WeaponCarrier.h"

namespace npc_people_test {

using engine::GameObject;
using engine::Vector3;
using State = game::NPCCtrl::State;

/// Counts the notice spheres that reach it (one per fighter shot when it rides on the fighter).
class NoticeProbe : public engine::Behaviour {
  public:
    int heard = 0;

  protected:
    void Awake() override {
        OnMessage("NoticedPlayer", [this](std::string_view) { ++heard; });
    }
};

class NpcPeopleFixture : public ::testing::Test {
  protected:
    NpcPeopleFixture() {
        runtime_ = testing_support::MakeStoreRuntime(folder_.path());
        game::MakeSaveKey keys;
        keys.cartonContentOf = [](int) { return 36; };
        keys.MakeKeys();
        game::RegisterContent();
        game::RegisterNpcTemplates();
        runtime_->BeginBuild();
        container_ = &GameObject::Create("AssetContainer").AddComponent<game::AssetContainer>();
        container_->charaBodyTemplate = game::LoadCharaBodyTemplates();
        game::SetUpNpcContainer(*container_);
        container_->folder_stageNPC = GameObject::Create("StageNPC").transform();
        game::BuildCombatManagers(*container_);
        game::BuildWorldManagers(*container_);
        runtime_->EndBuild();
    }

    /// Builds the floor and the walls added so far into the navigation mesh.
    void BuildNavMesh() {
        engine::NavMeshInput input;
        input.AddBox(engine::Bounds::FromMinMax({-60.0f, -1.0f, -60.0f}, {60.0f, 0.0f, 60.0f}));
        for (const engine::Bounds& wall : walls_) {
            input.AddBox(wall);
        }
        ASSERT_TRUE(runtime_->Get<engine::NavigationWorld>().Build(input));
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>(Vector3::zero, Vector3(120.0f, 1.0f, 120.0f));
    }

    /// A solid wall (collider now; in the navigation mesh from the next BuildNavMesh) on `layer`.
    GameObject& MakeWall(const Vector3& center, const Vector3& size, int layer = 0) {
        GameObject& w = GameObject::Create("Wall");
        w.SetLayer(layer);
        w.transform().SetPosition(center);
        w.AddComponent<engine::BoxCollider>(Vector3::zero, size);
        walls_.push_back(engine::Bounds(center, size * 0.5f));
        return w;
    }

    GameObject& MakePlayer(const Vector3& pos) {
        runtime_->BeginBuild();
        GameObject& p = GameObject::Create("Player");
        p.SetTag("Player");
        p.SetLayer(game::PLAYER_LAYER);  // the layer the people's sight volumes look at
        p.transform().SetPosition(pos);
        p.AddComponent<engine::CapsuleCollider>(Vector3(0.0f, 0.9f, 0.0f), 0.3f, 1.8f);
        p.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        playerWeapon_ = &testing_support::AddEquipWeapon(p);
        playerWeapon_->isPlayer = true;
        container_->player = p;
        runtime_->EndBuild();
        return p;
    }

    /// A civilian from the real template at `pos` facing `yaw`.
    game::CivilCtrl& MakeCivil(const Vector3& pos, float yaw = 0.0f) {
        GameObject& go =
            engine::Instantiate(*container_->civilTemplate, pos, engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        return *go.GetComponent<game::CivilCtrl>();
    }

    /// A fighter from the real template with the record `param` ("ParamEnemy/" + name), of `type`.
    game::FighterCtrl& MakeFighter(const Vector3& pos, const char* param, game::FighterCtrl::Type type,
                                   float yaw = 0.0f);

    /// Marks mission 0 cleared in the store (fighters notice only then).
    static void ClearMission0() {
        engine::SaveStore::Save(game::SaveKey::MissionKey(0, game::SaveKey::ClearCount), 1);
    }

    /// The wanted-level points the people sent to the meter.
    static int Stars() { return testing_support::StarPointsSent(); }

    void Seconds(float s) { runtime_->Advance(s); }

    testing_support::TempDir folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    game::AssetContainer* container_ = nullptr;
    game::EquipWeapon* playerWeapon_ = nullptr;
    std::vector<engine::Bounds> walls_;
};

}  // namespace npc_people_test
