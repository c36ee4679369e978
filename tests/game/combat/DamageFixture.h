#pragma once
// A runtime with a fresh progress store, the scene's shared references (asset container, wanted
// meter, mission manager, sound catalogue) and builders for the small objects damage tests need.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlatformService.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/MakeSaveKey.h"
#include "game/mission/ActManager.h"
#include "game/sound/GeneralSE.h"
#include "game/wanted/StarManager.h"
#include "tests/common/MissionController.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"

namespace damage_test {

using engine::GameObject;
using engine::Vector3;

class DamageFixture : public ::testing::Test {
  protected:
    DamageFixture() {
        runtime_ = testing_support::MakeStoreRuntime(folder_.path());
        game::MakeSaveKey keys;
        keys.cartonContentOf = [](int) { return 36; };
        keys.MakeKeys();
        GameObject& shared = GameObject::Create("AssetContainer");
        container = &shared.AddComponent<game::AssetContainer>();
        star = &shared.AddComponent<game::StarManager>();
        container->starManager = *star;
        act = &testing_support::AddMissionController();
        se = &shared.AddComponent<game::GeneralSE>();
        for (std::string_view name :
             {game::GeneralSE::GetItem, game::GeneralSE::Recover, game::GeneralSE::Poison}) {
            se->effects.push_back({std::string(name), nullptr, 1.0f});
        }
        container->generalSE = *se;
    }

    engine::Runtime& runtime() { return *runtime_; }
    int Count(std::string_view event) const { return runtime_->eventLog().Count(event); }

    /// An object with a unit box collider at `position`, tagged `tag`, carrying a status of type S.
    template <class S>
    S& Target(const std::string& tag, float life, const Vector3& position = Vector3::zero) {
        GameObject& go = GameObject::Create(tag.empty() ? "Untagged" : tag);
        go.SetTag(tag);
        go.transform().SetPosition(position);
        go.AddComponent<engine::BoxCollider>();
        auto& status = go.AddComponent<S>();
        status.life = life;
        return status;
    }

    /// Starts a mission run with `required` defeats.
    void StartMission(int required) {
        game::ActManager::state = game::ActManager::State::Act;
        act->clearFlagCount_required = required;
    }

    game::AssetContainer* container = nullptr;
    game::StarManager* star = nullptr;
    game::ActManager* act = nullptr;
    game::GeneralSE* se = nullptr;

  private:
    testing_support::TempDir folder_{"brakvale-damage"};
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace damage_test
