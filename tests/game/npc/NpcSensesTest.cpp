// The alarm, the senses and the status of the NPC base.

#include <array>

#include "engine/core/Random.h"
#include "game/combat/AttackedData.h"
#include "game/foundation/TransMethod.h"
#include "game/vehicle/VehicleBody.h"
#include "tests/game/npc/NpcCoreFixture.h"

namespace npc_core_test {

using State = game::NPCCtrl::State;

// Gives these tests a suite name of their own. GoogleTest builds a new fixture object for each
// test, so no NPC, wall or player carries over.
class NpcSenses : public NpcCoreFixture {};

TEST_F(NpcSenses, ShotAlarmSpreadsAlongACrowdOnceEach) {
    // A line 6 m apart: each alarmed NPC's 9 m sphere reaches the next; the last one is 20 m off.
    std::array<NpcParts, 5> crowd;
    // They stand at x = 0, 6, 12 and 18. The shot comes from x = -5, so its 9 m sphere reaches the
    // first (5 m) but not the second (11 m), which has to hear it from its neighbour.
    for (int i = 0; i < 4; ++i) {
        crowd[static_cast<std::size_t>(i)] = MakeNpc(Vector3(6.0f * static_cast<float>(i), 0, 0));
    }
    crowd[4] = MakeNpc(Vector3(18.0f + 20.0f, 0, 0));
    runtime_->Step(2);
    GameObject& shooter = GameObject::Create("Shooter");
    shooter.transform().SetPosition(Vector3(-5.0f, 0, 0));
    game::TransMethod::EmitNoticeSphere(shooter.transform(), game::TransMethod::NOTICE_RADIUS);
    // No Step runs after the emission, so the whole chain must spread within that one call.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(crowd[static_cast<std::size_t>(i)].ctrl->state, State::Notice) << i;
        EXPECT_EQ(crowd[static_cast<std::size_t>(i)].ctrl->notices, 1) << i;
    }
    EXPECT_EQ(crowd[4].ctrl->state, State::Idle);
    // A second shot finds them all alarmed: nobody re-enters Notice.
    game::TransMethod::EmitNoticeSphere(shooter.transform(), game::TransMethod::NOTICE_RADIUS);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(crowd[static_cast<std::size_t>(i)].ctrl->notices, 1) << i;
    }
}

// Pins the numeric order of State, with values on both sides of the alarmed range; a new state
// inserted before or among these would shift the numbers and fail here.
TEST_F(NpcSenses, AlarmedStatesAreThreeToSix) {
    for (int s = 0; s <= 7; ++s) {
        EXPECT_EQ(game::NPCCtrl::IsAlarmed(static_cast<State>(s)), s >= 3 && s <= 6) << s;
    }
}

TEST_F(NpcSenses, DeadNpcIgnoresTheAlarm) {
    NpcParts npc = MakeNpc(Vector3::zero);
    runtime_->Step(1);
    // Set directly, with no hit involved, so the call below tests the dead flag alone.
    npc.status->dead = true;
    npc.ctrl->NoticedPlayer();
    EXPECT_EQ(npc.ctrl->state, State::Idle);
}

TEST_F(NpcSenses, HitAlarmsASurvivorButNotTheKilled) {
    struct Case {
        float damage;
        bool alarmed;
    };
    const std::array<Case, 2> cases{{{10.0f, true}, {500.0f, false}}};
    float x = 0.0f;
    for (const Case& c : cases) {
        NpcParts npc = MakeNpc(Vector3(x, 0, 0));
        NpcParts neighbour = MakeNpc(Vector3(x + 4.0f, 0, 0));
        // Moves the next pair 100 m away, out of reach of the alarm raised by the first.
        x += 100.0f;
        runtime_->Step(1);
        // The checks follow without a Step, so death, alarm and the neighbour's notice must all be
        // settled inside Attacked.
        npc.status->Attacked(game::AttackedData(game::Damager::Source::NPC, c.damage));
        EXPECT_EQ(npc.status->dead, !c.alarmed) << c.damage;
        EXPECT_EQ(npc.ctrl->IsNoticePlayer(), c.alarmed) << c.damage;
        // The survivor's own sphere reaches its neighbour; a kill tells nobody.
        EXPECT_EQ(neighbour.ctrl->IsNoticePlayer(), c.alarmed) << c.damage;
        runtime_->Step(1);
    }
}

TEST_F(NpcSenses, CoverByWallButNotWhileDriving) {
    struct Case {
        bool wall;
        bool driving;
        bool cover;
    };
    // Cover is expected in the second row alone, where there is a wall and nobody drives.
    const std::array<Case, 4> cases{
        {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}}};
    NpcParts npc = MakeNpc(Vector3::zero);
    MakePlayer(Vector3(0, 0, 10.0f));
    runtime_->Step(1);
    for (const Case& c : cases) {
        // Stands halfway between the NPC at z = 0 and the player at z = 10.
        GameObject* wall = c.wall ? &MakeWall(Vector3(0, 1.5f, 5.0f), Vector3(6.0f, 3.0f, 0.5f)) : nullptr;
        GameObject* car = nullptr;
        if (c.driving) {
            car = &GameObject::Create("Car");
            // The car is not tied to the player object; a vehicle in this state is enough to count
            // as driving.
            car->AddComponent<game::VehicleBody>().state = game::VehicleBody::State::Player;
        }
        EXPECT_EQ(npc.ctrl->ExistCover(), c.cover) << c.wall << c.driving;
        if (wall) {
            engine::Destroy(*wall);
        }
        if (car) {
            engine::Destroy(*car);
        }
        runtime_->Step(1);
    }
}

