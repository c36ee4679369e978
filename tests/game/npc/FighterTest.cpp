// Fighters: the gate on mission 0, what a street fighter reacts to, the chase distances, shooting
// ranges and intervals, Defenders held near their posts, giving up, the enemy parameters and drops.

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/AttackCtrlFighter.h"
#include "game/combat/AttackedData.h"
#include "game/combat/Damager.h"
#include "game/combat/EquipWeapon.h"
#include "game/mission/ParamEnemy.h"
#include "game/npc/FighterStatus.h"
#include "game/npc/InitFighter.h"
#include "game/world/DropHolder.h"
#include "game/world/StageManager.h"
#include "tests/game/npc/NpcPeopleFixture.h"

namespace npc_people_test {

using game::FighterCtrl;
using Type = game::FighterCtrl::Type;

// Extends the people fixture with a fighter that carries a shot probe and a way to time its shots.
// Ready has to run before Shots, which reads probe_, and each Ready call moves probe_ on to the
// newest fighter's probe.
class Fighter : public NpcPeopleFixture {
  protected:
    /// A fighter at the origin facing +z, set up and standing (its chase speed 0 unless `moving`),
    /// with a probe that hears each of its shots.
    FighterCtrl& Ready(const char* param, Type type, bool moving = false) {
        FighterCtrl& f = MakeFighter(Vector3::zero, param, type);
        // With a chase speed of 0 the fighter stays at the origin, so the player's z in a test is
        // also the distance between them.
        if (!moving) {
            f.chaseSpeed = 0.0f;
        }
        GameObject& probe = GameObject::Create("Probe", &f.transform());
        probe.SetTag("NPC");
        probe.AddComponent<engine::SphereCollider>(Vector3(0.0f, 1.0f, 0.0f), 0.1f).SetIsTrigger(true);
        probe_ = &probe.AddComponent<NoticeProbe>();
        runtime_->Step(30);  // set-up and the equip routine
        return f;
    }

    /// Shot times over `seconds` with the interval each shot drew (the one the next shot waits for).
    struct Shot {
        float time;
        float interval;
    };
    // Runs frame by frame at 60 frames a second and records a shot when the probe's count rose
    // during the frame. Times run from the start of the call to the end of the frame, so a shot in
    // the first frame gets 1/60 s. The interval is read after the shot, which makes it the freshly
    // drawn one. Two notices in one frame would count as one shot.
    std::vector<Shot> Shots(const FighterCtrl& f, float seconds) {
        std::vector<Shot> shots;
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            const int before = probe_->heard;
            runtime_->Step(1);
            if (probe_->heard > before) {
                shots.push_back({static_cast<float>(i + 1) / 60.0f, f.attackInterval_random});
            }
        }
        return shots;
    }

    // Null until Ready has run, and pointing into the last fighter made, so it must not be used
    // after that fighter is destroyed.
    NoticeProbe* probe_ = nullptr;
};

TEST_F(Fighter, NoticesNothingUntilMissionZeroIsCleared) {
    BuildNavMesh();
    MakePlayer(Vector3(0.0f, 0.0f, 5.0f));
    // The uncleared pass has to come first, because ClearMission0 writes to the store and nothing
    // here takes it back.
    for (bool cleared : {false, true}) {
        if (cleared) {
            ClearMission0();
        }
        FighterCtrl& f = Ready("Street_Pistol", Type::Walker);
        f.GetComponent<game::FighterStatus>()->Attacked(
            game::AttackedData(game::Damager::Source::Player, 5.0f, Vector3::zero));
        EXPECT_EQ(f.state, cleared ? State::Notice : State::PatrolWP) << cleared;
        if (!cleared) {
            f.NoticedPlayer();  // the shot sphere's way in
            EXPECT_EQ(f.state, State::PatrolWP);
            engine::Destroy(f.gameObject());
            continue;
        }
        // Brackets the length of Notice: still in it after 0.9 s, out of it after 0.9 + 0.2 = 1.1
        // s.
        Seconds(0.9f);
        EXPECT_EQ(f.state, State::Notice);
        Seconds(0.2f);
        EXPECT_TRUE(f.state == State::AttackChase ||
                    f.state == State::AttackStill);  // 5 m: it stands at once
        EXPECT_TRUE(f.GetComponent<game::EquipWeapon>()->aiming);
    }
}

