// The people's sight volumes in the running city: a fighter sees the player on foot and at the wheel,
// and a person notices the dead body of its neighbour.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/AttackedData.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/SaveKey.h"
#include "game/mission/ParamEnemy.h"
#include "game/npc/CivilCtrl.h"
#include "game/npc/FighterCtrl.h"
#include "game/npc/InitFighter.h"
#include "game/npc/NPCStatus.h"
#include "game/vehicle/ControlSwitch.h"
#include "game/vehicle/VehicleBody.h"
#include "tests/common/GameRuntime.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using State = game::NPCCtrl::State;

/// The Play city, loaded and settled, mission 0 cleared (fighters notice only then).
class SenseVolumesScenario : public ::testing::Test {
  protected:
    SenseVolumesScenario() {
        engine::SaveStore::Save(game::SaveKey::MissionKey(0, game::SaveKey::ClearCount), 1);
        EXPECT_TRUE(runtime().LoadNow("Play"));
        runtime().Advance(1.0f);
        player_ = GameObject::Find("Player");
        container_ = engine::FindObjectOfType<game::AssetContainer>();
    }

    engine::Runtime& runtime() { return session_.runtime(); }
    const engine::Transform& player() const { return player_->transform(); }

    /// A fighter that notices the player on sight (a defender of the mission records), at `at` facing
    /// `facing`.
    game::FighterCtrl& Fighter(const Vector3& at, const Vector3& facing) {
        GameObject& go =
            engine::Instantiate(*container_->fighterTemplate, at, Quaternion::LookRotation(facing));
        go.GetComponent<game::InitFighter>()->Init(
            engine::Resources::Load<game::ParamEnemy>("ParamEnemy/Act_Pistol"),
            game::FighterCtrl::Type::Defender);
        return *go.GetComponent<game::FighterCtrl>();
    }

    /// A civilian standing still at `at` facing `facing`.
    game::CivilCtrl& Civilian(const Vector3& at, const Vector3& facing) {
        GameObject& go =
            engine::Instantiate(*container_->civilTemplate, at, Quaternion::LookRotation(facing));
        runtime().Step();
        auto& civil = *go.GetComponent<game::CivilCtrl>();
        civil.ChangeState(State::Still);
        return civil;
    }

    /// A parked car, the nearest to the player.
    game::VehicleBody* NearestParkedCar() const {
        game::VehicleBody* best = nullptr;
        float bestDistance = 0.0f;
        for (game::VehicleBody* car : engine::FindObjectsOfType<game::VehicleBody>()) {
            const float d = (car->transform().position() - player().position()).sqrMagnitude();
            if (car->state == game::VehicleBody::State::Free && (!best || d < bestDistance)) {
                best = car;
                bestDistance = d;
            }
        }
        return best;
    }

    testing_support::GameRuntime session_{"brakvale-senses"};
    GameObject* player_ = nullptr;
    game::AssetContainer* container_ = nullptr;
};

TEST_F(SenseVolumesScenario, AFighterSeesThePlayerOnFootAndAtTheWheel) {
    ASSERT_NE(player_, nullptr);
    ASSERT_NE(container_, nullptr);
    for (bool driving : {false, true}) {
        SCOPED_TRACE(driving ? "at the wheel" : "on foot");
        const engine::Transform* seen = &player();
        if (driving) {
            game::VehicleBody* car = NearestParkedCar();
            ASSERT_NE(car, nullptr);
            game::ControlSwitch& controls = *container_->controlSwitch;
            controls.vehicle = car->gameObject();
            controls.GetIn();
            runtime().Step();
            ASSERT_TRUE(controls.riding);
            ASSERT_FALSE(player_->activeInHierarchy()) << "the figure itself is not there to be seen";
            seen = &car->transform();
        }
        // 6 m off along the side of what is to be seen, facing it.
        const Vector3 side = seen->right();
        game::FighterCtrl& fighter = Fighter(seen->position() + side * 6.0f, -side);
        runtime().Advance(0.5f);
        ASSERT_TRUE(fighter.agent->isOnNavMesh());
        EXPECT_TRUE(fighter.IsNoticePlayer());
        engine::Destroy(fighter.gameObject());
        runtime().Step();
    }
}

TEST_F(SenseVolumesScenario, APersonNoticesTheDeadBodyOfItsNeighbour) {
    ASSERT_NE(container_, nullptr);
    // Along the sidewalk, 30 m off: the player stays out of sight.
    const Vector3 side = player().right();
    const Vector3 spot = player().position() + side * 30.0f;
    game::CivilCtrl& witness = Civilian(spot, side);
    game::CivilCtrl& victim = Civilian(spot + side * 1.0f, side);
    runtime().Advance(0.5f);
    ASSERT_FALSE(witness.IsNoticePlayer());

    victim.GetComponent<game::NPCStatus>()->Attacked(game::AttackedData(game::Damager::Source::NPC, 1000.0f));
    runtime().Step();
    ASSERT_FALSE(GameObject::FindGameObjectsWithTag("Ragdoll").empty());
    runtime().Advance(0.5f);
    EXPECT_TRUE(witness.IsNoticePlayer());
}

}  // namespace
