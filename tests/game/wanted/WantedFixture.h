#pragma once
// A runtime with a fresh progress store and the play scene's wanted level as the scene builds it:
// the real HUD with the star display, the world managers (meter, stage, sounds, missions), the squad
// components, the people templates, a kinematic "Player" capsule at the origin, character waypoints
// at chosen places and a flat 120 m × 120 m navigation floor.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/EquipWeapon.h"
#include "game/content/BodyTemplates.h"
#include "game/content/Content.h"
#include "game/content/NpcTemplates.h"
#include "game/content/PlayHud.h"
#include "game/content/StarHud.h"
#include "game/content/WeaponWiring.h"
#include "game/content/WorldTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/MakeSaveKey.h"
#include "game/ui/UIinPlay.h"
#include "game/wanted/StarManager.h"
#include "game/wanted/StarObjGenerator.h"
#include "game/wanted/StarObjUpdater.h"
#include "game/wanted/StarUI.h"
#include "game/world/StageManager.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"
#include "tests/common/WeaponCarrier.h"

namespace wanted_test {

using engine::GameObject;
using engine::Vector3;

class WantedFixture : public ::testing::Test {
  protected:
    /// Builds the scene with character waypoints at `waypoints` (the player stands at the origin).
    void Build(const std::vector<Vector3>& waypoints = {}) {
        runtime_.reset();  // one runtime at a time
        runtime_ = testing_support::MakeStoreRuntime(folder_.path());
        game::MakeSaveKey keys;
        keys.cartonContentOf = [](int) { return 36; };
        keys.MakeKeys();
        game::RegisterContent();
        game::RegisterNpcTemplates();
        BuildFloor();
        runtime_->BeginBuild();
        container = &GameObject::Create("AssetContainer").AddComponent<game::AssetContainer>();
        container->charaBodyTemplate = game::LoadCharaBodyTemplates();
        game::SetUpNpcContainer(*container);
        game::PlayHud hud = game::BuildPlayHud();
        container->uiInPlay = hud.uiInPlay;
        game::BuildCombatManagers(*container);
        game::BuildWorldManagers(*container);
        MakePlayer();
        for (const Vector3& at : waypoints) {
            GameObject& wp = GameObject::Create("WP");
            wp.SetTag(game::StageManager::WP_CHARA_TAG);
            wp.transform().SetPosition(at);
        }
        ui = &game::BuildStarHud(*hud.uiInPlay->safeAreaPanel);
        game::SetUpWanted(*container, *ui);
        runtime_->EndBuild();
        star = container->starManager.get();
        updater = star->GetComponent<game::StarObjUpdater>();
        generator = star->GetComponent<game::StarObjGenerator>();
        runtime_->Step();
    }

    /// Puts the meter at `value` and lets one frame see the level.
    void SetValue(float value) {
        star->value = value;
        runtime_->Step();
    }

    int Count(std::string_view event) const { return runtime_->eventLog().Count(event); }
    /// The names of the sound effects played so far.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const engine::LoggedEvent& e : runtime_->eventLog().Find("se")) {
            names.push_back(e.fields.value("name", ""));
        }
        return names;
    }
    std::string LastToast() const {
        auto toasts = runtime_->eventLog().Find("toast");
        return toasts.empty() ? std::string() : toasts.back().fields.value("text", "");
    }

    engine::Runtime& runtime() { return *runtime_; }

    game::AssetContainer* container = nullptr;
    game::StarManager* star = nullptr;
    game::StarUI* ui = nullptr;
    game::StarObjUpdater* updater = nullptr;
    game::StarObjGenerator* generator = nullptr;
    GameObject* player = nullptr;

  private:
    void BuildFloor() {
        engine::NavMeshInput input;
        input.AddBox(engine::Bounds::FromMinMax({-60.0f, -1.0f, -60.0f}, {60.0f, 0.0f, 60.0f}));
        ASSERT_TRUE(runtime_->Get<engine::NavigationWorld>().Build(input));
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>(Vector3::zero, Vector3(120.0f, 1.0f, 120.0f));
    }

    void MakePlayer() {
        GameObject& p = GameObject::Create("Player");
        p.SetTag("Player");
        p.AddComponent<engine::CapsuleCollider>(Vector3(0.0f, 0.9f, 0.0f), 0.3f, 1.8f);
        p.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        testing_support::AddEquipWeapon(p).isPlayer = true;
        container->player = p;
        player = &p;
    }

    testing_support::TempDir folder_{"brakvale-wanted"};
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace wanted_test
