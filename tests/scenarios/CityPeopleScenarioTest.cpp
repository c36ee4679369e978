// The full city with its people. Ten minutes of game time: walkers on the sidewalks, still points,
// clerks and named figures, street fighters; the player fires a few shots from the start so a crowd
// flees and comes back. Every NPC stays on the navigation mesh and inside the city, and no error is
// logged. And a street fighter in the real city answering the player's aim with fire once mission 0
// is cleared.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/AttackCtrlFighter.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/content/NpcTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/SaveKey.h"
#include "game/npc/CivilCtrl.h"
#include "game/npc/ClerkPlace.h"
#include "game/npc/FighterCtrl.h"
#include "game/npc/InitFighter.h"
#include "game/npc/NPCCtrl.h"
#include "game/npc/NamedCtrl.h"
#include "game/npc/StillNPCPoint.h"
#include "game/player/PlayerStatus.h"
#include "game/ui/UIinChara.h"
#include "tests/common/GameRuntime.h"

namespace {

using engine::Vector3;

/// The city is 400 m across, centred on the origin.
constexpr float kCityHalf = 200.0f;
constexpr float kMinutes = 10.0f;

struct Census {
    int npcs = 0;
    int offMesh = 0;
    int outside = 0;
    int alarmed = 0;
    std::string firstProblem;
};

Census Count() {
    Census c;
    for (game::NPCCtrl* npc : engine::FindObjectsOfType<game::NPCCtrl>()) {
        ++c.npcs;
        const Vector3 p = npc->transform().position();
        const bool inside =
            std::abs(p.x) <= kCityHalf && std::abs(p.z) <= kCityHalf && p.y > -1.0f && p.y < 60.0f;
        const bool onMesh = npc->agent && npc->agent->isOnNavMesh();
        if (!inside) {
            ++c.outside;
        }
        if (!onMesh) {
            ++c.offMesh;
        }
        if (npc->IsNoticePlayer()) {
            ++c.alarmed;
        }
        if ((!inside || !onMesh) && c.firstProblem.empty()) {
            c.firstProblem = npc->gameObject().name + " at " + std::to_string(p.x) + ", " +
                             std::to_string(p.y) + ", " + std::to_string(p.z) +
                             (onMesh ? "" : " off the mesh");
        }
    }
    return c;
}

/// The walker closest to `where`, put on the mesh `ahead` of it (null when there is none).
game::CivilCtrl* BringWalker(const Vector3& where, const Vector3& ahead) {
    game::CivilCtrl* best = nullptr;
    float bestDistance = 0.0f;
    for (game::CivilCtrl* civil : engine::FindObjectsOfType<game::CivilCtrl>()) {
        if (civil->type != game::CivilCtrl::Type::Walker || civil->IsNoticePlayer()) {
            continue;
        }
        const float d = (civil->transform().position() - where).sqrMagnitude();
        if (!best || d < bestDistance) {
            best = civil;
            bestDistance = d;
        }
    }
    if (best && !best->agent->Warp(where + ahead)) {
        return nullptr;
    }
    return best;
}

void Shoot(game::AttackCtrlPlayer& attack, engine::Runtime& runtime, int shots) {
    attack.AimBtn();
    runtime.Advance(0.4f);
    for (int i = 0; i < shots; ++i) {
        attack.AttackBtn_Down();
        runtime.Step();
        attack.AttackBtn_Up();
        runtime.Advance(0.6f);
    }
    attack.AimBtn();
}

TEST(CityPeopleScenario, TenMinutesKeepEveryoneOnTheMeshInsideTheCityWithoutErrors) {
    testing_support::GameRuntime session{"brakvale-people"};
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(1.0f);
    engine::Log::ResetCounts();

    // The city came alive: walkers and still people, both clerks at their counters, named labels.
    const Census start = Count();
    EXPECT_GE(start.npcs, 30);
    EXPECT_EQ(start.offMesh, 0) << start.firstProblem;
    int walking = 0;
    for (game::CivilCtrl* civil : engine::FindObjectsOfType<game::CivilCtrl>()) {
        if (civil->state == game::NPCCtrl::State::PatrolWP && civil->agent->velocity().magnitude() > 0.2f) {
            ++walking;
        }
    }
    EXPECT_GE(walking, 5);
    const auto clerks = engine::FindObjectsOfType<game::ClerkPlace>();
    ASSERT_EQ(clerks.size(), 2u);
    for (const game::ClerkPlace* place : clerks) {
        EXPECT_TRUE(place->isHere);
    }
    // A point that always makes its named figure did so whenever it made anyone (half the points make
    // nobody); every named figure carries its label.
    for (const game::StillNPCPoint* point : engine::FindObjectsOfType<game::StillNPCPoint>()) {
        if (!point->alwaysGenerateNamed || point->npcs.empty()) {
            continue;
        }
        EXPECT_TRUE(point->npcs[0]->GetComponent<game::NamedCtrl>()->IsActive()) << point->gameObject().name;
    }
    for (const game::NamedCtrl* n : engine::FindObjectsOfType<game::NamedCtrl>()) {
        if (n->IsActive()) {
            EXPECT_TRUE(n->charaUI->gameObject().activeInHierarchy());
        }
    }

    engine::GameObject* player = engine::GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    auto* attack = player->GetComponent<game::AttackCtrlPlayer>();
    ASSERT_NE(attack, nullptr);

    int maxAlarmed = 0;
    engine::Ref<game::CivilCtrl> witness;
    const int checks = static_cast<int>(kMinutes * 6.0f);  // every 10 s
    for (int i = 0; i < checks; ++i) {
        if (i == 3 || i == 30) {
            // Beside the line of fire: the shots frighten the walker without hitting it.
            witness = BringWalker(player->transform().position(), player->transform().right() * 3.0f);
            ASSERT_NE(witness, nullptr);
            Shoot(*attack, runtime, 3);
            ASSERT_NE(witness, nullptr) << "the witness was shot";
            EXPECT_TRUE(witness->IsNoticePlayer());
        }
        if ((i == 8 || i == 35) && witness) {
            EXPECT_FALSE(witness->IsNoticePlayer()) << "still fleeing 50 s after the shots";
        }
        runtime.Advance(10.0f);
        const Census c = Count();
        maxAlarmed = std::max(maxAlarmed, c.alarmed);
        ASSERT_EQ(c.outside, 0) << "at " << (i + 1) * 10 << " s: " << c.firstProblem;
        ASSERT_EQ(c.offMesh, 0) << "at " << (i + 1) * 10 << " s: " << c.firstProblem;
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    for (const auto& [name, count] : runtime.eventLog().counts()) {
        EXPECT_EQ(name.find("rror"), std::string::npos) << count << " events " << name;
    }
    const Census end = Count();
    EXPECT_GE(end.npcs, start.npcs / 2);
    std::printf("people: %d at start, %d at the end, at most %d alarmed at once\n", start.npcs, end.npcs,
                maxAlarmed);
}

TEST(CityPeopleScenario, OnceMissionZeroIsClearedAStreetFighterAnswersTheAimWithFire) {
    testing_support::GameRuntime session{"brakvale-fighter"};
    engine::Runtime& runtime = session.runtime();
    engine::SaveStore::Save(game::SaveKey::MissionKey(0, game::SaveKey::ClearCount), 1);
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(1.0f);
    engine::Log::ResetCounts();

    engine::GameObject* player = engine::GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    auto* container = engine::FindObjectOfType<game::AssetContainer>();
    ASSERT_NE(container, nullptr);
    ASSERT_FALSE(container->fighterParams.empty());
    // A street fighter from the scene's own template and parameters, 6 m to the player's side along
    // the sidewalk, facing it (the player starts looking across the street, where traffic runs).
    const engine::Transform& p = player->transform();
    engine::GameObject& made =
        engine::Instantiate(*container->fighterTemplate, p.position() + p.right() * 6.0f,
                            engine::Quaternion::LookRotation(-p.right()));
    made.GetComponent<game::InitFighter>()->Init(container->fighterParams[0],
                                                 game::FighterCtrl::Type::Walker);
    auto* fighter = made.GetComponent<game::FighterCtrl>();
    made.GetComponent<game::AttackCtrlFighter>()->accuracy = 99;  // every shot aimed at the player
    runtime.Advance(2.0f);
    ASSERT_TRUE(fighter->agent->isOnNavMesh());
    EXPECT_FALSE(fighter->IsNoticePlayer()) << "a lowered weapon alarms nobody";

    auto* status = player->GetComponent<game::PlayerStatus>();
    const float lifeBefore = status->life;
    player->GetComponent<game::AttackCtrlPlayer>()->AimBtn();
    runtime.Advance(0.5f);
    EXPECT_TRUE(fighter->IsNoticePlayer());
    runtime.Advance(15.0f);
    EXPECT_TRUE(fighter->state == game::NPCCtrl::State::AttackChase ||
                fighter->state == game::NPCCtrl::State::AttackStill);
    EXPECT_LT(status->life, lifeBefore) << "no shot of the fighter reached the player";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