// The 30 frames are half a second, less than the roughly one second a normal Notice lasts, so
// reaching an attack state here shows that the wait was skipped. The flag is set before the first
// Step, and ClearMission0 is left out on purpose.
TEST_F(Fighter, CreatedNoticedItAttacksAsSoonAsItsWeaponIsReadyEvenBeforeMissionZero) {
    BuildNavMesh();
    MakePlayer(Vector3(0.0f, 0.0f, 20.0f));
    FighterCtrl& f = MakeFighter(Vector3::zero, "Act_Pistol", Type::Chaser);
    f.initNotice = true;
    runtime_->Step(30);
    EXPECT_TRUE(f.state == State::AttackChase || f.state == State::AttackStill);
    EXPECT_TRUE(f.GetComponent<game::EquipWeapon>()->aiming);
}

TEST_F(Fighter, StreetFighterReactsOnlyToAimingWhileOthersReactOnSight) {
    ClearMission0();
    BuildNavMesh();
    MakePlayer(Vector3(0.0f, 0.0f, 5.0f));
    FighterCtrl& walker = Ready("Street_Pistol", Type::Walker);
    Seconds(2.0f);
    EXPECT_EQ(walker.state, State::PatrolWP);
    EXPECT_EQ(Stars(), 0);
    playerWeapon_->aiming = true;
    runtime_->Step(1);
    EXPECT_EQ(walker.state, State::Notice);
    EXPECT_EQ(Stars(), game::StarManager::VALUE_INCREASE_AMOUNT_NOTICE);
    engine::Destroy(walker.gameObject());
    runtime_->Step(1);

    // The aim is lowered again so that the next fighters have the sight of the player alone to
    // react to.
    playerWeapon_->aiming = false;
    // Ready's half second is long enough for these types to see the player but shorter than
    // Notice, so the state read is still Notice and not yet an attack.
    for (Type type : {Type::Chaser, Type::Defender}) {
        FighterCtrl& f = Ready("Act_Pistol", type);
        EXPECT_EQ(f.state, State::Notice) << static_cast<int>(type);
        engine::Destroy(f.gameObject());
        runtime_->Step(1);
    }
}

TEST_F(Fighter, ChaseDistancesByWeaponAndOrigin) {
    BuildNavMesh();
    struct Case {
        const char* param;
        bool star;
        float stopMin, stopMax, start;
    };
    // Equal bounds, as in the star case, demand an exact stop distance; the other rows allow a
    // drawn value, such as 6 to 8 m for the pistol.
    const std::array<Case, 3> cases{{
        {"Street_Pistol", false, 6.0f, 8.0f, 14.0f},
        {"Act_Assault", false, 10.0f, 12.0f, 14.0f},
        {"Act_Assault", true, 11.0f, 11.0f, 20.0f},
    }};
    for (const Case& c : cases) {
        FighterCtrl& f = MakeFighter(Vector3::zero, c.param, Type::Chaser);
        // The origin is changed after creation but before the first Step, so the distances have to
        // be worked out during the two frames that follow to reflect it.
        if (c.star) {
            f.objStatus->origin = game::ObjStatus::Origin::Star;
        }
        runtime_->Step(2);
        EXPECT_GE(f.chaseDistance_stop, c.stopMin) << c.param;
        EXPECT_LE(f.chaseDistance_stop, c.stopMax) << c.param;
        EXPECT_FLOAT_EQ(f.chaseDistance_start, c.start) << c.param;
        EXPECT_GE(f.chasePosOffset, -1.0f);
        EXPECT_LE(f.chasePosOffset, 3.0f);
        engine::Destroy(f.gameObject());
        runtime_->Step(1);
    }
}

TEST_F(Fighter, StopsCloserThanTheStopDistanceAndChasesAgainPastTheStart) {
    ClearMission0();
    BuildNavMesh();
    GameObject& player = MakePlayer(Vector3(0.0f, 0.0f, 30.0f));
    FighterCtrl& f = Ready("Street_Pistol", Type::Chaser);
    // Called directly to skip the Notice wait.
    f.FromNoticeToAttack();
    runtime_->Step(2);
    EXPECT_EQ(f.state, State::AttackChase);
    // The stop distance was drawn per fighter, so the player is placed relative to it: a draw of 7
    // m puts him at 6.5 m.
    player.transform().SetPosition(Vector3(0.0f, 0.0f, f.chaseDistance_stop - 0.5f));
    runtime_->Step(2);
    EXPECT_EQ(f.state, State::AttackStill);
    player.transform().SetPosition(Vector3(0.0f, 0.0f, 13.5f));  // between stop and start: stays
    runtime_->Step(5);
    EXPECT_EQ(f.state, State::AttackStill);
    // Just past the pistol's start distance of 14 m. The gap between stop and start keeps a
    // fighter from flipping between the two states when the player hovers around one distance.
    player.transform().SetPosition(Vector3(0.0f, 0.0f, 14.5f));
    runtime_->Step(2);
    EXPECT_EQ(f.state, State::AttackChase);
}

