// The play scene as a new player first sees it: nobody stands at the player's side, the crates and
// barrels by the start are in the first view with nothing in between, and every gun, the sniper
// rifle included, hurts each of them when the crosshair is put on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/Camera.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaSetter.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/ObjStatus.h"
#include "game/content/PlayerTemplate.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/npc/CivilCtrl.h"
#include "game/npc/LookAtChara.h"
#include "game/npc/NPCCtrl.h"
#include "game/player/CamParent_Player.h"
#include "game/ui/WeaponSelectDialog.h"
#include "game/vehicle/NPCarController.h"
#include "game/vehicle/VehicleBody.h"
#include "game/world/StageManager.h"
#include "tests/common/AimCrosshair.h"
#include "tests/common/GameRuntime.h"

namespace {

using engine::GameObject;
using engine::Vector3;

/// The damageable things (tag "Thing") within `radius` of `at`.
std::vector<engine::Ref<game::ObjStatus>> ThingsNear(const Vector3& at, float radius) {
    // Holding the results as Ref rather than raw pointers lets the gun test ask `!thing` after a
    // shot may have destroyed one.
    std::vector<engine::Ref<game::ObjStatus>> out;
    for (game::ObjStatus* s : engine::FindObjectsOfType<game::ObjStatus>()) {
        // The distance runs to the object's origin, not to its collider, and a thing exactly at
        // `radius` is left out.
        if (s->CompareTag("Thing") && Vector3::Distance(s->transform().position(), at) < radius) {
            out.emplace_back(s);
        }
    }
    return out;
}

/// The centre of a thing's collider.
Vector3 CentreOf(const game::ObjStatus& thing) {
    // The thing must carry a Collider, since the result is dereferenced unchecked. The centre is
    // used instead of the transform's position because an origin may lie at the base, where a ray
    // or a shot could meet the ground first.
    return thing.GetComponent<engine::Collider>()->bounds().center;
}

TEST(StartOfPlayScenario, NobodyStandsByTheStartAndTheFirstViewShowsTheThingsAlongAClearLine) {
    testing_support::GameRuntime session{"brakvale-start"};
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(0.5f);
    GameObject* player = GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    const Vector3 at = player->transform().position();
    for (game::NPCCtrl* npc : engine::FindObjectsOfType<game::NPCCtrl>()) {
        // This is a straight-line distance from origin to origin, so a difference in height counts
        // towards the 3 m as well.
        EXPECT_GT(Vector3::Distance(npc->transform().position(), at), 3.0f)
            << npc->gameObject().name << " stands by the player at the start";
    }

    const engine::Camera* cam = nullptr;
    for (engine::Camera* c : engine::FindObjectsOfType<engine::Camera>()) {
        if (c->CompareTag("MainCamera")) {
            cam = c;
        }
    }
    ASSERT_NE(cam, nullptr);
    const Vector3 eye = cam->transform().position();
    const auto things = ThingsNear(at, 25.0f);
    // The minimum count also keeps the loop below from passing without having checked anything.
    ASSERT_GE(things.size(), 5u) << "two crates and three barrels are placed by the start";
    for (const auto& thing : things) {
        SCOPED_TRACE(thing->gameObject().name);
        const Vector3 centre = CentreOf(*thing);
        // In camera space z is the depth ahead, x the sideways offset and y the height offset, so
        // both view angles follow from plain ratios with z.
        const Vector3 local = cam->transform().InverseTransformPoint(centre);
        ASSERT_GT(local.z, 0.0f) << "behind the camera";
        // Half the field of view lies on each side of the axis. With a fieldOfView of 60 the limit
        // would be 30 degrees: a centre 2 m up at 4 m depth gives about 26.6 and passes, one 3 m
        // up gives about 36.9 and fails.
        EXPECT_LT(std::atan2(std::fabs(local.y), local.z) * engine::Mathf::Rad2Deg, 0.5f * cam->fieldOfView);
        EXPECT_LT(std::atan2(std::fabs(local.x), local.z) * engine::Mathf::Rad2Deg, 0.5f * cam->fieldOfView)
            << "outside the view (even at 4:3)";
        engine::RaycastHit hit;
        // The ray has no length limit, so a hit alone proves nothing. The first collider met must
        // belong to the thing itself, which is why the objects' addresses are compared next.
        ASSERT_TRUE(engine::Physics::Raycast(eye, (centre - eye).normalized(), hit));
        EXPECT_EQ(&hit.collider->gameObject(), &thing->gameObject())
            << "hidden by " << hit.collider->gameObject().name;
    }
}

TEST(StartOfPlayScenario, NoCarStandsOrDrivesInTheFirstViewInTheFirstSeconds) {
    testing_support::GameRuntime session{"brakvale-start-cars"};
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(runtime.LoadNow("Play"));
    const engine::Camera* cam = nullptr;
    for (engine::Camera* c : engine::FindObjectsOfType<engine::Camera>()) {
        if (c->CompareTag("MainCamera")) {
            cam = c;
        }
    }
    ASSERT_NE(cam, nullptr);
    // While the new player looks at the street (the controls' note comes up after 2 s): nothing on
    // wheels within 40 m in front of the camera, at the width of a 16:9 view.
    const float halfWidth =
        std::atan(std::tan(0.5f * cam->fieldOfView * engine::Mathf::Deg2Rad) * 16.0f / 9.0f);
    // 24 steps of 0.25 s cover the first 6 s. Each check follows its step, so the samples fall at
    // 0.25 s, 0.5 s and so on up to 6 s.
    for (int step = 0; step < 24; ++step) {
        runtime.Advance(0.25f);
        // The cars are looked up again in every step, so one that appears after the load is
        // checked too.
        for (game::VehicleBody* car : engine::FindObjectsOfType<game::VehicleBody>()) {
            const Vector3 local = cam->transform().InverseTransformPoint(car->transform().position());
            // Both angles are in radians here. With a vertical field of view of 60 degrees,
            // halfWidth would be atan(0.577 * 16 / 9), about 45.7 degrees. Height is ignored, and
            // only the car's origin is tested, not its whole body.
            const bool inView =
                local.z > 0.0f && local.z < 40.0f && std::atan2(std::fabs(local.x), local.z) < halfWidth;
            EXPECT_FALSE(inView) << car->gameObject().name << " in the first view at " << 0.25f * (step + 1)
                                 << " s, " << local.z << " m ahead";
        }
    }
}

TEST(StartOfPlayScenario, StandingPeopleStandAndWalkersWalkInTheirAnimation) {
    testing_support::GameRuntime session{"brakvale-start-anim"};
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(runtime.LoadNow("Play"));
    // The people get 3 s to set off, so that both standing and moving ones can be found.
    runtime.Advance(3.0f);
    int standing = 0, moving = 0;
    for (game::NPCCtrl* npc : engine::FindObjectsOfType<game::NPCCtrl>()) {
        if (!npc->agent || !npc->charaAnim || !npc->charaAnim->anim) {
            continue;
        }
        const float v = npc->agent->velocity().magnitude();
        const float shown = npc->charaAnim->anim->GetFloat(game::CharaAnim::SPEED);
        SCOPED_TRACE(testing::Message() << npc->gameObject().name << " at " << v << " m/s");
        // The agent's real speed picks the case, and the animator's SPEED value must agree with
        // it: near zero for someone at rest, clearly above zero for someone who moves.
        if (v < 0.01f) {
            ++standing;
            EXPECT_LT(shown, 0.05f) << "walks on the spot";
        } else {
            ++moving;
            EXPECT_GT(shown, 0.02f) << "glides in the standing pose";
        }
    }
    // Without these two counts the test would pass even if one of the cases never came up.
    EXPECT_GT(standing, 0);
    EXPECT_GT(moving, 0);
}

TEST(StartOfPlayScenario, PeopleTurnTheirHeadsTowardThePlayerTheySeeAndBackAfterwards) {
    testing_support::GameRuntime session{"brakvale-start-look"};
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(0.5f);
    GameObject* player = GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    game::LookAtChara* look = nullptr;
    for (game::CivilCtrl* civil : engine::FindObjectsOfType<game::CivilCtrl>()) {
        if (civil->type == game::CivilCtrl::Type::Walker && civil->GetComponent<game::LookAtChara>()) {
            look = civil->GetComponent<game::LookAtChara>();
            break;
        }
    }
    ASSERT_NE(look, nullptr) << "no walker with a LookAtChara";
    auto* agent = look->GetComponent<engine::NavMeshAgent>();
    const engine::Transform& p = player->transform();
    auto placeBefore = [&] {
        // `p` refers to the player's live transform, so the spot is worked out afresh on each
        // call: 3 m in front of the player, turned to face them.
        agent->Warp(p.position() + p.forward() * 3.0f);
        look->transform().SetRotation(engine::Quaternion::LookRotation(-p.forward()));
    };
    float most = 0.0f;
    for (int i = 0; i < 40; ++i) {
        // Placing the walker again before each step keeps it from walking off along its route or
        // turning away while the weight builds up.
        placeBefore();
        runtime.Step();
        // The peak is kept, so the check doesn't depend on the weight still being high in the last
        // step.
        most = std::max(most, look->weight);
    }
    EXPECT_GT(most, 0.5f) << "the head never turned to the player";
    ASSERT_TRUE(look->ik);
    const auto* playerRig =
        player->GetComponent<game::CharaSetter>()->body->GetComponent<engine::FullBodyIK>();
    EXPECT_EQ(look->ik->lookAt.target.get(), playerRig->head.get()) << "looks at the player's head";

    // From here on the walker is no longer put back, and 60 m takes it well away from the player.
    agent->Warp(p.position() + p.forward() * 60.0f);
    runtime.Advance(1.0f);
    EXPECT_LT(look->ik->lookAt.positionWeight, 0.05f) << "the head turns back over about a second";
}

TEST(StartOfPlayScenario, AGameOverIsNotCarriedIntoTheNextLoad) {
    testing_support::GameRuntime session{"brakvale-start-reload"};
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(0.5f);
    engine::FindObjectOfType<game::StageManager>()->GameOver(game::StageManager::GOType::NotAct);
    // The flag must really be set first, or the check after the reload would prove nothing. It is
    // read through the class and not through a scene object, so loading a scene doesn't by itself
    // clear it.
    ASSERT_TRUE(game::TransData::isGameOver);
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Step();
    EXPECT_FALSE(game::TransData::isGameOver) << "the reloaded city would stay silent and blind";
}

TEST(StartOfPlayScenario, EveryGunHurtsEachThingByTheStart) {
    testing_support::GameRuntime session{"brakvale-start-guns"};
    engine::Runtime& runtime = session.runtime();
    for (int id : {1, 3, 5, 7, 8, 10}) {
        SCOPED_TRACE(testing::Message() << "weapon " << id);
        // Loading the scene again for each weapon brings back the things the previous one broke.
        // Pointers from the pass before must not be reused, so player, rig and things are all
        // fetched after this.
        ASSERT_TRUE(runtime.LoadNow("Play"));
        // Traffic passing in the street between the player and the things would take the shots.
        for (game::NPCarController* car : engine::FindObjectsOfType<game::NPCarController>()) {
            engine::Destroy(car->gameObject());
        }
        runtime.Advance(0.5f);
        GameObject* player = GameObject::Find("Player");
        ASSERT_NE(player, nullptr);
        auto& attack = *player->GetComponent<game::AttackCtrlPlayer>();
        game::CamParent_Player* rig = game::FindPlayerRig(*player);
        ASSERT_NE(rig, nullptr);
        // The ammunition is stored under this weapon's own key before the weapon is selected, so
        // that the gun has rounds to fire.
        engine::SaveStore::Save(game::SaveKey::WithId(game::SaveKey::Ammo, id), 50);
        engine::FindObjectOfType<game::WeaponSelectDialog>(true)->Select(id);
        runtime.Step();
        attack.AimBtn();
        runtime.Advance(0.5f);

        // The explosive barrel goes last: its blast reaches its neighbours.
        auto things = ThingsNear(player->transform().position(), 25.0f);
        // The partition is stable: explosive barrel, crate, barrel becomes crate, barrel,
        // explosive barrel, with the others still in the order they were found.
        std::stable_partition(things.begin(), things.end(),
                              [](const auto& t) { return t->gameObject().name != "ExplosiveBarrel"; });
        for (const auto& thing : things) {
            if (!thing || thing->life <= 0.0f) {
                continue;  // broken by a rocket's blast meant for another
            }
            SCOPED_TRACE(thing->gameObject().name);
            // Life is read just before the shot, so damage from an earlier shot's blast isn't
            // credited to this one.
            const float before = thing->life;
            testing_support::PutCrosshairOn(runtime, attack, *rig, CentreOf(*thing), 12);
            // The button is held for exactly one step, so the press is seen by an update before
            // the release.
            attack.AttackBtn_Down();
            runtime.Step();
            attack.AttackBtn_Up();
            // The 0.6 s leave time for a shot that doesn't land at once, and FinishWait then ends
            // the attack's wait before the next target.
            runtime.Advance(0.6f);
            attack.FinishWait();
            // A destroyed thing counts as hurt. `!thing` has to come first, because life can't be
            // read once the object is gone.
            EXPECT_TRUE(!thing || thing->life < before) << "not hurt";
        }
    }
}

}  // namespace
