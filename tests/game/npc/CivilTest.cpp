// Civilians: what alarms them, the surprise, the flight away from the player and the way back;
// clerks leaving and regaining their counter; the carried item.

#include <array>

#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/AttackedData.h"
#include "game/combat/Damager.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ActManager.h"
#include "game/npc/ClerkPlace.h"
#include "game/npc/NPCItem.h"
#include "game/npc/NPCStatus.h"
#include "game/npc/WP.h"
#include "game/world/ItemHolder.h"
#include "game/world/StageManager.h"
#include "tests/game/npc/NpcPeopleFixture.h"

namespace npc_people_test {

using game::CivilCtrl;

// Drives civilians through their states by stepping the runtime, and checks state, agent and item
// along the way. An alarmed civilian freezes in Notice, runs in Escape, rests in Idle and then
// goes back to PatrolWP, or to Still if it is a clerk at its counter. Each test builds the
// navigation mesh before it places people on it, and steps a few frames before it looks at them.
// Tests that need only a later part of the chain enter it directly through ChangeState.
class Civil : public NpcPeopleFixture {
  protected:
    /// A civilian at the origin facing +z with the player `ahead` metres in front of it, holding an
    /// item (made here when its own draw gave none).
    CivilCtrl& CivilFacingPlayer(float ahead) {
        BuildNavMesh();
        MakePlayer(Vector3(0.0f, 0.0f, ahead));
        CivilCtrl& civil = MakeCivil(Vector3::zero);
        // The civilian's own item draw has to be over before Having is asked below.
        runtime_->Step(3);
        auto* item = civil.GetComponent<game::NPCItem>();
        // The draw is random, so without this the tests that begin with a held item would fail by
        // chance.
        if (!item->Having()) {
            GameObject& made =
                engine::Instantiate(*item->itemHolderTemplate, Vector3::zero, engine::Quaternion::identity);
            auto* holder = made.GetComponent<game::ItemHolder>();
            item->SetItem(holder);
            // Both ends are told: the carrier gets the holder above, and the holder gets its
            // carrier here.
            holder->Held(civil.gameObject());
        }
        return civil;
    }
};

TEST_F(Civil, SeenAimingRaisesStarsDropsItemThenRunsAfterTheSurprise) {
    CivilCtrl& civil = CivilFacingPlayer(5.0f);
    auto* item = civil.GetComponent<game::NPCItem>();
    ASSERT_TRUE(item->Having());
    ASSERT_EQ(civil.state, State::PatrolWP);
    // Walking past with the weapon down alarms nobody.
    runtime_->Step(10);
    EXPECT_EQ(civil.state, State::PatrolWP);
    EXPECT_EQ(Stars(), 0);

    // Nothing but the aiming flag changes here, so the alarm one frame later can only come from
    // it.
    playerWeapon_->aiming = true;
    runtime_->Step(1);
    EXPECT_EQ(civil.state, State::Notice);
    EXPECT_EQ(Stars(), game::StarManager::VALUE_INCREASE_AMOUNT_NOTICE);
    EXPECT_FALSE(item->Having());
    EXPECT_GE(civil.noticeDur, 1.0f);
    EXPECT_LE(civil.noticeDur, 2.0f);
    // Still frozen just before the surprise ends, running just after it.
    Seconds(civil.noticeDur - 0.1f);
    EXPECT_EQ(civil.state, State::Notice);
    // The two waits add up to 0.1 s more than the drawn surprise, so the change to Escape has to
    // fall between the two checks.
    Seconds(0.2f);
    EXPECT_EQ(civil.state, State::Escape);
    EXPECT_TRUE(civil.agent->isStopped() == false);
    EXPECT_FLOAT_EQ(civil.agent->speed, civil.runSpeed_max);
}

TEST_F(Civil, HitKeepsTheItemAndLaterAlarmsDoNotRestartTheSurprise) {
    CivilCtrl& civil = CivilFacingPlayer(-5.0f);  // the player stands behind it: not seen
    auto* item = civil.GetComponent<game::NPCItem>();
    ASSERT_TRUE(item->Having());
    // The hit alone raises the alarm, as the player is out of sight. Unlike being aimed at, it
    // leaves the item in hand.
    civil.GetComponent<game::NPCStatus>()->Attacked(
        game::AttackedData(game::Damager::Source::Player, 5.0f, Vector3::zero));
    EXPECT_EQ(civil.state, State::Notice);
    EXPECT_TRUE(item->Having());
    const float dur = civil.noticeDur;
    Seconds(0.5f);
    // Half a second lies inside even the shortest surprise of 1 s, so this second alarm arrives
    // during Notice. A new draw would show as a changed noticeDur.
    civil.NoticedPlayer();
    EXPECT_EQ(civil.state, State::Notice);
    EXPECT_FLOAT_EQ(civil.noticeDur, dur);
}

TEST_F(Civil, EscapeRunsAlongTheLineFromThePlayerToTheFirstEscapeWall) {
    // Walls on the escape layer at x = +30 and x = -30; the player stands west of the civilian.
    MakeWall(Vector3(30.0f, 1.5f, 0.0f), Vector3(1.0f, 3.0f, 40.0f), game::ESCAPE_LAYER);
    // This wall is on the player's side; a flight in the wrong direction would end near x = -29.5
    // instead.
    MakeWall(Vector3(-30.0f, 1.5f, 0.0f), Vector3(1.0f, 3.0f, 40.0f), game::ESCAPE_LAYER);
    // A wall on an ordinary layer in between does not stop the ray.
    MakeWall(Vector3(15.0f, 1.5f, 10.0f), Vector3(1.0f, 3.0f, 4.0f));
    BuildNavMesh();
    MakePlayer(Vector3(-6.0f, 0.0f, 0.0f));
    CivilCtrl& civil = MakeCivil(Vector3::zero, 90.0f);
    runtime_->Step(3);
    // Entering Escape directly skips the surprise and sets the ray and the destination at once,
    // before another frame runs.
    civil.ChangeState(State::Escape);
    // From the player at x = -6 to the civilian at x = 0 the line is (6, 0, 0), which normalizes
    // to (1, 0, 0).
    EXPECT_NEAR(civil.ray.direction.x, 1.0f, 1e-4f);
    EXPECT_NEAR(civil.ray.origin.y, 0.0f, 1e-6f);
    // The wall is centred on x = 30 and 1 m thick, so its near face is at 29.5. The tolerance
    // accepts a destination slightly off that face.
    EXPECT_NEAR(civil.agent->destination().x, 29.5f, 0.6f);
    EXPECT_NEAR(civil.agent->destination().z, 0.0f, 0.6f);
    Seconds(3.0f);
    EXPECT_GT(civil.transform().position().x, 4.0f);
}

TEST_F(Civil, AfterThirtySecondsItIdlesThreeThenWalksToTheClosestWaypoint) {
    BuildNavMesh();
    MakePlayer(Vector3(-6.0f, 0.0f, 0.0f));
    GameObject& wp = GameObject::Create("WP");
    // Both points carry the waypoint tag, so the tag cannot decide between them; only the distance
    // can.
    wp.SetTag(game::StageManager::WP_CHARA_TAG);
    wp.transform().SetPosition(Vector3(-10.0f, 0.0f, 20.0f));
    GameObject& far = GameObject::Create("WP_Far");
    far.SetTag(game::StageManager::WP_CHARA_TAG);
    far.transform().SetPosition(Vector3(40.0f, 0.0f, 40.0f));
    CivilCtrl& civil = MakeCivil(Vector3::zero, 90.0f);
    runtime_->Step(3);
    civil.ChangeState(State::Escape);
    // The flight lasts 30 s: this check comes 0.1 s before its end, the next one 0.1 s after it.
    Seconds(29.9f);
    EXPECT_EQ(civil.state, State::Escape);
    Seconds(0.2f);
    EXPECT_EQ(civil.state, State::Idle);
    // The way back is already chosen when the rest begins, not when the walk starts.
    EXPECT_NEAR(civil.agent->destination().x, -10.0f, 0.3f);
    EXPECT_NEAR(civil.agent->destination().z, 20.0f, 0.3f);
    // With the 0.1 s already spent idle this makes about 2.9 s of the three; the next wait goes
    // past them.
    Seconds(2.8f);
    EXPECT_EQ(civil.state, State::Idle);
    Seconds(0.3f);
    EXPECT_EQ(civil.state, State::PatrolWP);
    EXPECT_FLOAT_EQ(civil.agent->speed, civil.patrolSpeed);
}

TEST_F(Civil, AlarmSpreadsOutsideAMissionButNotDuringOne) {
    struct Case {
        game::ActManager::State mission;
        bool neighbourAlarmed;
    };
    const std::array<Case, 2> cases{
        {{game::ActManager::State::None, true}, {game::ActManager::State::Act, false}}};
    BuildNavMesh();
    MakePlayer(Vector3(0.0f, 0.0f, -30.0f));
    // The pairs start at x = -40 and x = 0 with 6 m inside a pair, so the second pair is made 34 m
    // away from the first one's neighbour.
    float x = -40.0f;
    for (const Case& c : cases) {
        game::ActManager::state = c.mission;
        CivilCtrl& first = MakeCivil(Vector3(x, 0.0f, 0.0f));
        CivilCtrl& second = MakeCivil(Vector3(x + 6.0f, 0.0f, 0.0f));
        runtime_->Step(3);
        // The player stands 30 m behind everyone, so the neighbour can only be alarmed by this
        // civilian.
        first.NoticedPlayer();
        EXPECT_EQ(first.state, State::Notice);
        EXPECT_EQ(second.IsNoticePlayer(), c.neighbourAlarmed) << static_cast<int>(c.mission);
        x += 40.0f;
    }
    // The mission state is static and outlives the test; left at Act, it would keep alarms from
    // spreading in tests that run later.
    game::ActManager::state = game::ActManager::State::None;
}

TEST_F(Civil, ClerkIsAbsentUntilItWalksBackIntoItsVolumeAndStandsAsAtFirst) {
    // The line from the player at (-20, 0) through the counter at (5, 5) rises 0.2 in z for each
    // metre in x, so it meets this wall's face, x = 29.5, at z = 9.9. The wall reaches from z =
    // -20 to 20, which gives the clerk a place to run to well outside its volume.
    MakeWall(Vector3(30.0f, 1.5f, 0.0f), Vector3(1.0f, 3.0f, 40.0f), game::ESCAPE_LAYER);
    BuildNavMesh();
    MakePlayer(Vector3(-20.0f, 0.0f, 0.0f));
    runtime_->BeginBuild();
    GameObject& place = GameObject::Create("ClerkPlace");
    place.transform().SetPosition(Vector3(5.0f, 0.0f, 5.0f));
    place.transform().SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    place.AddComponent<engine::BoxCollider>(Vector3(0.0f, 1.0f, 0.0f), Vector3(1.6f, 2.0f, 1.2f))
        .SetIsTrigger(true);
    auto& clerkPlace = place.AddComponent<game::ClerkPlace>();
    // The template is set before the build ends, and the clerk is looked for only after the steps
    // that follow.
    clerkPlace.civilHolder = container_->civilTemplate;
    runtime_->EndBuild();
    runtime_->Step(3);
    ASSERT_NE(clerkPlace.civilCtrl, nullptr);
    CivilCtrl& clerk = *clerkPlace.civilCtrl;
    EXPECT_EQ(clerk.type, CivilCtrl::Type::Clerk);
    EXPECT_EQ(clerk.state, State::Still);
    EXPECT_TRUE(clerkPlace.isHere);

    clerk.ChangeState(State::Escape);
    Seconds(3.0f);
    EXPECT_FALSE(clerkPlace.isHere);
    // 3 s and 28 s make 31 s since the flight began: 1 s past its end and still within the 3 s
    // rest.
    Seconds(28.0f);  // the flight ends: idle, then walking back to the counter
    EXPECT_EQ(clerk.state, State::Idle);
    EXPECT_FALSE(clerkPlace.isHere);
    // The length of the walk depends on how far the clerk ran, so this waits up to 60 s and stops
    // within a second of its return.
    for (int i = 0; i < 60 && !clerkPlace.isHere; ++i) {
        Seconds(1.0f);
    }
    EXPECT_TRUE(clerkPlace.isHere);
    EXPECT_EQ(clerk.state, State::Still);
    Seconds(0.2f);
    // The volume is 1.6 m wide, so a clerk that merely stepped into it could still be up to 0.8 m
    // off. The tight bound asks for the exact spot.
    EXPECT_NEAR((clerk.transform().position() - Vector3(5.0f, 0.0f, 5.0f)).magnitude(), 0.0f, 0.05f);
    EXPECT_NEAR(engine::Quaternion::Angle(clerk.transform().rotation(), clerk.initRot), 0.0f, 1.0f);
}

TEST_F(Civil, CarriesAnOwnedItemAboutHalfTheTime) {
    BuildNavMesh();
    constexpr int kCount = 40;
    std::vector<CivilCtrl*> crowd;
    for (int i = 0; i < kCount; ++i) {
        crowd.push_back(&MakeCivil(Vector3(-40.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f)));
    }
    runtime_->Step(2);
    int having = 0;
    for (CivilCtrl* civil : crowd) {
        auto* item = civil->GetComponent<game::NPCItem>();
        if (!item->Having()) {
            continue;
        }
        ++having;
        EXPECT_TRUE(item->havingItem->owned);
    }
    // With an even chance, 40 draws average 20 items with a standard deviation of about 3.2. The
    // limits lie 12 away on either side, nearly four deviations, so chance alone hardly ever fails
    // this.
    EXPECT_GT(having, 8);
    EXPECT_LT(having, 32);
}

TEST_F(Civil, AWalkerEnteringAWaypointDrawsItsNextPointOnce) {
    BuildNavMesh();
    CivilCtrl& walker = MakeCivil(Vector3::zero);
    runtime_->Step(3);
    walker.ChangeState(State::PatrolWP);
    GameObject& point = GameObject::Create("WPC");
    point.SetTag(game::WP::CHARA_TAG);
    point.transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    point.AddComponent<engine::BoxCollider>(Vector3(0.0f, 1.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f))
        .SetIsTrigger(true);
    auto& wp = point.AddComponent<game::WP>();
    for (float z : {20.0f, -20.0f}) {
        GameObject& next = GameObject::Create("Next");
        next.transform().SetPosition(Vector3(10.0f, 0.0f, z));
        // The order matters for the draws below: index 0 is the link at z = 20, index 1 the one at
        // z = -20.
        wp.nextWPs.emplace_back(&next.transform());
    }
    runtime_->Step(1);
    // The draws of one entry: the second link, no idling. A second draw (the figure's head entering
    // after its body) would turn it to the first link and idle.
    for (int draw : {1, 2, 0, 0}) {
        engine::Random::QueueInt(draw);
    }
    // Setting the figure down on the point makes it enter the trigger without waiting for a walk
    // there.
    walker.transform().SetPosition(point.transform().position());
    runtime_->Step(3);
    // When the entry is handled once, the last two values remain queued; they are dropped so that
    // no later draw receives them.
    runtime_->random().ClearQueues();
    EXPECT_EQ(walker.state, State::PatrolWP);
    EXPECT_FLOAT_EQ(walker.agent->destination().z, -20.0f);
}

}  // namespace npc_people_test
