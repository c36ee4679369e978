/*
 * Follows a figure from a hit to its death and to what remains of it. Attacks enter through
 * CharaStatus: a survived hit interrupts the weapon and triggers a reaction, while a fatal one
 * queues the figure for destruction and leaves a ragdoll with the same looks. Other tests cover a
 * ragdoll placed without a death, the link from the head collider to the status, and the release
 * of a carried item. Tests that attack start from Bystander, which has already run one step.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/character/CharaBody.h"
#include "game/character/CharaItem.h"
#include "game/character/HeadCol.h"
#include "game/character/Ragdoll.h"
#include "game/content/RagdollTemplates.h"
#include "game/world/ItemHolder.h"
#include "tests/common/StarPoints.h"
#include "tests/game/character/CharaFixture.h"

namespace character_test {
namespace {

using game::AttackedData;
using Source = game::Damager::Source;

class LifeDeathTest : public CharaFixture {
  protected:
    /// A bystander of body 0 showing figure 5 in colour 2, with 100 life, started.
    GameObject& Bystander(const Vector3& at = Vector3::zero) {
        GameObject& figure =
            MakeFigure({.body = 0, .figure = 5, .mat = 2, .status = true, .armed = true}, at);
        runtime().Step(1);
        return figure;
    }
    static game::CharaStatus& Status(GameObject& figure) { return *figure.GetComponent<game::CharaStatus>(); }
    // Searches the whole scene, so ragdolls left by earlier cases of the same test are included.
    static std::vector<game::Ragdoll*> Ragdolls() { return engine::FindObjectsOfType<game::Ragdoll>(); }
};

TEST_F(LifeDeathTest, KillRewardGoesToTheWantedMeterOnlyForPlayerAndExplosionKills) {
    struct Case {
        Source source;
        // For the player: 60 + 60 + 100 = 220. The first hit leaves only 40 life, yet the second
        // still counts 60, because the cap is the full life and not the life that is left.
        int expectedValue;  // hits' share + the kill reward
    };
    // Two hits of 60: 60 passed by the first, 60 by the second (each within the 100 of full life),
    // then initLife 100 at death.
    const Case cases[] = {{Source::Player, 220}, {Source::Explosion, 220}, {Source::NPC, 0}};
    for (const Case& c : cases) {
        // The sent points add up over the cases, so each case compares against its own starting
        // value.
        const int before = testing_support::StarPointsSent();
        GameObject& figure = Bystander();
        Status(figure).Attacked(AttackedData(c.source, 60.0f));
        Status(figure).Attacked(AttackedData(c.source, 60.0f));
        EXPECT_TRUE(Status(figure).dead);
        EXPECT_EQ(testing_support::StarPointsSent() - before, c.expectedValue)
            << "source " << static_cast<int>(c.source);
        EXPECT_TRUE(figure.destroyQueued()) << "the figure goes";
        // Lets the queued destruction happen before the next case builds a figure at the same
        // place.
        runtime().Step(1);
    }
}

TEST_F(LifeDeathTest, SurvivedHitStopsTheBurstAndReactsAFatalOneDoesNot) {
    GameObject& figure = Bystander();
    auto& weapon = *figure.GetComponent<game::EquipWeapon>();
    auto& anim = *figure.GetComponent<game::CharaAnim>()->anim;
    // Sets up a burst in progress by hand; both values differ from their reset state, so the reset
    // can be seen.
    weapon.serialShooting = true;
    weapon.elapsedTime = 0.05f;
    Status(figure).Attacked(AttackedData(Source::NPC, 30.0f));
    EXPECT_FALSE(weapon.serialShooting);
    EXPECT_FLOAT_EQ(weapon.elapsedTime, 0.0f);
    ASSERT_FALSE(anim.pendingTriggers().empty());
    EXPECT_EQ(anim.pendingTriggers().back(), "Damage");

    runtime().Step(1);
    // The step has consumed the first trigger. Without an empty list here, the check after the
    // fatal hit would prove nothing.
    ASSERT_TRUE(anim.pendingTriggers().empty());
    Status(figure).Attacked(AttackedData(Source::NPC, 500.0f));
    EXPECT_TRUE(anim.pendingTriggers().empty()) << "no hit reaction on a fatal hit";
}

TEST_F(LifeDeathTest, RagdollKeepsTheLooksOfTheFigureThatDied) {
    // Away from the origin, so a ragdoll left at the default position would fail the distance
    // check.
    GameObject& figure = Bystander({4.0f, 0.0f, 1.0f});
    Status(figure).Attacked(AttackedData(Source::NPC, 500.0f));
    const auto ragdolls = Ragdolls();
    ASSERT_EQ(ragdolls.size(), 1u);
    game::Ragdoll& ragdoll = *ragdolls[0];
    EXPECT_TRUE(ragdoll.haveSet);
    EXPECT_EQ(ActiveFigures(*ragdoll.charaAppear), std::vector<int>{5});
    const auto* mesh = ragdoll.charaAppear->figures[5]->GetComponent<engine::SkinnedMeshRenderer>();
    // Compares with the ragdoll's own material table, where index 2 is the colour the bystander
    // wore.
    EXPECT_EQ(mesh->activeMaterial(), ragdoll.charaAppear->materials[2].get());
    EXPECT_LT(Vector3::Distance(ragdoll.transform().position(), {4.0f, 0.0f, 1.0f}), 1e-4f);
    EXPECT_EQ(ragdoll.gameObject().layer(), engine::Layers::NameToLayer("Ragdoll"));
    EXPECT_EQ(ragdoll.gameObject().GetComponentsInChildren<engine::Rigidbody>().size(), 11u)
        << "jointed limbs";
}

TEST_F(LifeDeathTest, RagdollIsPushedAwayFromTheHitOnlyWhenTheHitWasLocated) {
    struct Case {
        bool located;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        // The two cases stand at x = 20 and x = -20. The first ragdoll is still in the scene
        // during the second case, and the search by position below must not pick it up.
        GameObject& figure = Bystander({20.0f * (c.located ? 1.0f : -1.0f), 0.0f, 0.0f});
        const Vector3 at = figure.transform().position();
        std::optional<Vector3> hit;
        if (c.located) {
            // The hit lies 0.5 behind the figure on z, so a push away from it points along +z, the
            // component measured below.
            hit = at + Vector3(0.0f, 1.2f, -0.5f);  // shot in the back
        }
        // Both cases pass the same last argument, so the hit position is the only difference
        // between them.
        Status(figure).Attacked(AttackedData(Source::Player, 500.0f, hit, at));
        runtime().Step(2);
        game::Ragdoll* ragdoll = nullptr;
        for (game::Ragdoll* r : Ragdolls()) {
            if (Vector3::Distance(r->transform().position(), at) < 0.01f) {
                ragdoll = r;
            }
        }
        ASSERT_TRUE(ragdoll);
        // Takes the fastest limb along +z, since the push need not reach all limbs equally.
        // Starting from 0 makes backward motion count as 0.
        float forward = 0.0f;
        for (engine::Rigidbody* rb : ragdoll->gameObject().GetComponentsInChildren<engine::Rigidbody>()) {
            forward = std::max(forward, rb->velocity().z);
        }
        if (c.located) {
            EXPECT_GT(forward, 0.3f) << "the limbs fly away from the hit";
        } else {
            EXPECT_LT(forward, 0.05f) << "no push without a hit position";
        }
    }
}

TEST_F(LifeDeathTest, RagdollWithoutInitiateShowsSomeoneAndGoesLimp) {
    auto tpl = engine::Resources::Load<engine::Template>(game::RagdollPath("City"));
    ASSERT_TRUE(tpl);
    GameObject& go = engine::Instantiate(*tpl, Vector3::zero, engine::Quaternion::identity);
    auto& ragdoll = *go.GetComponent<game::Ragdoll>();
    EXPECT_TRUE(ActiveFigures(*ragdoll.charaAppear).empty()) << "all figures inactive as authored";
    runtime().Step(1);
    // haveSet stays false because no dying figure passed on its looks; the ragdoll picked one
    // figure by itself in its first step.
    EXPECT_FALSE(ragdoll.haveSet);
    EXPECT_EQ(ActiveFigures(*ragdoll.charaAppear).size(), 1u);
    ASSERT_TRUE(ragdoll.anim);
    EXPECT_TRUE(ragdoll.anim->enabled());
    // The animator is still on after the first step and goes off once delayTime has passed; the
    // extra 0.05 s puts the check clearly beyond that moment.
    runtime().Advance(ragdoll.delayTime + 0.05f);
    EXPECT_FALSE(ragdoll.anim->enabled()) << "the limbs follow physics alone";
    runtime().Advance(5.0f);
    EXPECT_TRUE(engine::Ref<GameObject>(go)) << "a ragdoll is never removed by itself";
}

TEST_F(LifeDeathTest, HeadColliderFindsTheStatusOrSwitchesOff) {
    GameObject& alive = Bystander();
    auto* head = Setter(alive).body->GetComponentInChildren<game::HeadCol>();
    ASSERT_TRUE(head);
    // The collider sits inside the body while the status is on the figure's root, so the link has
    // to cross from one to the other.
    EXPECT_EQ(head->charaStatus.get(), &Status(alive));
    EXPECT_TRUE(head->CompareTag("Head"));
    EXPECT_TRUE(head->GetComponent<engine::Collider>()->enabled());

    // No step follows, so the collider must already be switched off when MakeFigure returns.
    GameObject& display = MakeFigure({.body = 0, .figure = 1, .mat = 0});  // no status
    auto* shown = Setter(display).body->GetComponentInChildren<game::HeadCol>();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->charaStatus);
    EXPECT_FALSE(shown->GetComponent<engine::Collider>()->enabled());
}

TEST_F(LifeDeathTest, ReleasingACarriedItemLetsItFallFree) {
    // Inside the build block the holder gets pickCol and heldPos before it wakes.
    runtime().BeginBuild();
    GameObject& holderObject = GameObject::Create("Holder");
    auto& holder = holderObject.AddComponent<game::ItemHolder>();
    holder.pickCol = GameObject::Create("PickCol", &holderObject.transform());
    holder.heldPos = GameObject::Create("HeldPos", &holderObject.transform()).transform();
    runtime().EndBuild();
    // Gives the holder a parent, so that losing it on release can be observed.
    GameObject& hand = GameObject::Create("Hand");
    holderObject.transform().SetParent(&hand.transform(), false);

    GameObject& figure = GameObject::Create("Figure");
    auto& item = figure.AddComponent<game::CharaItem>();
    EXPECT_FALSE(item.Having());
    item.Release();  // nothing held: nothing happens
    item.SetItem(&holder);
    EXPECT_TRUE(item.Having());
    item.Release();
    EXPECT_FALSE(item.Having());
    EXPECT_EQ(holderObject.transform().parent(), nullptr) << "the holder was told it was released";
}

}  // namespace
}  // namespace character_test