TEST_F(Fighter, ShootsOnlyWithinRangeAtOneAndAHalfIntervalsChasingAndOneStanding) {
    ClearMission0();
    BuildNavMesh();
    GameObject& player = MakePlayer(Vector3(0.0f, 0.0f, 35.0f));
    FighterCtrl& f = Ready("Street_Shotgun", Type::Chaser);
    // The distances below are chosen around this range: 35 m lies outside it and 25 m inside, so a
    // changed range should stop the test here.
    ASSERT_FLOAT_EQ(f.shootRange, 30.0f);
    f.FromNoticeToAttack();
    EXPECT_TRUE(Shots(f, 8.0f).empty());
    EXPECT_EQ(f.state, State::AttackChase);

    // Within range yet past the distance at which chasing starts, and the fighter cannot close in,
    // so it keeps chasing while it shoots.
    player.transform().SetPosition(Vector3(0.0f, 0.0f, 25.0f));
    const std::vector<Shot> chasing = Shots(f, 16.0f);
    // Three shots give at least two gaps; with fewer than two the loop below would compare nothing
    // and pass.
    ASSERT_GE(chasing.size(), 3u);
    // Each gap is held against the interval drawn by the earlier shot of the pair. A draw of 2 s
    // must give a gap of 3 s while chasing, within 0.05 s or three frames.
    for (std::size_t i = 1; i < chasing.size(); ++i) {
        EXPECT_NEAR(chasing[i].time - chasing[i - 1].time, 1.5f * chasing[i - 1].interval, 0.05f) << i;
    }
    for (const Shot& s : chasing) {
        EXPECT_GE(s.interval, 0.8f * f.attackInterval_base - 1e-4f);
        EXPECT_LE(s.interval, 1.3f * f.attackInterval_base + 1e-4f);
    }

    player.transform().SetPosition(Vector3(0.0f, 0.0f, 4.0f));
    runtime_->Step(2);
    // The pacing of one interval holds for standing fighters, so the state is settled before the
    // shots are timed.
    ASSERT_EQ(f.state, State::AttackStill);
    const std::vector<Shot> standing = Shots(f, 12.0f);
    ASSERT_GE(standing.size(), 3u);
    for (std::size_t i = 1; i < standing.size(); ++i) {
        EXPECT_NEAR(standing[i].time - standing[i - 1].time, standing[i - 1].interval, 0.05f) << i;
    }
}

// No frame runs between FromNoticeToAttack and the check, so the clock is read just as that call
// left it. One Step would add about 0.017 s, far more than the tolerance.
TEST_F(Fighter, FirstShotComesHalfASecondEarly) {
    ClearMission0();
    BuildNavMesh();
    MakePlayer(Vector3(0.0f, 0.0f, 4.0f));
    FighterCtrl& f = Ready("Street_Pistol", Type::Chaser);
    f.FromNoticeToAttack();
    EXPECT_NEAR(f.elapsedTime, f.attackInterval_base - FighterCtrl::FIRST_SHOT_EARLY, 1e-4f);
}

