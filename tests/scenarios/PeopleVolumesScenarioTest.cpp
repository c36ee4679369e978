// The people's volumes in the running city: a fighter's sight sees the player on foot and at the
// wheel, a person notices the dead body of its neighbour, a shot at a person's head hurts twice what
// one at its body does, the player's punch lands on a person standing in the view of others, and an
// item thrown along the sidewalk flies through the waypoint volumes there to the person.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/SaveStore.h"
#include "game/character/HeadCol.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/AttackedData.h"
#include "game/combat/MeleeCol.h"
#include "game/combat/WeaponId.h"
#include "game/content/PlayerTemplate.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/SaveKey.h"
#include "game/mission/ParamEnemy.h"
#include "game/npc/CivilCtrl.h"
#include "game/npc/FighterCtrl.h"
#include "game/npc/InitFighter.h"
#include "game/npc/NPCStatus.h"
#include "game/player/CamParent_Player.h"
#include "game/ui/WeaponSelectDialog.h"
#include "game/vehicle/ControlSwitch.h"
#include "game/vehicle/NPCarController.h"
#include "game/vehicle/VehicleBody.h"
#include "game/world/ItemGenerator.h"
#include "game/world/ItemHolder.h"
#include "game/world/ItemParam.h"
#include "tests/common/AimCrosshair.h"
#include "tests/common/GameRuntime.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using State = game::NPCCtrl::State;

/// The Play city, loaded and settled, mission 0 cleared (fighters notice only then).
class PeopleVolumesScenario : public ::testing::Test {
  protected:
    PeopleVolumesScenario() {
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

    testing_support::GameRuntime session_{"brakvale-people-volumes"};
    GameObject* player_ = nullptr;
    game::AssetContainer* container_ = nullptr;
};

TEST_F(PeopleVolumesScenario, AFighterSeesThePlayerOnFootAndAtTheWheel) {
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

TEST_F(PeopleVolumesScenario, APersonNoticesTheDeadBodyOfItsNeighbour) {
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

TEST_F(PeopleVolumesScenario, AShotAtAPersonsHeadHurtsTwiceOneAtItsBody) {
    float lost[2] = {0.0f, 0.0f};
    for (int head : {1, 0}) {
        SCOPED_TRACE(head ? "head" : "body");
        ASSERT_TRUE(runtime().LoadNow("Play"));
        // Traffic passing along the street would take the shots.
        for (game::NPCarController* car : engine::FindObjectsOfType<game::NPCarController>()) {
            engine::Destroy(car->gameObject());
        }
        runtime().Advance(0.5f);
        player_ = GameObject::Find("Player");
        ASSERT_NE(player_, nullptr);
        container_ = engine::FindObjectOfType<game::AssetContainer>();
        auto& attack = *player_->GetComponent<game::AttackCtrlPlayer>();
        game::CamParent_Player* rig = game::FindPlayerRig(*player_);
        ASSERT_NE(rig, nullptr);
        // A person 6 m along the sidewalk, facing the player.
        const Vector3 side = player().right();
        game::CivilCtrl& person = Civilian(player().position() + side * 6.0f, -side);
        auto& status = *person.GetComponent<game::NPCStatus>();
        const float before = status.life;
        engine::SaveStore::Save(game::SaveKey::WithId(game::SaveKey::Ammo, game::WeaponId::Pistol), 10);
        engine::FindObjectOfType<game::WeaponSelectDialog>(true)->Select(game::WeaponId::Pistol);
        runtime().Step();
        attack.AimBtn();
        runtime().Advance(0.5f);
        const Vector3 target = head ? person.GetComponentInChildren<game::HeadCol>()->transform().position()
                                    : person.transform().position() + Vector3(0.0f, 1.1f, 0.0f);
        testing_support::PutCrosshairOn(runtime(), attack, *rig, target, 12);
        attack.AttackBtn_Down();
        runtime().Step();
        attack.AttackBtn_Up();
        runtime().Advance(0.6f);
        lost[head] = before - status.life;
    }
    EXPECT_GT(lost[0], 0.0f) << "the body shot missed";
    EXPECT_FLOAT_EQ(lost[1], 2.0f * lost[0]);
}

TEST_F(PeopleVolumesScenario, ThePlayersPunchLandsOnAPersonStandingInTheViewOfOthers) {
    ASSERT_NE(player_, nullptr);
    // An arm's length ahead of the player, facing it: the fist is inside that person's sight volumes
    // (and, by the start, a waypoint volume and another walker's view) when it lands.
    const Vector3 ahead = player().forward();
    game::CivilCtrl& person = Civilian(player().position() + ahead * 0.8f, -ahead);
    auto& status = *person.GetComponent<game::NPCStatus>();
    const float before = status.life;
    engine::FindObjectOfType<game::WeaponSelectDialog>(true)->Select(game::WeaponId::BareHands);
    runtime().Step();
    auto& attack = *player_->GetComponent<game::AttackCtrlPlayer>();
    attack.AttackBtn_Down();
    runtime().Step();
    attack.AttackBtn_Up();
    runtime().Advance(0.6f);
    EXPECT_FLOAT_EQ(before - status.life, game::MeleeCol::damage_punch);
}

TEST_F(PeopleVolumesScenario, AnItemThrownAlongTheSidewalkFliesThroughItsWaypointsToThePerson) {
    ASSERT_NE(player_, nullptr);
    // 60 m along the sidewalk, facing back; the item starts 14 m before the person (beyond its sight)
    // and crosses a waypoint volume on its way.
    const Vector3 side = player().right();
    const Vector3 spot = player().position() + side * 60.0f;
    game::CivilCtrl& person = Civilian(spot, -side);
    for (game::NPCCtrl* walker : engine::FindObjectsOfType<game::NPCCtrl>()) {
        if (walker != &person && (walker->transform().position() - spot).magnitude() < 40.0f) {
            engine::Destroy(walker->gameObject());  // nobody else to step into the throw
        }
    }
    auto& status = *person.GetComponent<game::NPCStatus>();
    const float before = status.life;
    GameObject& item =
        engine::Instantiate(*engine::Resources::Load<engine::Template>("Items/ItemHolder"),
                            spot - side * 14.0f + Vector3(0.0f, 1.2f, 0.0f), Quaternion::identity);
    item.GetComponent<game::ItemGenerator>()->SetItem(game::ItemGenerator::Item::Burger);
    auto& holder = *item.GetComponent<game::ItemHolder>();
    auto& body = *item.GetComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    runtime().Step();
    holder.PreAddDamager();
    runtime().Advance(0.3f);
    ASSERT_TRUE(holder.haveDamager);
    body.SetVelocity(side * 15.0f);
    runtime().Advance(1.5f);
    EXPECT_FLOAT_EQ(before - status.life, holder.Param()->damage);
}

}  // namespace
