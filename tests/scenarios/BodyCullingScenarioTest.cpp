// Which bodies of the city wait unposed while no camera sees them: the calm walkers, the figures of
// still points (which walk too, once set off) and the traffic drivers, not the player, the fighters, the
// clerks, the named figures or an alarmed civilian (until it calms down). A waiting walker still walks as a
// whole, its head volume with it: a shot at its head hits.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/anim/PoseView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/character/CharaAppear.h"
#include "game/character/CharaSetter.h"
#include "game/character/HeadCol.h"
#include "game/npc/CivilCtrl.h"
#include "game/npc/FighterCtrl.h"
#include "game/npc/NamedCtrl.h"
#include "game/npc/NamedGenerator.h"
#include "game/vehicle/CharaInVehicle.h"
#include "game/vehicle/VehicleBody.h"
#include "tests/common/GameRuntime.h"

namespace {

using engine::AnimatorCullingMode;
using engine::GameObject;
using engine::Vector3;
using Mode = AnimatorCullingMode;

// Returns null for a figure without a CharaSetter or without a body, so callers either check the
// result or pick figures known to have one.
engine::Animator* BodyAnimator(const GameObject& figure) {
    const auto* setter = figure.GetComponent<game::CharaSetter>();
    return setter && setter->body ? setter->body->GetComponent<engine::Animator>() : nullptr;
}

// Calm means a walker on patrol that is not a named figure. Having a NamedCtrl is not enough to
// count as named: its namedParam must be set too.
bool IsCalmWalker(const game::CivilCtrl& c) {
    const auto* named = c.GetComponent<game::NamedCtrl>();
    return c.type == game::CivilCtrl::Type::Walker && !(named && named->namedParam) &&
           c.state == game::NPCCtrl::State::PatrolWP;
}

/// The calm walker on its way farthest from the camera and out of its view, or null.
game::CivilCtrl* FarUnseenWalker() {
    // The view and the camera position are taken once, so all walkers are judged by the same
    // picture.
    const engine::PoseView view = engine::PoseView::Now();
    const Vector3 eye = engine::Camera::main()->transform().position();
    game::CivilCtrl* best = nullptr;
    float bestDistance = 0.0f;
    for (game::CivilCtrl* c : engine::FindObjectsOfType<game::CivilCtrl>()) {
        // The speed limit of 0.3 leaves out walkers that are standing. Taking the farthest one
        // makes it less likely to come into view while a test runs.
        const float distance = Vector3::Distance(c->transform().position(), eye);
        if (IsCalmWalker(*c) && c->agent->velocity().magnitude() > 0.3f && !view.Sees(c->transform()) &&
            distance > bestDistance) {
            best = c;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

// Goes through the kinds of figures and compares the culling mode of their animators, then does
// the same for traffic drivers, and at last follows one walker through surprise, flight and calm
// to see the mode change and change back.
TEST(BodyCullingScenario, CalmWalkersStillFiguresAndTrafficDriversWaitOutOfViewTheOthersAreAlwaysPosed) {
    testing_support::GameRuntime session{"brakvale-body-culling"};
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(runtime.LoadNow("Play"));
    // Named figures appear by chance: one more, made as its still point makes it.
    auto generators = engine::FindObjectsOfType<game::NamedGenerator>();
    ASSERT_FALSE(generators.empty());
    // Makes sure that the city has at least one named figure, whatever the random draws gave.
    ASSERT_NE(generators.front()->Generate(), nullptr);
    runtime.Advance(1.0f);

    using Civil = game::CivilCtrl;
    // One row of the table: a name for messages, a test that picks the figures, and the mode they
    // must have.
    struct Kind {
        const char* what;
        std::function<bool(const GameObject&)> is;
        Mode mode;
    };
    // Gives false for a figure without a CivilCtrl, so the row tests can be used on fighters and
    // the player too.
    auto civil = [](const GameObject& g, const std::function<bool(const Civil&)>& test) {
        const auto* c = g.GetComponent<Civil>();
        return c && test(*c);
    };
    auto named = [](const Civil& c) {
        const auto* n = c.GetComponent<game::NamedCtrl>();
        return n && n->namedParam;
    };
    const Kind kinds[] = {
        {"the player", [](const GameObject& g) { return g.CompareTag("Player"); }, Mode::AlwaysAnimate},
        {"a fighter", [](const GameObject& g) { return g.GetComponent<game::FighterCtrl>() != nullptr; },
         Mode::AlwaysAnimate},
        {"a clerk",
         [&](const GameObject& g) {
             return civil(g, [](const Civil& c) { return c.type == Civil::Type::Clerk; });
         },
         Mode::AlwaysAnimate},
        {"a named figure", [&](const GameObject& g) { return civil(g, named); }, Mode::AlwaysAnimate},
        {"a walker", [&](const GameObject& g) { return civil(g, IsCalmWalker); }, Mode::CullUpdateTransforms},
        {"a figure of a still point, sitting or lying",
         [&](const GameObject& g) {
             // These figures are calm walkers by type and state, and what sets them apart is the
             // animation they play. They match the walker row as well, which expects the same
             // mode.
             const engine::Animator* a = BodyAnimator(g);
             const std::string state = a ? a->currentStateName() : "";
             return civil(g, IsCalmWalker) && (state.starts_with("Sit") || state.starts_with("Lie"));
         },
         Mode::CullUpdateTransforms},
    };
    for (const Kind& kind : kinds) {
        int seen = 0;
        for (game::CharaSetter* setter : engine::FindObjectsOfType<game::CharaSetter>()) {
            const GameObject& figure = setter->gameObject();
            if (!kind.is(figure)) {
                continue;
            }
            // Counted because a kind with no figure in the city would otherwise pass with nothing
            // checked.
            ++seen;
            const engine::Animator* animator = BodyAnimator(figure);
            ASSERT_NE(animator, nullptr) << kind.what << " " << figure.name;
            EXPECT_EQ(animator->cullingMode, kind.mode) << kind.what << " " << figure.name;
        }
        EXPECT_GT(seen, 0) << "no " << kind.what << " in the city";
    }

    // Traffic drivers sit with their volumes off: they wait too.
    int drivers = 0;
    // Drivers are looked up by their own component, and their animator is reached through
    // charaAppear instead of a CharaSetter.
    for (game::CharaInVehicle* driver : engine::FindObjectsOfType<game::CharaInVehicle>()) {
        ASSERT_TRUE(driver->vehicleBody);
        const auto* animator = driver->charaAppear->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // The check of the mode is meant for traffic, so the vehicle must be in the NPC state.
        EXPECT_EQ(driver->vehicleBody->state, game::VehicleBody::State::NPC) << "the player does not drive";
        EXPECT_EQ(animator->cullingMode, Mode::CullUpdateTransforms) << driver->gameObject().name;
        ++drivers;
    }
    EXPECT_GT(drivers, 0) << "no traffic in the city";

    // An alarmed walker is posed from its surprise on, through its flight, until it calms down.
    game::CivilCtrl* walker = FarUnseenWalker();
    ASSERT_NE(walker, nullptr);
    const engine::Animator& animator = *BodyAnimator(walker->gameObject());
    // The mode is read right after this call with no frame between, so the switch has to happen
    // inside the call.
    walker->NoticedPlayer();
    EXPECT_EQ(animator.cullingMode, Mode::AlwaysAnimate) << "surprised";
    // The surprise lasts at most NOTICE_DUR_MAX, so one second more is sure to find the walker
    // fleeing, for at least that second.
    runtime.Advance(game::CivilCtrl::NOTICE_DUR_MAX + 1.0f);
    EXPECT_EQ(walker->state, game::NPCCtrl::State::Escape);
    EXPECT_EQ(animator.cullingMode, Mode::AlwaysAnimate) << "fleeing";
    // Part of the flight is already over, so another full ESCAPE_TIME reaches past its end. The
    // walker is then Idle and not yet on patrol, and its body may already wait again.
    runtime.Advance(game::CivilCtrl::ESCAPE_TIME);
    EXPECT_EQ(walker->state, game::NPCCtrl::State::Idle);
    EXPECT_EQ(animator.cullingMode, Mode::CullUpdateTransforms) << "calm again";
}

// Compares a walker before and after 1.5 s out of view: the root has moved and the animator's time
// has gone on, while the bones have kept their rotations. A ray then checks that the head can
// still be hit where the walker is now.
TEST(BodyCullingScenario, AWalkerOutOfViewKeepsItsBonesStillAndItsHeadVolumeWalksWithIt) {
    testing_support::GameRuntime session{"brakvale-body-culling-head"};
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(1.0f);
    game::CivilCtrl* walker = FarUnseenWalker();
    ASSERT_NE(walker, nullptr);
    engine::Transform& root = walker->transform();
    const engine::HumanoidSkeleton skeleton = engine::HumanoidSkeleton::Find(root);
    ASSERT_TRUE(skeleton.complete());
    std::array<engine::Quaternion, engine::HumanoidSkeleton::kBoneCount> bones;
    for (size_t i = 0; i < bones.size(); ++i) {
        // Local rotations do not change when the root walks or turns, so a difference can come
        // only from posing.
        bones[i] = skeleton.bones[i]->localRotation();
    }
    const engine::Animator& animator = *BodyAnimator(walker->gameObject());
    const float phase = animator.normalizedTime();
    const Vector3 from = root.position();

    runtime.Advance(1.5f);
    // If the walker were alarmed in the meantime its body would be posed, and the comparison of
    // the bones would mean nothing.
    ASSERT_TRUE(IsCalmWalker(*walker)) << "the walker stopped walking";
    EXPECT_GT(Vector3::Distance(root.position(), from), 0.5f) << "the walker did not walk";
    EXPECT_NE(animator.normalizedTime(), phase) << "its animator stood still";
    for (size_t i = 0; i < bones.size(); ++i) {
        const engine::Quaternion now = skeleton.bones[i]->localRotation();
        // Compared exactly, without a tolerance: a bone that nobody wrote to keeps the very same
        // numbers, and even a tiny change shows that it was posed.
        EXPECT_TRUE(now.x == bones[i].x && now.y == bones[i].y && now.z == bones[i].z && now.w == bones[i].w)
            << "bone " << i << " was posed out of view";
    }

    // A level shot from 3 m to its right at the height of a standing head (1.73 m above the feet).
    const Vector3 head = root.position() + root.up() * 1.73f;
    const Vector3 side = root.right();
    engine::RaycastHit hit;
    // The ray starts 3 m to the right and runs 6 m to the left, so it passes through the head and
    // 3 m beyond. The mask limits it to the head layer, so nothing on another layer can stop it,
    // and triggers are included.
    ASSERT_TRUE(engine::Physics::Raycast(head + side * 3.0f, side * -1.0f, hit, 6.0f,
                                         1u << game::HeadCol::HEAD_LAYER,
                                         engine::QueryTriggerInteraction::Collide));
    // Another walker's head could lie on the same line, so the collider hit must belong to this
    // walker.
    EXPECT_TRUE(hit.collider->transform().IsChildOf(root)) << "hit " << hit.collider->gameObject().name;
    EXPECT_NE(hit.collider->GetComponent<game::HeadCol>(), nullptr);
}
