// Missions played in the real play scene by a bot that stands at the start, keeps the crosshair on
// the nearest target and holds the trigger. The three roof missions with the assault rifle: the
// fighters stand on the roof's navigation mesh and fight, the barrels stand on the roof, and the
// mission clears. The dead-end ambush, whose fighters open fire from 25 to 35 m, with the sniper
// rifle.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/WeaponId.h"
#include "game/content/PlayerTemplate.h"
#include "game/foundation/SaveKey.h"
#include "game/npc/FighterCtrl.h"
#include "game/player/CamParent_Player.h"
#include "game/player/PlayerStatus.h"
#include "game/ui/WeaponSelectDialog.h"
#include "tests/common/AimCrosshair.h"
#include "tests/game/mission/MissionFixture.h"

namespace mission_test {

namespace {

using game::SaveKey;

constexpr float kRoofHeight = 5.0f;
constexpr float kPlaySeconds = 60.0f;
/// Fights are not all won; each mission gets a few tries, each on a freshly loaded scene.
constexpr int kTries = 3;

}  // namespace

class MissionPlayTest : public MissionFixture {
  protected:
    /// A fresh play scene after the shooting lesson (fighters notice from then on), with `weapon`
    /// in hand.
    void FreshSceneWith(int weapon, std::uint32_t seed) {
        engine::SaveStore::Save(SaveKey::MissionKey(0, SaveKey::ClearCount), 1);
        engine::SaveStore::Save(SaveKey::PlayerLife, game::PlayerStatus::LIFE_MAX);
        engine::SaveStore::Save(SaveKey::WithId(SaveKey::HaveWeapon, weapon), true);
        engine::SaveStore::Save(SaveKey::WithId(SaveKey::Ammo, weapon), 900);
        ASSERT_TRUE(runtime().LoadNow("Play"));
        runtime().Step();
        engine::FindObjectOfType<game::WeaponSelectDialog>(true)->Select(weapon);
        engine::Random::InitState(seed);
    }

    /// Up to kTries fights of mission `id` at `point`, each on a fresh scene; true once one clears.
    bool ClearedInAFewFights(int id, int point, int weapon) {
        for (int attempt = 1; attempt <= kTries; ++attempt) {
            FreshSceneWith(weapon, static_cast<std::uint32_t>(7919 * attempt));
            Stage(id, point);
            runtime().Advance(1.0f);  // the player's reaction
            if (FightFromTheStart()) {
                return true;
            }
        }
        return false;
    }

    /// Every target stands on the roof; fighters on the navigation mesh.
    static void ExpectOnTheRoof() {
        for (const auto& target : generator().navTarget_Objs) {
            SCOPED_TRACE(target->name);
            EXPECT_NEAR(target->transform().position().y, kRoofHeight, 0.3f);
            if (auto* agent = target->GetComponent<engine::NavMeshAgent>()) {
                EXPECT_TRUE(agent->isOnNavMesh());
            }
        }
    }

    /// Aims at the nearest target and holds the trigger until the mission clears, the player dies
    /// or the time is up. Returns true on a clear.
    bool FightFromTheStart() {
        GameObject& figure = player();
        auto& attack = *figure.GetComponent<game::AttackCtrlPlayer>();
        game::CamParent_Player& rig = *game::FindPlayerRig(figure);
        attack.AimBtn();
        for (float t = 0.0f;
             t < kPlaySeconds && !generator().navTarget_Objs.empty() && game::ActManager::IsOnAct();
             t += 3.0f / 60.0f) {
            const GameObject* nearest = nullptr;
            float best = 0.0f;
            for (const auto& target : generator().navTarget_Objs) {
                const float d =
                    Vector3::Distance(target->transform().position(), figure.transform().position());
                if (!nearest || d < best) {
                    nearest = target.get();
                    best = d;
                }
            }
            const float chest = nearest->GetComponent<game::FighterCtrl>() ? 1.2f : 0.45f;
            testing_support::PutCrosshairOn(runtime(), attack, rig,
                                            nearest->transform().position() + Vector3(0.0f, chest, 0.0f), 3);
            attack.AttackBtn_Down();
        }
        attack.AttackBtn_Up();
        return generator().navTarget_Objs.empty();
    }
};

TEST_F(MissionPlayTest, EachRoofMissionStagesOnTheRoofFightsAndIsClearedFromTheStart) {
    struct Case {
        int id;
        int point;  // its only place
        bool fighters;
    };
    const Case cases[] = {{6, 18, true}, {9, 19, false}, {14, 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.id));
        bool cleared = false;
        for (int attempt = 1; attempt <= kTries && !cleared; ++attempt) {
            FreshSceneWith(game::WeaponId::Assault, static_cast<std::uint32_t>(7919 * attempt));
            Stage(c.id, c.point);
            EXPECT_NEAR(player().transform().position().y, kRoofHeight, 0.3f)
                << "the player starts on the roof";
            ExpectOnTheRoof();
            runtime().Advance(1.0f);  // the player's reaction; the fighters see him
            ExpectOnTheRoof();
            if (c.fighters) {
                for (const auto& target : generator().navTarget_Objs) {
                    EXPECT_TRUE(target->GetComponent<game::FighterCtrl>()->IsNoticePlayer())
                        << target->name << " does not fight";
                }
            }
            cleared = FightFromTheStart();
        }
        EXPECT_TRUE(cleared) << "not cleared in " << kTries << " fights";
        EXPECT_EQ(engine::SaveStore::LoadInt(SaveKey::MissionKey(c.id, SaveKey::ClearCount)),
                  cleared ? 1 : 0);
    }
}

TEST_F(MissionPlayTest, TheDeadEndAmbushIsClearedWithTheSniperRifle) {
    EXPECT_TRUE(ClearedInAFewFights(11, 21, game::WeaponId::Sniper))
        << "not cleared in " << kTries << " fights";
    EXPECT_EQ(engine::SaveStore::LoadInt(SaveKey::MissionKey(11, SaveKey::ClearCount)), 1);
}

}  // namespace mission_test