TEST_F(Fighter, DefenderNeverGoesBeyondFourMetresOfItsPost) {
    ClearMission0();
    BuildNavMesh();
    MakePlayer(Vector3(0.0f, 0.0f, 20.0f));
    // This fighter has to walk, so it keeps its own chase speed.
    FighterCtrl& f = Ready("Act_Pistol", Type::Defender, true);
    const Vector3 post = f.centerPos;
    f.FromNoticeToAttack();
    float farthest = 0.0f;
    bool advancedAgain = false;
    bool stood = false;
    for (int i = 0; i < 60 * 14; ++i) {
        runtime_->Step(1);
        // Height is left out, so the reach is measured along the ground.
        const Vector3 d = f.transform().position() - post;
        farthest = std::max(farthest, std::sqrt(d.x * d.x + d.z * d.z));
        if (f.state == State::AttackStill) {
            stood = true;
        }
        // The first advance also runs in AttackChase, so a chase counts as a new one only after
        // the fighter has stood.
        if (stood && f.state == State::AttackChase) {
            advancedAgain = true;
        }
    }
    // The upper bound allows a small overshoot, and the lower one fails a Defender that hardly
    // leaves its post. With a reach of 4 m the farthest point must lie between 3.5 and 4.15 m.
    EXPECT_LE(farthest, FighterCtrl::DEFENDER_REACH + 0.15f);
    EXPECT_GT(farthest, FighterCtrl::DEFENDER_REACH - 0.5f);
    EXPECT_TRUE(advancedAgain);  // five seconds in the open send it on again, from the same post
    // Checked after the second advance: a stop point measured from where the fighter stood, not
    // from its post, could lie up to twice the reach away.
    EXPECT_NEAR((f.defenderStopPoint - post).magnitude(), FighterCtrl::DEFENDER_REACH, 1e-3f);
}

TEST_F(Fighter, StreetFighterGivesUpPastEightyMetresAndHeadsForTheClosestWaypoint) {
    ClearMission0();
    BuildNavMesh();
    GameObject& wp = GameObject::Create("WP");
    wp.SetTag(game::StageManager::WP_CHARA_TAG);
    wp.transform().SetPosition(Vector3(-8.0f, 0.0f, -8.0f));
    GameObject& player = MakePlayer(Vector3(0.0f, 0.0f, 50.0f));
    FighterCtrl& f = Ready("Street_Pistol", Type::Walker);
    f.FromNoticeToAttack();
    // 79 and 81 m sit on either side of the limit, and the fighter is still at the origin, so
    // these are the true distances.
    player.transform().SetPosition(Vector3(0.0f, 0.0f, 79.0f));
    runtime_->Step(3);
    EXPECT_EQ(f.state, State::AttackChase);
    player.transform().SetPosition(Vector3(0.0f, 0.0f, 81.0f));
    runtime_->Step(1);
    EXPECT_EQ(f.state, State::Idle);
    EXPECT_FALSE(f.GetComponent<game::EquipWeapon>()->aiming);
    // The destination is compared, not the position, because a fighter with no time to walk can
    // show nothing more than where it is heading.
    EXPECT_NEAR(f.agent->destination().x, -8.0f, 0.3f);
    EXPECT_NEAR(f.agent->destination().z, -8.0f, 0.3f);
}

TEST_F(Fighter, InitAppliesTheRecordAndDeathLeavesADropOfItsWeapon) {
    BuildNavMesh();
    MakePlayer(Vector3(0.0f, 0.0f, 40.0f));
    FighterCtrl& f = Ready("Street_SMG", Type::Defender);
    auto record = engine::Resources::Load<game::ParamEnemy>("ParamEnemy/Street_SMG");
    EXPECT_EQ(f.type, Type::Defender);
    // Compares pointers, so it relies on Resources::Load returning the same object for the same
    // path as in MakeFighter.
    EXPECT_EQ(f.GetComponent<game::InitFighter>()->param, record);
    EXPECT_FLOAT_EQ(f.attackInterval_base, record->attackInterval);
    EXPECT_EQ(f.GetComponent<game::EquipWeapon>()->equipingId, record->weapon);
    EXPECT_EQ(f.GetComponent<game::AttackCtrlFighter>()->accuracy, record->accuracy);
    auto* status = f.GetComponent<game::FighterStatus>();
    EXPECT_FLOAT_EQ(status->initLife, record->life);
    // Taken before the fatal hit, so the check on the drop does not depend on the fighter still
    // existing.
    const Vector3 where = f.transform().position();
    status->Attacked(game::AttackedData(game::Damager::Source::Player, 1000.0f, Vector3::zero));
    runtime_->Step(2);
    auto drops = engine::FindObjectsOfType<game::DropHolder>(true);
    // Stops the test on an empty list, which drops[0] below could not survive.
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->weaponID, record->weapon);
    EXPECT_FALSE(drops[0]->isFromStar);
    EXPECT_NEAR((drops[0]->transform().position() - where).magnitude(), 0.0f, 0.01f);
}

}  // namespace npc_people_test