// Without a player the answer is true, so code that looks for an uncovered player finds none and
// needs no separate check.
TEST_F(NpcSenses, NoPlayerCountsAsCover) {
    NpcParts npc = MakeNpc(Vector3::zero);
    runtime_->Step(1);
    EXPECT_TRUE(npc.ctrl->ExistCover());
}

TEST_F(NpcSenses, FrontSightSeesOnlyAnUncoveredPlayerInsideAndCalm) {
    NpcParts npc = MakeNpc(Vector3::zero, true);
    GameObject& player = MakePlayer(Vector3(0, 0, -30.0f));  // outside the volume
    runtime_->Step(5);
    EXPECT_FALSE(npc.front->isPlayerColliding);
    EXPECT_EQ(npc.ctrl->seen, 0);

    // The front box is 20 m deep around z = 10.5, so it spans z = 0.5 to 20.5 and 12 lies inside.
    player.transform().SetPosition(Vector3(0, 0, 12.0f));
    runtime_->Step(5);
    EXPECT_TRUE(npc.front->isPlayerColliding);
    EXPECT_TRUE(npc.front->seeingPlayer);
    EXPECT_GT(npc.ctrl->seen, 0);

    GameObject& wall = MakeWall(Vector3(0, 1.5f, 6.0f), Vector3(6.0f, 3.0f, 0.5f));
    runtime_->Step(2);
    // The count is taken two frames after the wall appears, so a last sighting during those frames
    // does not spoil the comparison.
    const int before = npc.ctrl->seen;
    runtime_->Step(5);
    EXPECT_EQ(npc.ctrl->seen, before);
    EXPECT_FALSE(npc.front->seeingPlayer);

    // The same player in a car is seen through the wall.
    GameObject& car = GameObject::Create("Car");
    car.AddComponent<game::VehicleBody>().state = game::VehicleBody::State::Player;
    runtime_->Step(2);
    EXPECT_TRUE(npc.front->seeingPlayer);
    engine::Destroy(wall);

    // Escaping or attacking NPCs do not look.
    for (State s : {State::Escape, State::AttackChase, State::AttackStill}) {
        // The wall is gone and the player is still inside the volume, so the state alone can turn
        // the sight off.
        npc.ctrl->ChangeState(s);
        runtime_->Step(1);
        EXPECT_FALSE(npc.front->seeingPlayer) << static_cast<int>(s);
    }
    npc.ctrl->ChangeState(State::Idle);
    runtime_->Step(1);
    EXPECT_TRUE(npc.front->seeingPlayer);

    player.transform().SetPosition(Vector3(0, 0, -30.0f));
    runtime_->Step(3);
    // This flag tells whether the player is in the volume, while seeingPlayer also depends on
    // cover and state.
    EXPECT_FALSE(npc.front->isPlayerColliding);
}

TEST_F(NpcSenses, DeadBodyInTheGroundSightAlarms) {
    NpcParts npc = MakeNpc(Vector3::zero, true);
    npc.ctrl->ChangeState(State::Still);
    runtime_->Step(2);
    GameObject& body = GameObject::Create("Ragdoll");
    body.SetTag("Ragdoll");
    // Inside the front box but 8 m off, far beyond the 1.5 m ground sphere.
    body.transform().SetPosition(Vector3(0, 0.3f, 8.0f));
    body.AddComponent<engine::SphereCollider>(Vector3::zero, 0.3f);
    body.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    runtime_->Step(3);
    EXPECT_EQ(npc.ctrl->state, State::Still);  // in the front volume only: nothing
    // About 0.77 m from the NPC's feet, so now within the ground sphere.
    body.transform().SetPosition(Vector3(0.5f, 0.3f, 0.5f));
    runtime_->Step(3);
    EXPECT_EQ(npc.ctrl->state, State::Notice);
    EXPECT_EQ(npc.ctrl->notices, 1);
}

TEST_F(NpcSenses, ChangeStateRestartsTheClock) {
    NpcParts npc = MakeNpc(Vector3::zero);
    runtime_->Advance(1.0f);
    EXPECT_GT(npc.ctrl->elapsedTime, 0.9f);
    npc.ctrl->ChangeState(State::PatrolWP);
    // An exact comparison works because no frame passes after ChangeState.
    EXPECT_EQ(npc.ctrl->elapsedTime, 0.0f);
    EXPECT_EQ(npc.ctrl->state, State::PatrolWP);
}

TEST_F(NpcSenses, PatrolSpeedDrawnOnlyWhenUnset) {
    NpcParts drawn = MakeNpc(Vector3::zero);
    runtime_->BeginBuild();
    NpcParts preset = MakeNpc(Vector3(20.0f, 0, 0));
    // Set inside the build bracket and before the first Step, so the draw already finds a value.
    // As 0.8 also lies within the drawn range of 0.6 to 1.1, the preset is checked for equality,
    // not for range.
    preset.ctrl->patrolSpeed = 0.8f;
    runtime_->EndBuild();
    runtime_->Step(1);
    EXPECT_GE(drawn.ctrl->patrolSpeed, 0.6f);
    EXPECT_LE(drawn.ctrl->patrolSpeed, 1.1f);
    EXPECT_FLOAT_EQ(preset.ctrl->patrolSpeed, 0.8f);
}

}  // namespace npc_core_test
